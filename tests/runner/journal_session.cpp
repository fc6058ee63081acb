/*
 * Sets up a classroom folder and writes the keys that drive a run of the runner in it. A whole
 * session is joined from identification() and answer(), and finishing() joins the same answers, so
 * a task gets the same keys whether or not the test was broken off. How far the earlier run got is
 * learnt from the folder alone: the results file first, then the journal.
 */
#include "tests/runner/journal_session.h"

#include "tests/runner/runner_scenario.h"

namespace tests_runner {

void makeClassroom(const std::string& folder) {
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(4));
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask 3", "TotalTime 300", "TaskTime 60",
                                "Mark3 1", "Mark4 2", "Mark5 3", "Persons class.nam",
                                "Output out.res", "Show-Yes 1"}));
    tests_support::writeFile(folder + "/class.nam",
                             tests_runner::crlfText({"Список 9Б", "   12. Иванов И. 9Б"}) + "\x1A");
}

std::string identification() {
    return "type 12\nkey Enter\nkey Enter\n";
}

std::string answer(int p) {
    static const char* const ANSWERS[] = {
        "wait 3\nkey Enter\n",
        "wait 5\nkey Enter\n",
        "wait 2\nkey Space\nwait 2\nkey Enter\n",
    };
    return ANSWERS[p];
}

std::string wholeSession() {
    return identification() + answer(0) + answer(1) + answer(2) + "key Esc\n";
}

bool journalIn(const std::string& folder, runner::JournalRecord* record) {
    const std::string path = folder + "/quizrun.jnl";
    if (!tests_support::fileExists(path)) return false;
    const std::string bytes = tests_support::readFile(path);
    return runner::decodeJournal(reinterpret_cast<const uint8_t*>(bytes.data()),
                                 static_cast<uint32_t>(bytes.size()), record);
}

int blocksIn(const std::string& folder) {
    const std::string results = tests_runner::readCp866(folder + "/out.res");
    int blocks = 0;
    // A block has a single ╔, in its top left corner. Stepping on by one byte lands inside the
    // same UTF-8 character, where no match can start.
    for (size_t at = results.find("╔"); at != std::string::npos; at = results.find("╔", at + 1))
        ++blocks;
    return blocks;
}

std::string finishing(const std::string& folder) {
    static runner::JournalRecord record;
    if (blocksIn(folder) > 0) return "key Esc\n";
    if (!journalIn(folder, &record)) return wholeSession();
    std::string keys = "key Enter\n";
    // With 1 of 3 tasks answered this adds answer(1) and answer(2).
    for (int p = record.answered; p < record.manyTask; ++p) keys += answer(p);
    return keys + "key Esc\n";
}

}  // namespace tests_runner
