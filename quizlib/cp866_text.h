#pragma once
// UTF-8 text made into the CP866 the programs store, refusing a character CP866 lacks.
#include <string>

namespace quizlib {

// Line feeds stay as they are. False with the first character CP866 lacks, as UTF-8, in *missing.
bool toCp866(const std::string& utf8, std::string* cp866, std::string* missing);

}  // namespace quizlib
