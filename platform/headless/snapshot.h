#pragma once
// What snap and screen leave: the screen as a PNG, the text screen as UTF-8 lines.
namespace platform::headless {

// Writes the screen at its own size (text mode as 640 x 400); false when it cannot.
bool writeSnapshot(const char* path);
// Writes the 80 x 25 text cells as 25 UTF-8 lines without trailing blanks.
bool writeScreenText(const char* path);

}  // namespace platform::headless
