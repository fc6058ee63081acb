/*
 * Builds the rule from the task's colours cut to six bits, keeping either all 16 entries or a
 * chosen few.
 */
#include "library/picture/task_rule.h"

namespace library::picture {

PaletteRule ruleForTask(bool hasPictures, const int8_t* paletteColours, uint16_t linesColours) {
    PaletteRule rule;
    for (int e = 0; e < PALETTE_ENTRIES; ++e)
        rule.ega[e] = static_cast<uint8_t>(paletteColours[e] & 0x3F);
    if (hasPictures) {
        rule.keptEntries = 0xFFFF;
        return rule;
    }
    rule.ega[0] = 0;
    // Bit n keeps entry n: lines in colours 1 and 7 give 0x82, and black makes it 0x83.
    rule.keptEntries = static_cast<uint16_t>(linesColours | 1);
    return rule;
}

}  // namespace library::picture
