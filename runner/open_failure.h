#pragma once
// What the console says when a file the runner needs cannot be opened although it is
// there (no access, a folder in its place, a disk or network fault), as against missing.
namespace runner {

// The words for why the last open failed ("доступ запрещён", ...), CP866; nullptr when
// the file (or its folder) does not exist, which each caller says its own way.
const char* openFailure();
// The same in English, for standard error ("access denied", ...).
const char* openFailureInEnglish();

}  // namespace runner
