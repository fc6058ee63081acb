// quizlib on whole libraries: check finds each problem planted in a fixture and nothing
// in the demo; the sheet reads in headless Chromium and prints on A4; an export in
// either format imports back to the same questions; delete, move and merge keep every
// other task byte for byte, refuse a task that is not there and wait for another
// program's change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "library/image_block.h"
#include "library/library_lock.h"
#include "library/record_view.h"
#include "platform/charset/cp866.h"
#include "quizlib/library_image.h"
#include "quizlib/task_draft.h"
#include "quizlib/task_question.h"
#include "tests/quizlib/quizlib_scenario.h"
#include "tests/support/browser.h"

namespace {

using tests_quizlib::quizlib;
using tests_quizlib::recordsOf;
using tests_quizlib::viewOf;

// Two frames with an answer each under a line of text (UTF-8).
quizlib::TaskDraft plainTask(const std::string& text) {
    // The answers' text starts 4 pixels below the top of its frame: "yes" at 104 belongs to frame
    // 0 at 100, "no" at 144 to frame 1 at 140. Tests that move a frame or drop a line rely on this
    // layout. The text is converted from UTF-8 first, while the two answers are plain ASCII and
    // need no conversion.
    quizlib::TaskDraft task;
    task.frames = {{200, 20, 20, 100, 0}, {200, 20, 20, 140, 0}};
    task.lines = {
        {16, 20, 15, platform::charset::fromUtf8(text)}, {32, 104, 11, "yes"}, {32, 144, 11, "no"}};
    return task;
}

// A picture of colour 5 of width x height pixels.
std::vector<uint8_t> block(int width, int height) {
    // The encoder is given one byte for each pixel, so the buffer has to hold width x height of
    // them.
    const std::vector<uint8_t> colours(size_t(width) * size_t(height), 5);
    return library::encodeImageBlock(width, height, colours.data());
}

// The records go in as the bytes they are, so a caller can plant a broken one. The views only
// point into records, which has to outlive the call to libraryOf.
void writeLibrary(const std::string& path, const std::vector<std::string>& records) {
    std::vector<std::string_view> views(records.begin(), records.end());
    tests_support::writeFile(path, quizlib::libraryOf(views));
}

// Held as a string, a record can be compared, copied and cut with substr. It is built from the
// whole range, so zero bytes inside it are kept.
std::string recordText(const quizlib::TaskDraft& task) {
    const std::vector<uint8_t> record = quizlib::recordOf(task);
    return std::string(record.begin(), record.end());
}

// Ten drafts become records, then record 6 is replaced and two more are added, twelve in all.
// Tasks 0 and 9 stay without a problem because 6 and 10 are compared with them; each of the other
// ten has exactly one, which gives the "10 of 12" of the last line.
TEST(QuizlibCheck, FindsEachPlantedProblemAndNothingInTheDemo) {
    std::vector<quizlib::TaskDraft> tasks;
    for (int i = 0; i < 10; ++i) tasks.push_back(plainTask("Q" + std::to_string(i)));
    tasks[1].frames.clear();     // no frame
    // The frame is 200 wide, so it would end at 700 on a screen of 640.
    tasks[2].frames[1].x = 500;  // off the screen's right edge
    tasks[3].correct = 2;        // none of the two frames
    // Frame 0 is 20 high and starts at 100, so a frame starting at 110 covers its lower half.
    tasks[4].frames[1].y = 110;  // over frame 0
    tasks[5].lines[0].x = 600;   // text off the screen
    // From x 600 only 40 pixels are left to the right edge, so the text has to be long enough to
    // pass it.
    tasks[5].lines[0].text = "Q5 runs on";
    // That is half a byte a pixel and 6 bytes more: 640 x 195 / 2 + 6 = 62406, still below the
    // 65536 of 64 KiB.
    tasks[7].pictures = {{0, 0, block(640, 195)}};                            // 62 406 bytes
    // By the same count the second picture adds 640 x 20 / 2 + 6 = 6406 bytes, and the two
    // together, 68812, pass 65536.
    tasks[8].pictures = {{0, 0, block(640, 195)}, {0, 200, block(640, 20)}};  // over 64 KiB
    std::vector<std::string> records;
    for (const quizlib::TaskDraft& task : tasks) records.push_back(recordText(task));
    // The text is that of task 0 but the second frame stands elsewhere, so the bytes differ and
    // the check has to report the same text, not a byte for byte copy.
    records[6] = recordText([] {
        quizlib::TaskDraft t = plainTask("Q0");
        t.frames[1].y = 150;
        return t;
    }());
    // A full copy shares the text too, yet only the byte for byte line is expected for it.
    records.push_back(records[9]);                // 10: the same bytes as 9
    records.push_back(records[9].substr(0, 30));  // 11: cut short
    const std::string folder = tests_support::makeFolder("check");
    writeLibrary(folder + "/planted.qzl", records);

    // The exit codes tell the results apart: 1 when problems were found, 0 when there were none, 2
    // when the file is missing or is no library.
    const tests_support::Outcome run = quizlib(folder, {"check", "planted.qzl"});
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(run.output,
              "planted.qzl: 1: no answer frame: quizrun will not show it\n"
              "planted.qzl: 2: frame 1 lies partly off the screen: quizrun will not show it\n"
              "planted.qzl: 3: the right frame is none of the frames: quizrun will not show it\n"
              "planted.qzl: 4: frames 0 and 1 overlap\n"
              "planted.qzl: 5: line 0 runs off the screen\n"
              "planted.qzl: 6: the same text as task 0\n"
              "planted.qzl: 7: the task is near the 64 KiB limit\n"
              "planted.qzl: 8: the task takes 64 KiB or more: quizrun will not show it\n"
              "planted.qzl: 10: byte for byte the same as task 9\n"
              "planted.qzl: 11: the task's record is broken: quizrun will not show it\n"
              "planted.qzl: 10 problems in 10 of 12 tasks\n");
    // Listing succeeds even though the library has problems; task 1, the one with no frame, gets
    // an exclamation mark after its number.
    const tests_support::Outcome list = quizlib(folder, {"list", "planted.qzl"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("   0     1      2      0        0       3      75  Q0\n"),
              std::string::npos)
        << list.output;
    EXPECT_NE(list.output.find("   1!"), std::string::npos);

    const tests_support::Outcome demo = quizlib(folder, {"check", QUIZ_DEMO_DIR "/quiz_lib.qzl"});
    EXPECT_EQ(demo.exitCode, 0) << demo.output;
    tests_support::writeFile(folder + "/notes.txt", "not a library at all");
    EXPECT_EQ(quizlib(folder, {"check", "notes.txt"}).exitCode, 2);
    EXPECT_EQ(quizlib(folder, {"check", "missing.qzl"}).exitCode, 2);
}

TEST(QuizlibSheet, ReadsInABrowserAndPrintsOnA4) {
    const std::string folder = tests_support::makeFolder("sheet");
    std::vector<std::string> records;
    for (int i = 0; i < 5; ++i)
        records.push_back(recordText(plainTask("Вопрос " + std::to_string(i))));
    records.push_back(recordText(plainTask("Вопрос 0")));  // the same bytes as task 0
    writeLibrary(folder + "/lib.qzl", records);
    // The sheet is written although the exit code is 1, which comes from task 5 being a copy of
    // task 0. The locale makes the sheet's own words Russian, as the search of the printed text
    // below expects.
    ASSERT_EQ(quizlib(folder, {"sheet", "lib.qzl", "sheet.html"}, "ru_RU.UTF-8").exitCode, 1);
    const std::string page = tests_support::readFile(folder + "/sheet.html");
    // The page has to stand alone: no script, and nothing loaded from elsewhere.
    for (const char* nothingFetched : {"<script", "http:", "https:", "url("})
        EXPECT_EQ(page.find(nothingFetched), std::string::npos) << nothingFetched;

    const std::string url = "file://" + folder + "/sheet.html";
    ASSERT_EQ(tests_support::chromium(
                  folder, {"--window-size=900,1200", "--screenshot=" + folder + "/sheet.png", url})
                  .exitCode,
              0);
    const tests_support::Image shot = tests_support::readPng(folder + "/sheet.png");
    ASSERT_EQ(shot.width, 900);
    size_t green = 0, black = 0;
    // Only pixels of exactly these two colours count, so blended edges are left out. A window of
    // 900 x 1200 has 1080000 pixels, and black has to fill more than 100000 of them.
    for (uint32_t p : shot.pixels) {
        green += p == 0x00C853;
        black += p == 0x000000;
    }
    EXPECT_GT(green, 500u) << "no right frame marked";
    EXPECT_GT(black, 100000u) << "no task drawn";

    ASSERT_EQ(tests_support::chromium(folder, {"--no-pdf-header-footer",
                                               "--print-to-pdf=" + folder + "/sheet.pdf", url})
                  .exitCode,
              0);
    const tests_support::Outcome info = tests_support::runCommand(folder, {"pdfinfo", "sheet.pdf"});
    EXPECT_NE(info.output.find("(A4)"), std::string::npos) << info.output;
    // The dash sends the text to standard output. "Задача 5" shows that the last of the six tasks
    // was printed, and "байт в байт" that its likeness to task 0 was reported on paper too.
    const tests_support::Outcome text =
        tests_support::runCommand(folder, {"pdftotext", "sheet.pdf", "-"});
    for (const char* words :
         {"Задача 0", "Задача 5", "верная рамка: 0", "байт в байт", "ошибок не найдено"})
        EXPECT_NE(text.output.find(words), std::string::npos) << words;
}

TEST(QuizlibExport, EitherFormatImportsBackToTheSameQuestions) {
    const std::string folder = tests_support::makeFolder("export");
    // Each doubled backslash is a single one in the file, so GIFT reads the signs as escaped text
    // and \n as a line break. The first question is long and has two paragraphs, the second is a
    // true or false one with no answers spelled out.
    tests_support::writeFile(
        folder + "/test.gift",
        "::Сложение::Сколько будет 2 + 2? Ответ \\= одно число из трёх, написанных ниже, "
        "а знаки \\{ \\} \\~ \\# \\: тоже текст.\\nВторой абзац.{~3 =4 ~5}\n\n"
        "Волга впадает в Каспийское море.{F}\n");
    ASSERT_EQ(quizlib(folder, {"import", "test.gift", "lib.qzl"}).exitCode, 0);
    // A task made in the editor: a frame with no text is "Рамка 2".
    quizlib::TaskDraft drawn = plainTask("Где кошка?");
    // This drops "no", the only text in frame 1. Its answer then gets a name counted from one,
    // hence "Рамка 2".
    drawn.lines.pop_back();
    drawn.pictures = {{300, 20, block(60, 40)}};
    const std::vector<std::string> imported = recordsOf(folder + "/lib.qzl");
    // The drawn task goes last, as task 2. GIFT leaves it out, and the numbers of the two before
    // it still match when the import is compared with the original.
    writeLibrary(folder + "/lib.qzl", {imported[0], imported[1], recordText(drawn)});

    ASSERT_EQ(quizlib(folder, {"export", "lib.qzl", "--moodle-xml", "out.xml"}).exitCode, 0);
    // Leaving a task out gives exit code 1, but the others are still written; out.txt is imported
    // below.
    const tests_support::Outcome gift = quizlib(folder, {"export", "lib.qzl", "--gift", "out.txt"});
    EXPECT_EQ(gift.exitCode, 1);
    EXPECT_EQ(gift.errors, "quizlib: task 2 left out: not all its answers are text\n");
    EXPECT_NE(tests_support::readFile(folder + "/out.xml").find("Рамка 2"), std::string::npos);

    const std::vector<std::string> original = recordsOf(folder + "/lib.qzl");
    for (const char* exported : {"out.xml", "out.txt"}) {
        SCOPED_TRACE(exported);
        const std::string back = std::string(exported) + ".qzl";
        ASSERT_EQ(quizlib(folder, {"import", exported, back}).exitCode, 0);
        const std::vector<std::string> again = recordsOf(folder + "/" + back);
        // The XML carries all three tasks, GIFT only the two whose answers are all text.
        ASSERT_EQ(again.size(), std::string(exported) == "out.xml" ? 3u : 2u);
        for (size_t k = 0; k < again.size(); ++k) {
            // Comparing questions covers the drawn task too. Whole records are compared only for
            // the two imported tasks, after this loop.
            const quizlib::Question a = quizlib::questionOf(viewOf(original[k])).question;
            const quizlib::Question b = quizlib::questionOf(viewOf(again[k])).question;
            EXPECT_EQ(b.title, a.title) << k;
            EXPECT_EQ(b.text, a.text) << k;
            EXPECT_EQ(b.answers, a.answers) << k;
            EXPECT_EQ(b.correct, a.correct) << k;
        }
        // The imported tasks' own records come back whole: same lines, frames and answer.
        EXPECT_EQ(again[0], original[0]);
        EXPECT_EQ(again[1], original[1]);
    }
}

TEST(QuizlibChange, DeleteMoveAndMergeKeepTheOtherTasksByteForByte) {
    const std::string folder = tests_support::makeFolder("change");
    std::vector<std::string> r;
    for (int i = 0; i < 5; ++i) r.push_back(recordText(plainTask("Задача " + std::to_string(i))));
    writeLibrary(folder + "/lib.qzl", r);
    // Both records are also in lib.qzl, so the merge below meets tasks it already has.
    writeLibrary(folder + "/more.qzl", {r[4], r[0]});

    // The numbers need not be in rising order: 3 and 1 taken out of 0 to 4 leave 0, 2 and 4.
    EXPECT_EQ(quizlib(folder, {"delete", "lib.qzl", "3", "1"}).exitCode, 0);
    EXPECT_EQ(recordsOf(folder + "/lib.qzl"), (std::vector<std::string>{r[0], r[2], r[4]}));
    // The second number is the place the task has afterwards: the first of three goes to place 2,
    // the end, and the others move up.
    EXPECT_EQ(quizlib(folder, {"move", "lib.qzl", "0", "2"}).exitCode, 0);
    EXPECT_EQ(recordsOf(folder + "/lib.qzl"), (std::vector<std::string>{r[2], r[4], r[0]}));
    // The first name is the output, created here, and the inputs follow in order. Repeated tasks
    // are kept, so r[4] and r[0] appear twice.
    EXPECT_EQ(quizlib(folder, {"merge", "new.qzl", "lib.qzl", "more.qzl"}).exitCode, 0);
    EXPECT_EQ(recordsOf(folder + "/new.qzl"),
              (std::vector<std::string>{r[2], r[4], r[0], r[4], r[0]}));

    // A task that is not there: refused, the library byte for byte as it was.
    const std::string before = tests_support::readFile(folder + "/lib.qzl");
    // Three tasks are left, so 3 is one past the last. In the first row task 1 does exist, but one
    // wrong number refuses the whole delete. Each row needs at least three arguments, since the
    // failure message reads args[2].
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"delete", "lib.qzl", "1", "3"},
          {"move", "lib.qzl", "3", "0"},
          {"move", "lib.qzl", "0", "x"},
          {"delete", "missing.qzl", "0"}}) {
        const tests_support::Outcome run = quizlib(folder, args);
        EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args[2];
        EXPECT_EQ(tests_support::readFile(folder + "/lib.qzl"), before);
    }
    EXPECT_EQ(quizlib(folder, {"delete", "lib.qzl", "9"}).errors,
              "quizlib: lib.qzl: no task 9 (the library has 3, from 0)\n");

    // Another program's change holds the lock: the delete waits for it, then is made.
    library::LibraryLock lock;
    const std::string path = folder + "/lib.qzl";
    ASSERT_EQ(library::lockLibrary(path.c_str(), 0, &lock), library::LockResult::TAKEN);
    // The delete runs on a thread of its own, as it blocks while this test holds the lock.
    std::future<tests_support::Outcome> waiting = std::async(std::launch::async, [&] {
        return quizlib(folder, {"delete", "lib.qzl", "0"});
    });
    // Still running after 600 ms means it is waiting. An ASSERT would return here with the lock
    // held, and the future's destructor would then wait for the delete, so the check has to let
    // the test go on to the unlock.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(600)), std::future_status::timeout);
    EXPECT_EQ(tests_support::readFile(path), before);
    // The lock has to go before get(), which waits for the delete to end.
    library::unlockLibrary(&lock);
    EXPECT_EQ(waiting.get().exitCode, 0);
    // The library held r[2], r[4], r[0] before, so task 0 was r[2].
    EXPECT_EQ(recordsOf(path), (std::vector<std::string>{r[4], r[0]}));
}

