/*
 * Runs quizlib and quizrun as separate processes and reads the library file back to know what they
 * should do. The path is file, records, views, and then a prediction of which tasks the runner
 * draws and which frame it marks first. From that prediction a key script is written that moves
 * from the first frame to the right one in each task. The prediction holds only while the runner
 * gets the same seed, number of tasks and library.
 */
#include "tests/quizlib/quizlib_scenario.h"

#include <gtest/gtest.h>

#include "library/directory_view.h"
#include "runner/choice.h"
#include "tests/runner/runner_scenario.h"

namespace tests_quizlib {

tests_support::Outcome quizlib(const std::string& folder, std::vector<std::string> args,
                               const std::string& locale) {
    args.insert(args.begin(), QUIZLIB_PATH);
    return tests_support::runCommand(folder, args, {{"LC_ALL", locale}});
}

std::vector<std::string> recordsOf(const std::string& path) {
    const std::string file = tests_support::readFile(path);
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    library::TaskDirectory directory;
    // EXPECT only records a failure and goes on, so the path in the message tells which library
    // was unsound.
    EXPECT_EQ(library::viewLibrary(bytes, uint32_t(file.size()), &directory), 0) << path;
    std::vector<std::string> records;
    for (int k = 0; k < directory.taskCount; ++k) {
        library::TaskLocation location;
        EXPECT_EQ(library::locateTaskIn(bytes, directory, k, &location), 0);
        records.push_back(file.substr(location.offset, location.size));
    }
    return records;
}

library::RecordView viewOf(const std::string& record) {
    library::RecordView view;
    EXPECT_EQ(library::viewRecord(reinterpret_cast<const uint8_t*>(record.data()),
                                  uint32_t(record.size()), &view),
              0);
    return view;
}

Draw firstStudentDraw(const std::string& libraryPath, int manyTask) {
    const std::vector<std::string> records = recordsOf(libraryPath);
    Draw draw;
    runner::Choice choice;
    // The generator's state stays in choice after the tasks are drawn, and the frames below
    // continue from it. An extra, missing or reordered draw would shift all that follow.
    draw.tasks = tests_runner::firstStudentTasks(SEED, int(records.size()), manyTask, &choice);
    for (int task : draw.tasks) {
        const library::RecordView view = viewOf(records[size_t(task)]);
        int k = runner::drawRandom(choice) % view.frameCount;
        // One second draw and no more, so the right frame can still come first. With 4 frames and
        // frame 2 right, draws of 6 and then 10 both give 2, and no Space is needed.
        if (k == view.correctFrame) k = runner::drawRandom(choice) % view.frameCount;
        draw.firstFrames.push_back(k);
    }
    return draw;
}

std::string runAnsweringRight(const std::string& folder, int manyTask) {
    const std::vector<std::string> records = recordsOf(folder + "/lib.qzl");
    const Draw draw = firstStudentDraw(folder + "/lib.qzl", manyTask);
    std::string script = "type 12\nkey Enter\ntype Иванов Пётр\nkey Enter\nkey Esc\n";
    for (size_t p = 0; p < draw.tasks.size(); ++p) {
        const library::RecordView view = viewOf(records[size_t(draw.tasks[p])]);
        script += "wait 1.5\n";
        // Space moves one frame on and wraps after the last: from frame 3 to frame 1 of 4 it goes
        // 3, 0, 1, which takes two presses.
        for (int k = draw.firstFrames[p]; k != view.correctFrame; k = (k + 1) % view.frameCount)
            script += "key Space\n";
        script += "key Enter\nwait 1.5\n";
    }
    script += "key Esc\n";
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask " + std::to_string(manyTask),
                                "Mark3 1", "Mark4 2", "Mark5 " + std::to_string(manyTask),
                                "Output out.res"}));
    const tests_support::Outcome run =
        tests_runner::runQuizrun(folder, script, {}, {{"QUIZ_SEED", std::to_string(SEED)}});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    return tests_runner::readCp866(folder + "/out.res");
}

}  // namespace tests_quizlib
