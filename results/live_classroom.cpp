/*
 * Builds one picture of the classroom, folder by folder: the journals become the rows of running
 * tests, and each results file adds its blocks to a set shared by the folders, from which today's
 * are picked at the end. The caller's LiveWatch carries over what a single look cannot know, so
 * the same one has to be passed each time. Nothing here locks it, so two looks must not share it
 * at once.
 */
#include "results/live_classroom.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "results/live_files.h"
#include "results/live_settings.h"
#include "results/results_file.h"

namespace results {

namespace {

constexpr std::string_view JOURNAL_PREFIX = "quizrun-";
constexpr std::string_view JOURNAL_SUFFIX = ".jnl";

// The name has to be longer than both fixed parts together, so the PC's name between them is never
// empty: "quizrun-.jnl" with its 12 characters is refused, "quizrun-A.jnl" gives A.
bool isJournal(std::string_view name) {
    return name.size() > JOURNAL_PREFIX.size() + JOURNAL_SUFFIX.size() &&
           name.starts_with(JOURNAL_PREFIX) && name.ends_with(JOURNAL_SUFFIX);
}

// The journals' names in folder, or the errno of the folder's listing.
int journalsIn(const std::string& folder, std::vector<std::string>* names) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return errno;
    while (const dirent* entry = readdir(dir))
        if (isJournal(entry->d_name)) names->emplace_back(entry->d_name);
    closedir(dir);
    return 0;
}

// The PC's test from its journal; false when there is none to show.
bool lookAtJournal(LiveWatch& watch, const std::string& path, time_t now, LivePc* pc) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !readJournal(path, &pc->record)) return false;
    WatchedJournal& seen = watch.journals[path];
    // Any difference in sequence counts as movement, a lower number too. The min below keeps a
    // file time ahead of the clock from putting off the silence.
    if (!seen.seen || seen.sequence != pc->record.sequence) {
        // At first sight the file's time tells how long ago the record came.
        seen.moved = seen.seen ? now : std::min(now, info.st_mtim.tv_sec);
        seen.seen = true;
        seen.sequence = pc->record.sequence;
    }
    // A record that came at 100 is still alive at 120 and silent from 121. Outside TESTING a PC is
    // never silent, however old its record.
    pc->silent = pc->record.state == library::JournalState::TESTING &&
                 now - seen.moved > SILENT_AFTER_SECONDS;
    return true;
}

// The blocks of the results file at path, read again only when it changed.
const std::vector<StudentBlock>& blocksOf(LiveWatch& watch, const std::string& path) {
    // A new entry has size -1, which no file has, so the first look reads the file.
    WatchedResults& seen = watch.results[path];
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        seen = {};
        return seen.blocks;
    }
    if (info.st_size == seen.size && info.st_mtim.tv_sec == seen.modified.tv_sec &&
        info.st_mtim.tv_nsec == seen.modified.tv_nsec)
        return seen.blocks;
    std::string bytes;
    if (readSteadily(path, &bytes) != 0) return seen.blocks;  // the last steady read stands
    ResultsSet set;
    readResultsBytes(bytes, &set, [](const ScanEvent&) {});
    // These are the size and time taken before the read. If the file grew meanwhile, the next look
    // finds them different and reads again; values taken after the read could hide that change.
    seen.size = info.st_size;
    seen.modified = info.st_mtim;
    seen.blocks = std::move(set.students);
    return seen.blocks;
}

void lookAtFolder(LiveWatch& watch, const std::string& folder, time_t now,
                  const LiveProblem& problem, LiveClassroom* room, ResultsSet* blocks) {
    std::vector<std::string> names;
    const int error = journalsIn(folder, &names);
    if (error != 0) {
        if (!watch.unreadable[folder]) problem(folder, error);
        watch.unreadable[folder] = true;
        return;
    }
    watch.unreadable.erase(folder);
    std::string config;
    // Without a readable QUIZCONF the empty text leaves the defaults of LiveSettings.
    const LiveSettings settings =
        liveSettingsOf(readSteadily(folder + "/QUIZCONF", &config) == 0 ? config : "");
    for (const std::string& name : names) {
        LivePc pc;
        pc.name = name.substr(JOURNAL_PREFIX.size(),
                              name.size() - JOURNAL_PREFIX.size() - JOURNAL_SUFFIX.size());
        pc.verdictsShown = settings.verdictsShown;
        if (lookAtJournal(watch, folder + "/" + name, now, &pc)) room->pcs.push_back(pc);
    }
    // The loop copies each block before moving it on, as the watch needs its own for the next
    // look.
    const std::string results = resultsPathIn(folder, settings.output);
    if (!results.empty())
        for (StudentBlock block : blocksOf(watch, results)) addBlock(*blocks, std::move(block));
}

}  // namespace

LiveClassroom lookAt(LiveWatch& watch, const std::vector<std::string>& folders, time_t now,
                     const BlockDate& today, const LiveProblem& problem) {
    LiveClassroom room;
    ResultsSet blocks;
    for (const std::string& folder : folders)
        lookAtFolder(watch, folder, now, problem, &room, &blocks);
    std::sort(room.pcs.begin(), room.pcs.end(),
              [](const LivePc& a, const LivePc& b) { return a.name < b.name; });
    for (auto block = blocks.students.rbegin(); block != blocks.students.rend(); ++block)
        if (block->date == today) room.finished.push_back(std::move(*block));
    return room;
}

}  // namespace results
