#pragma once
// Text as the readers take it: split into lines (LF or CR LF, a UTF-8 byte order mark
// dropped), checked to be UTF-8, and tidied: blanks run together, paragraphs trimmed.
#include <string>
#include <string_view>
#include <vector>

namespace quizlib {

std::vector<std::string> splitLines(std::string_view text);
// The 1-based line of the first byte that is not well-formed UTF-8, or 0 when there is none.
int firstNonUtf8Line(std::string_view text);
std::string trimmed(std::string_view text);
// Each '\n'-separated paragraph with its blanks (spaces, tabs, CR) run into one space
// and trimmed; empty paragraphs dropped.
std::string tidyText(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);
// The name after "// picture:" in a comment line, or empty.
std::string pictureComment(std::string_view line);

}  // namespace quizlib
