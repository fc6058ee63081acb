#pragma once
// Base64 (RFC 4648), as XML files embed other files: blanks and line ends between the
// characters are passed over.
#include <string>

namespace quizlib {

// The bytes, or false for a character outside the alphabet or a wrong length.
bool decodeBase64(const std::string& text, std::string* bytes);

}  // namespace quizlib
