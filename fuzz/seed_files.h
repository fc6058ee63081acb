#pragma once
// The seed corpora of the harnesses, made by the project's own writers: task
// libraries by the library writer, PCX pictures by the demo maker's PCX writer, and
// the text files (configuration, roster, results, key script) as the programs write
// or read them.
#include <string>

namespace fuzz {

// Writes <folder>/<harness>/<seed> files for every harness; false when one cannot be written.
bool writeSeeds(const std::string& folder);

}  // namespace fuzz
