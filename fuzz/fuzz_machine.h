#pragma once
// What every harness needs of the emulated PC: the machine started headless on the
// virtual clock in a scratch folder of its own, a fresh DOS and keyboard for each
// input, keys typed as a script types them, and inputs put there as files.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// Once per process: makes and enters the scratch folder, starts the machine headless
// with an empty script, and keeps the console copy off standard output.
void startOnce();
// Before each input: closes every file, empties DOS memory and the keyboard buffer.
void resetForInput();
// Keys the program gets as a person types them, each once it looks for one.
void typeKeys(const std::vector<uint16_t>& keys);
// Writes the bytes as the file name in the scratch folder (replacing it).
void writeInput(const char* name, const uint8_t* data, size_t size);

}  // namespace fuzz
