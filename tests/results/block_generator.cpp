#include "tests/results/block_generator.h"

#include <algorithm>
#include <numeric>

#include "platform/charset/cp866.h"
#include "runner/results_block.h"

namespace tests_results {

namespace {

// Ё and ё lie apart from the other Russian letters in CP866, so names such as Ёлкина and Фёдоров
// take those codes through the conversion too.
const char* const SURNAMES[] = {"Иванова", "Петров",    "Сидоренко", "Кузнецов",   "Смирнова",
                                "Фёдоров", "Ёлкина",    "Щукин",     "Эйдельман",  "Юсупова",
                                "Ярцев",   "Жуковская", "Цой",       "Хабибуллин", "Чернышёва"};
const char* const NAMES[] = {"Мария", "Алексей", "Ольга", "Дмитрий", "Анна", "Илья",
                             "Юлия",  "Пётр",    "Эмма",  "Шамиль",  "Ёжик"};
const char* const GROUPS[] = {"9А", "9Б", "10В", "11"};

template <typename T, size_t N>
const T& pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

// The thresholds are 60, 75 and 90 percent of the tasks, rounded down: 10 tasks give 6, 7 and 9.
// The runner returns the mark as a digit character, hence the subtraction.
int markFor(int correct, int manyTask) {
    const int16_t thresholds[3] = {int16_t(manyTask * 60 / 100), int16_t(manyTask * 75 / 100),
                                   int16_t(manyTask * 90 / 100)};
    return runner::markFor(int16_t(correct), thresholds) - '0';
}

std::string studentName(std::mt19937& random) {
    std::string name =
        platform::charset::fromUtf8(std::string(pick(random, SURNAMES)) + " " +
                                    pick(random, NAMES) + " " + pick(random, GROUPS));
    return name;
}

}  // namespace

// shape.libraryTasks must be at least shape.manyTask, since each position takes its own entry of
// the shuffled list; that also keeps a task from repeating within one student.
results::StudentBlock randomStudent(std::mt19937& random, const ClassShape& shape, int number) {
    results::StudentBlock s;
    s.personalNumber = number;
    s.name = studentName(random);
    s.manyTask = shape.manyTask;
    s.date = {2026, 9, std::uniform_int_distribution<int>(1, 30)(random)};
    std::vector<int> tasks(static_cast<size_t>(shape.libraryTasks));
    std::iota(tasks.begin(), tasks.end(), 0);
    std::shuffle(tasks.begin(), tasks.end(), random);
    // Abler students choose the right frame more often.
    const double ability = std::uniform_real_distribution<double>(0.2, 0.95)(random);
    std::uniform_real_distribution<double> chance(0, 1);
    for (int position = 0; position < shape.manyTask; ++position) {
        results::TaskCell cell;
        cell.taskIndex = tasks[static_cast<size_t>(position)];
        // Hardness runs from 0 to 0.3 with the index modulo 5: task 7 gives 0.3 * 2 / 4 = 0.15, so
        // a student of ability 0.6 gets it right with chance 0.45.
        const double hardness = 0.3 * (cell.taskIndex % 5) / 4.0;
        if (chance(random) < shape.timeoutShare) {
            cell.answer = results::Answer::TIMEOUT;
            s.usedSeconds += 60;
            s.cells.push_back(cell);
            // Leaves fewer cells than manyTask, while the mark is still reckoned against manyTask.
            if (chance(random) < 0.3) break;  // the total time ran out
            continue;
        }
        cell.seconds = std::uniform_int_distribution<int>(1, 59)(random);
        s.usedSeconds += cell.seconds;
        if (chance(random) < ability - hardness) {
            cell.answer = results::Answer::CORRECT;
            ++s.correctCount;
        } else {
            cell.answer = results::Answer::WRONG;
            // Wrong frames start at 1, so shape.frames must be at least 2 for the range to be
            // valid.
            cell.frame = std::uniform_int_distribution<int>(1, shape.frames - 1)(random);
        }
        s.cells.push_back(cell);
    }
    s.mark = markFor(s.correctCount, shape.manyTask);
    return s;
}

std::vector<results::StudentBlock> randomClass(uint32_t seed, const ClassShape& shape) {
    std::mt19937 random(seed);
    std::vector<results::StudentBlock> students;
    for (int i = 0; i < shape.students; ++i)
        students.push_back(randomStudent(random, shape, 100 + i));
    return students;
}

std::string blockBytes(const results::StudentBlock& s) {
    std::vector<runner::ChoiceEntry> entries;
    for (const results::TaskCell& cell : s.cells) {
        // The frame number stands only for a wrong answer; the next two lines replace it for the
        // other outcomes.
        uint8_t outcome = static_cast<uint8_t>(cell.frame);
        if (cell.answer == results::Answer::CORRECT) outcome = runner::OUTCOME_CORRECT;
        if (cell.answer == results::Answer::TIMEOUT) outcome = runner::OUTCOME_TIMEOUT;
        entries.push_back({int16_t(cell.taskIndex), int16_t(cell.seconds), outcome});
    }
    runner::ResultLine line;
    line.personalNumber = int16_t(s.personalNumber);
    line.studentName = s.name.c_str();
    line.mark = static_cast<char>('0' + s.mark);
    line.correctCount = int16_t(s.correctCount);
    line.manyTask = int16_t(s.manyTask);
    line.usedSeconds = int16_t(s.usedSeconds);
    line.date = {uint16_t(s.date.year), uint8_t(s.date.month), uint8_t(s.date.day), 0};
    const int count = static_cast<int>(entries.size());
    // Allocated at full capacity first, then cut to the length the formatter returns.
    std::string out(runner::resultsBlockCapacity(count), '\0');
    out.resize(runner::formatResultsBlock(line, entries.data(), count, out.data(),
                                          static_cast<uint32_t>(out.size())));
    return out;
}

std::string resultsFile(const std::vector<results::StudentBlock>& students) {
    std::string file;
    for (const results::StudentBlock& s : students) {
        // Three blocks of 500 bytes thus make 1498, with one Ctrl-Z at the end; no students give
        // an empty string.
        if (!file.empty()) file.pop_back();  // the Ctrl-Z the next block overwrites
        file += blockBytes(s);
    }
    return file;
}

}  // namespace tests_results
