#pragma once
// One student's results block as read back from a results file: the results line and
// one cell per task position. Texts stay CP866, as the file holds them.
#include <cstdint>
#include <string>
#include <vector>

namespace results {

enum class Answer : uint8_t { CORRECT, WRONG, TIMEOUT };

struct TaskCell {
    int taskIndex = 0;  // the task's index in the library, 0-based
    Answer answer = Answer::CORRECT;
    int frame = 0;    // the frame chosen, 0-based, for a wrong answer
    int seconds = 0;  // not known for a time-out

    bool operator==(const TaskCell&) const = default;
};

struct BlockDate {
    int year = 0;  // in full
    int month = 0;
    int day = 0;

    bool operator==(const BlockDate&) const = default;
};

struct StudentBlock {
    int personalNumber = 0;
    std::string name;  // CP866, trailing blanks cut
    int mark = 2;
    int correctCount = 0;
    int manyTask = 0;  // tasks the student was to get ("из")
    int usedSeconds = 0;
    BlockDate date;
    std::vector<TaskCell> cells;  // the positions put, in order

    bool operator==(const StudentBlock&) const = default;
};

}  // namespace results