// An output naming the library by any name would replace it with a page or a picture:
// refused, the library kept. merge into one of its inputs loses nothing (the input was
// read whole first), so it appends the library to itself.
TEST(QuizlibOutputs, AnOutputNamingTheLibraryIsRefusedAndTheLibraryKept) {
    const std::string folder = tests_support::makeFolder("output-is-library");
    writeLibrary(folder + "/a.qzl", {recordText(plainTask("Первая")), recordText(plainTask("2"))});
    // The hard link is a second name for the same file, and the symbolic link's target is read
    // from the folder it lies in. Neither can be told to be the library by comparing names.
    ASSERT_EQ(::link((folder + "/a.qzl").c_str(), (folder + "/hard.qzl").c_str()), 0);
    ASSERT_EQ(::symlink("a.qzl", (folder + "/soft.qzl").c_str()), 0);
    const std::string before = tests_support::readFile(folder + "/a.qzl");
    for (const std::string out : {"a.qzl", "./a.qzl", "hard.qzl", "soft.qzl"})
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"sheet", "a.qzl", out},
              {"export", "a.qzl", "--moodle-xml", out},
              {"export", "a.qzl", "--gift", out},
              {"show", "a.qzl", "0", out}}) {
            const tests_support::Outcome run = quizlib(folder, args);
            EXPECT_EQ(run.exitCode, 2) << args[0] << " " << out;
            // The message repeats the output as it was typed but names the library as the command
            // was given it.
            EXPECT_EQ(run.errors,
                      "quizlib: " + out + ": that is the library a.qzl; nothing written\n");
            // A changed library would spoil the runs that follow, so the test stops at the first
            // one.
            ASSERT_EQ(tests_support::readFile(folder + "/a.qzl"), before) << args[0] << " " << out;
        }
    // The output keeps its own two tasks and gets the input's two after them, which makes four.
    ASSERT_EQ(quizlib(folder, {"merge", "a.qzl", "soft.qzl"}).exitCode, 0);
    const std::vector<std::string> records = recordsOf(folder + "/a.qzl");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2], records[0]);
    EXPECT_EQ(records[3], records[1]);
}

