#pragma once
// Base64 (RFC 4648), as pages and XML files embed other files.
#include <string>

namespace library {

std::string encodeBase64(const std::string& bytes);
// The bytes, or false for a character outside the alphabet or a wrong length; blanks
// and line ends between the characters are passed over.
bool decodeBase64(const std::string& text, std::string* bytes);

}  // namespace library
