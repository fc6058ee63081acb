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
    IMPORTED,           // %s: tasks added, %s: the library, %d: tasks in it now
    NOTHING_IMPORTED,   // %s: the questions
    REFUSED_QUESTIONS,  // %s: how many
    LIST_HEADER,
    CHECK_CLEAN,   // %s: the library, %s: tasks
    CHECK_FOUND,   // %s: the library, %s: problems, %d: tasks with them, %s: tasks
    EXPORTED,      // %s: tasks, %s: the file
    NOT_EXPORTED,  // %d: the task (answers not all text)
    DELETED,       // %s: tasks removed, %s: the library, %d: left
    MOVED,         // %d: from, %d: to
    MERGED,        // %s: tasks, %s: the library
    SHEET_TITLE,   // %s: the library
    SHEET_TASK,    // %d: the task
    SHEET_RIGHT,   // %d: the right frame
    SHEET_CLEAN,
    SHEET_SUMMARY,      // %s: tasks, %d: with problems
    OUTPUT_IS_LIBRARY,  // %s: the output, %s: the library
};

const char* sayText(Say which, Language language);
// A count for a saying's %s where the count has its noun ("1 task", "3 tasks"): in
// Russian the saying names the noun itself, so the number alone.
std::string countOf(int n, const char* noun, Language language);
// "reason" of a question a reader or the layout refused.
std::string faultText(const Refusal& refusal, Language language);
std::string findingText(const TaskFinding& finding, Language language);

}  // namespace quizlib
