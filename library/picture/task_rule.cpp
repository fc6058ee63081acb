/*
 * Starts from the task's own palette and sets one bit per entry to be kept, all sixteen or only
 * some.
 */
#include "library/picture/task_rule.h"

namespace library::picture {

PaletteRule ruleForTask(bool hasPictures, const EgaPalette& taskPalette, uint16_t linesColours) {
    PaletteRule rule;
    rule.ega = taskPalette;
    if (hasPictures) {
        rule.keptEntries = 0xFFFF;
        return rule;
    }
    rule.ega[0] = 0;
    // Bit 0 is added so that the black just set stays put: lines in colours 1 and 7 give 0x0082,
    // kept as 0x0083.
    rule.keptEntries = static_cast<uint16_t>(linesColours | 1);
    return rule;
}

}  // namespace library::picture
