#pragma once
// What quizlib says, in Russian under a Russian locale and in English otherwise; UTF-8.
#include <string>

#include "command_line/language.h"
#include "quizlib/library_check.h"
#include "quizlib/question.h"

namespace quizlib {

using command_line::Language;

// The help as -h prints it, in the layout of every program's help; its usage line;
// what the program is, in one line.
std::string helpText(Language language);
std::string usageLine(Language language);
const char* aboutText(Language language);

enum class Say : uint8_t {
    BAD_ARGUMENTS,      // %s: the argument
    CANNOT_READ,        // %s: the file, %s: the reason
    CANNOT_WRITE,       // %s: the file, %s: the reason
    NOT_A_LIBRARY,      // %s: the file
    NO_LIBRARY,         // %s: the file
    UNCONFIRMED,        // %s: the file
    TOO_MANY_TASKS,     // %s: the file
    BUSY,               // %s: the file
    NO_LOCK,            // %s: the file
    NO_SUCH_TASK,       // %s: the library, %d: the task, %d: the task count
    IMPORTED,           // %d: tasks added, %s: the library, %d: tasks in it now
    NOTHING_IMPORTED,   // %s: the questions
    REFUSED_QUESTIONS,  // %d: how many
    LIST_HEADER,
    CHECK_CLEAN,   // %s: the library, %d: tasks
    CHECK_FOUND,   // %s: the library, %d: problems, %d: tasks with them, %d: tasks
    EXPORTED,      // %d: tasks, %s: the file
    NOT_EXPORTED,  // %d: the task (answers not all text)
    DELETED,       // %d: tasks removed, %s: the library, %d: left
    MOVED,         // %d: from, %d: to
    MERGED,        // %d: tasks, %s: the library
    SHEET_TITLE,   // %s: the library
    SHEET_TASK,    // %d: the task
    SHEET_RIGHT,   // %d: the right frame
    SHEET_CLEAN,
    SHEET_SUMMARY,      // %d: tasks, %d: with problems
    OUTPUT_IS_LIBRARY,  // %s: the output, %s: the library
};

const char* sayText(Say which, Language language);
// "reason" of a question a reader or the layout refused.
std::string faultText(const Refusal& refusal, Language language);
std::string findingText(const TaskFinding& finding, Language language);

}  // namespace quizlib