// Each count says its noun in the singular for one and in the plural otherwise.
TEST(QuizlibMessages, OneOfAThingIsSaidInTheSingular) {
    const std::string folder = tests_support::makeFolder("singular");
    tests_support::writeFile(folder + "/q.gift", "Q {=a ~b}\n\nShort {=a}\n");
    writeLibrary(folder + "/planted.qzl", {recordText(plainTask("x")), recordText(plainTask("x"))});
    // The rows depend on their order, since they share lib.qzl: the import leaves one task in it,
    // the check and the export read that one, merging the library into itself makes two, and the
    // delete takes both.
    const struct {
        std::vector<std::string> args;
        std::string said;  // the output and the errors
    } cases[] = {
        {{"import", "q.gift", "lib.qzl"},
         "1 task added to lib.qzl, 1 in it now\n"
         "q.gift:3: a question of this kind cannot be a task: short answer\n"
         "quizlib: 1 question refused\n"},
        {{"check", "lib.qzl"}, "lib.qzl: 1 task, no problem found\n"},
        {{"check", "planted.qzl"},
         "planted.qzl: 1: byte for byte the same as task 0\nplanted.qzl: 1 problem in 1 of 2 "
         "tasks\n"},
        {{"export", "lib.qzl", "--gift", "out.txt"}, "1 task written to out.txt\n"},
        {{"merge", "lib.qzl", "lib.qzl"}, "1 task added to lib.qzl\n"},
        {{"delete", "lib.qzl", "0", "1"}, "2 tasks removed from lib.qzl, 0 left\n"},
    };
    for (const auto& [args, said] : cases) {
        // The two streams are joined with the output first, whichever was written first while the
        // command ran.
        const tests_support::Outcome run = quizlib(folder, args);
        EXPECT_EQ(run.output + run.errors, said) << args[0];
    }
}

}  // namespace
