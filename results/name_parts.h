#pragma once
// A student's name field split into the name and the group, as far as the field lets
// it be: the group is the last word when it starts with a digit ("9А", "10-Б", "11"),
// or the last two when they are a number and a letter ("10 Б"); else there is none.
#include <string>

namespace results {

struct NameParts {
    std::string name;   // UTF-8
    std::string group;  // UTF-8, empty when the field names none
};

NameParts splitName(const std::string& cp866Name);

}  // namespace results
