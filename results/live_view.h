#pragma once
// quizres --live: looks at the classroom folders every second and keeps the page up to
// date in a file (--html, written whole and renamed into place) and over HTTP (--serve)
// until Ctrl+C or SIGTERM. Reads only: nothing in the folders is written, locked or held
// open.
#include "results/quizres_texts.h"

namespace results {

// The exit code: 0 after a signal, 2 for a bad command line, 1 when an output fails.
int liveMain(int argc, char** argv, Language language);

}  // namespace results
