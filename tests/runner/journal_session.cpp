/*
 * Writes the input folder for a runner test, builds the key scripts fed to the runner, and reads
 * back the journal and results a run left. Scripts are newline-terminated command strings, so they
 * can be joined in any order by plain concatenation. The last function ties both halves together:
 * it inspects the folder and picks the script from what it finds.
 */
#include "tests/runner/journal_session.h"

#include "platform/dos/machine_name.h"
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

std::string answer(int p, int gone) {
    static const struct {
        int wait;  // seconds before the first key
        const char* keys;
    } ANSWERS[] = {{3, "key Enter\n"}, {5, "key Enter\n"}, {2, "key Space\nwait 2\nkey Enter\n"}};
    // Only the first wait shrinks: answer(1, 5) gives 5 - 5 = 0 and so no wait line at all, while
    // the "wait 2" inside the third answer's keys stays. p indexes the table unchecked.
    const int wait = ANSWERS[p].wait - gone;
    return (wait > 0 ? "wait " + std::to_string(wait) + "\n" : std::string()) + ANSWERS[p].keys;
}

std::string wholeSession() {
    return identification() + answer(0) + answer(1) + answer(2) + "key Esc\n";
}

std::string journalPath(const std::string& folder, int n) {
    char machine[64];
    platform::dos::machineName(machine, sizeof machine);
    return folder + "/quizrun-" + machine + (n == 1 ? "" : "-" + std::to_string(n)) + ".jnl";
}

bool journalWhole(const std::string& path, library::JournalRecord* record) {
    if (!tests_support::fileExists(path)) return false;
    const std::string bytes = tests_support::readFile(path);
    return library::decodeJournalFile(reinterpret_cast<const uint8_t*>(bytes.data()),
                                      static_cast<uint32_t>(bytes.size()), record);
}

bool journalIn(const std::string& folder, library::JournalRecord* record) {
    // The state is read only after a successful decode, so a stale record is never consulted.
    return journalWhole(journalPath(folder), record) &&
           record->state == library::JournalState::TESTING;
}

int blocksIn(const std::string& folder) {
    const std::string results = tests_runner::readCp866(folder + "/out.res");
    int blocks = 0;
    for (size_t at = results.find("╔"); at != std::string::npos; at = results.find("╔", at + 1))
        ++blocks;
    return blocks;
}

std::string finishing(const std::string& folder) {
    static library::JournalRecord record;
    // Checked before the journal, which may still hold a test whose block is already written; its
    // answers must not be given again.
    if (blocksIn(folder) > 0) return "key Esc\n";
    if (!journalIn(folder, &record)) return wholeSession();
    std::string keys = "key Enter\n";
    // With 1 answered and 5 seconds journaled this yields answer(1, 5), then answer(2, 0).
    for (int p = record.answered; p < record.manyTask; ++p)
        keys += answer(p, p == record.answered ? record.taskSeconds : 0);
    return keys + "key Esc\n";
}

}  // namespace tests_runner
