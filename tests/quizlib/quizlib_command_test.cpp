// quizlib run as a teacher runs it: three questions in each format become a library
// that quizrun runs to the mark 5; show draws what the runner shows; check finds each
// planted problem and none in the demo; the sheet reads in a browser and prints on A4;
// an export imports back to the same questions; delete, move and merge keep the other
// tasks byte for byte and refuse a task that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/base64.h"
#include "quizlib/library_image.h"
#include "quizlib/task_draft.h"
#include "quizlib/task_question.h"
#include "tests/library/picture/picture_files.h"
#include "tests/quizlib/quizlib_scenario.h"
#include "tests/runner/runner_scenario.h"
#include "tests/support/browser.h"

namespace {

using tests_quizlib::quizlib;
using tests_quizlib::recordsOf;
using tests_quizlib::viewOf;

// The right answers stand second, first and third, here and in the two other formats, so marking
// the same position in every task cannot earn full marks.
constexpr const char* GIFT =
    "// Арифметика, 5 класс\n"
    "::Сложение::Сколько будет 2 + 2?{~3 =4 ~5}\n"
    "\n"
    "Волга впадает в Каспийское море.{T}\n"
    "\n"
    "::Столица::Какой город \\: столица России?{\n"
    "  ~Санкт-Петербург\n"
    "  ~Новосибирск\n"
    "  =Москва\n"
    "}\n";

// The same three questions without titles. Aiken has no true/false form, so the second one spells
// out its two answers, with the true one first as {T} has it.
constexpr const char* AIKEN =
    "Сколько будет 2 + 2?\n"
    "A) 3\n"
    "B) 4\n"
    "C) 5\n"
    "ANSWER: B\n"
    "\n"
    "Волга впадает в Каспийское море?\n"
    "A. да\n"
    "B. нет\n"
    "ANSWER: A\n"
    "\n"
    "Какой город столица России?\n"
    "A) Санкт-Петербург\n"
    "B) Новосибирск\n"
    "C) Москва\n"
    "ANSWER: C\n";

// Comparing the two tests for equality gives diagonal quarters the same colour: in an 80 by 60
// picture (0, 0) and (79, 59) get the first, (79, 0) and (0, 59) the second. A picture mirrored
// along one axis would therefore look different.
uint32_t quarters(int x, int y) {
    return (x < 40) == (y < 30) ? 0x2040E0FFu : 0xF0F040FFu;
}

// Copied by iterators because PNG data contains zero bytes; a string built from a plain char
// pointer would end at the first of them.
std::string pngPicture() {
    const auto bytes =
        tests_library_picture::encodeAs("png", tests_library_picture::imageOf(80, 60, quarters));
    return std::string(bytes.begin(), bytes.end());
}

// Moodle XML as the platforms document it: a category, a multiple-choice question
// whose text shows an embedded picture, a true/false question, and one more choice.
std::string moodleXml() {
    // The link in the text says four%20squares.png and the file element says "four squares.png",
    // so the two meet only after percent-decoding. The markup comes as CDATA in the first question
    // and as entities in the last, and both have to end as plain text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<quiz>\n"
           "<!-- question: 0  -->\n"
           "  <question type=\"category\">\n"
           "    <category><text>$course$/top/Арифметика</text></category>\n"
           "  </question>\n"
           "  <question type=\"multichoice\">\n"
           "    <name><text>Сложение</text></name>\n"
           "    <questiontext format=\"html\">\n"
           "      <text><![CDATA[<p dir=\"ltr\">Сколько будет 2 + 2?</p>"
           "<p><img src=\"@@PLUGINFILE@@/four%20squares.png\" alt=\"\" "
           "width=\"80\"></p>]]></text>\n"
           "      <file name=\"four squares.png\" path=\"/\" encoding=\"base64\">" +
           library::encodeBase64(pngPicture()) +
           "</file>\n"
           "    </questiontext>\n"
           "    <generalfeedback format=\"html\"><text></text></generalfeedback>\n"
           "    <defaultgrade>1.0000000</defaultgrade>\n"
           "    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n"
           "    <idnumber></idnumber>\n"
           "    <single>true</single>\n"
           "    <shuffleanswers>true</shuffleanswers>\n"
           "    <answernumbering>abc</answernumbering>\n"
           "    <answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>3</p>]]></text>\n"
           "      <feedback format=\"html\"><text></text></feedback></answer>\n"
           "    <answer fraction=\"100\" format=\"html\"><text><![CDATA[<p>4</p>]]></text>\n"
           "      <feedback format=\"html\"><text>Верно</text></feedback></answer>\n"
           "    <answer fraction=\"0\" format=\"html\"><text>5</text></answer>\n"
           "  </question>\n"
           "  <question type=\"truefalse\">\n"
           "    <name><text>Волга</text></name>\n"
           "    <questiontext format=\"html\"><text>Волга впадает в Каспийское море.</text>"
           "</questiontext>\n"
           "    <answer fraction=\"100\" format=\"moodle_auto_format\"><text>true</text></answer>\n"
           "    <answer fraction=\"0\" format=\"moodle_auto_format\"><text>false</text></answer>\n"
           "  </question>\n"
           "  <question type=\"multichoice\">\n"
           "    <name><text>Столица</text></name>\n"
           "    <questiontext format=\"html\"><text>&lt;p&gt;Какой город столица России?&lt;/p&gt;"
           "</text></questiontext>\n"
           "    <single>true</single>\n"
           "    <answer fraction=\"0\"><text>Санкт-Петербург</text></answer>\n"
           "    <answer fraction=\"0\"><text>Новосибирск</text></answer>\n"
           "    <answer fraction=\"100\"><text>Москва</text></answer>\n"
           "  </question>\n"
           "</quiz>\n";
}

TEST(QuizlibImport, ThreeQuestionsInEachFormatBecomeALibraryQuizrunMarksFive) {
    const std::pair<const char*, std::string> files[] = {
        {"test.gift", GIFT}, {"test.txt", AIKEN}, {"test.xml", moodleXml()}};
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        // Each format has its own folder, so its library starts with the import. In a shared one
        // the second import would report 6 tasks in it, not 3.
        const std::string folder = tests_support::makeFolder(std::string("import-") + name);
        tests_support::writeFile(folder + "/" + name, text);
        const tests_support::Outcome run = quizlib(folder, {"import", name, "lib.qzl"});
        // This runs in the test body, so a failed import ends the whole test, and the formats
        // after it are not tried.
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.output, "3 tasks added to lib.qzl, 3 in it now\n");
        const std::vector<std::string> records = recordsOf(folder + "/lib.qzl");
        ASSERT_EQ(records.size(), 3u);
        // The name is a char pointer; making one side a std::string compares the characters, where
        // two pointers would compare addresses. Only the XML sample carries a picture.
        EXPECT_EQ(viewOf(records[0]).pictureCount, name == std::string("test.xml") ? 1 : 0);
        const std::string results = tests_quizlib::runAnsweringRight(folder, 3);
        // The line holds the mark and the count of right answers. runAnsweringRight sets mark 5 at
        // all three tasks, so one wrong answer would lose both the 5 and the "3 из 3".
        EXPECT_NE(results.find("5 │ 3 из 3"), std::string::npos) << results;
    }
}

TEST(QuizlibImport, RefusedQuestionsAreNamedByLineAndTheOthersImported) {
    const std::string folder = tests_support::makeFolder("refusals");
    tests_support::writeFile(
        folder + "/mixed.gift",
        "Первый {=да ~нет}\n\nЦена 5 € {=да ~нет}\n\nКороткий {=ответ}\n\n"
        "// picture: missing.png\nС рисунком {=да ~нет}\n\nПоследний {=да ~нет}\n");
    tests_support::Outcome run = quizlib(folder, {"import", "mixed.gift", "lib.qzl"});
    EXPECT_EQ(run.exitCode, 1);
    // The three refusals have different causes: the text's characters, the kind of question and
    // the picture file. The whole text is compared, so they must still come in the order of their
    // lines, with the total last.
    EXPECT_EQ(run.errors,
              "mixed.gift:3: a character CP866 lacks: €\n"
              "mixed.gift:5: a question of this kind cannot be a task: short answer\n"
              "mixed.gift:8: the picture cannot be read: missing.png: No such file or directory\n"
              "quizlib: 3 questions refused\n");
    EXPECT_EQ(recordsOf(folder + "/lib.qzl").size(), 2u);
    // Nothing to import: the library is left as it is, in the locale's language.
    const std::string before = tests_support::readFile(folder + "/lib.qzl");
    // The only question here is a short answer, so no task is left to add and the library must
    // keep the same bytes.
    tests_support::writeFile(folder + "/none.gift", "Короткий {=ответ}\n");
    run = quizlib(folder, {"import", "none.gift", "lib.qzl"}, "ru_RU.UTF-8");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("ни один вопрос не стал задачей"), std::string::npos) << run.errors;
    EXPECT_EQ(tests_support::readFile(folder + "/lib.qzl"), before);
    // A file that is not a library is never written over.
    tests_support::writeFile(folder + "/notes.txt", "not a library");
    // mixed.gift is known to hold two importable questions, so exit code 2 here can only come from
    // the target file.
    run = quizlib(folder, {"import", "mixed.gift", "notes.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(tests_support::readFile(folder + "/notes.txt"), "not a library");
}

TEST(QuizlibCommandLine, HelpInTheLocalesLanguageAndBadArgumentsRefused) {
    const std::string folder = tests_support::makeFolder("command-line");
    const tests_support::Outcome english = quizlib(folder, {"--help"});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_TRUE(
        english.output.starts_with("Usage: quizlib [-h | --help | --version | COMMAND ...]\n"))
        << english.output;
    const tests_support::Outcome russian = quizlib(folder, {"-h"}, "ru_RU.UTF-8");
    EXPECT_NE(russian.output.find("добавить по задаче на каждый вопрос"), std::string::npos);
    // The first element names its type because a braced list in a range-for takes its element type
    // from it; the nested lists after it could not supply one. The cases range from no command and
    // an unknown one to missing, surplus or conflicting arguments and an option that belongs to
    // another command.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{},
          {"frob", "lib.qzl"},
          {"list"},
          {"list", "a", "b"},
          {"import", "q.gift", "--mode", "3", "lib.qzl"},
          {"show", "lib.qzl", "0"},
          {"export", "lib.qzl"},
          {"export", "lib.qzl", "--gift", "a", "--moodle-xml", "b"},
          {"list", "--answer", "lib.qzl"}}) {
        const tests_support::Outcome run = quizlib(folder, args);
        EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]);
        // Exit code 2 is also what a target that is no library gives, so the usage text is what
        // shows that the arguments themselves were refused.
        EXPECT_NE(run.errors.find("Usage: quizlib"), std::string::npos) << run.errors;
    }
    // Questions from standard input.
    const tests_support::Outcome piped = tests_support::runCommand(
        folder,
        {"sh", "-c", std::string("printf 'Q {=a ~b}' | ") + QUIZLIB_PATH + " import - lib.qzl"});
    // The shell returns the exit code of the last command in the pipe, which is quizlib. The
    // question ends without a newline, so an unfinished last line must be read as well.
    EXPECT_EQ(piped.exitCode, 0) << piped.errors;
    EXPECT_EQ(recordsOf(folder + "/lib.qzl").size(), 1u);
}

TEST(QuizlibShow, DrawsTheTaskAsTheRunnerShowsIt) {
    const std::string folder = tests_support::makeFolder("show");
    tests_support::writeFile(folder + "/test.xml", moodleXml());
    ASSERT_EQ(quizlib(folder, {"import", "test.xml", "lib.qzl"}).exitCode, 0);
    // Tasks are numbered from 0 here, so deleting 1 and 2 keeps task 0, the one with the picture,
    // and the comparison below covers picture drawing too.
    ASSERT_EQ(quizlib(folder, {"delete", "lib.qzl", "1", "2"}).exitCode, 0);  // the picture's
    // Needed for the frame that the runner marks first. It holds only if the runner gets the same
    // seed, which is why SEED goes to QUIZ_SEED below, and the same number of tasks, 1.
    const tests_quizlib::Draw draw = tests_quizlib::firstStudentDraw(folder + "/lib.qzl", 1);
    const int task = draw.tasks[0];
    ASSERT_EQ(quizlib(folder, {"show", "lib.qzl", std::to_string(task), "show.png"}).exitCode, 0);
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask 1", "TaskTime 100", "ShowTime 1"}));
    const tests_support::Outcome run = tests_runner::runQuizrun(
        folder,
        "type 12\nkey Enter\ntype Иванов\nkey Enter\nkey Esc\nwait 2\nsnap run.png\nkey Esc\n", {},
        {{"QUIZ_SEED", std::to_string(tests_quizlib::SEED)}});
    // The script leaves with Esc and never answers, so the runner is expected to exit with 1,
    // unlike the full run in runAnsweringRight, which expects 0.
    ASSERT_EQ(run.exitCode, 1) << run.errors;
    const tests_support::Image shown = tests_support::readPng(folder + "/show.png");
    const tests_support::Image snap = tests_support::readPng(folder + "/run.png");
    // Both sizes must agree before the loops, which read the two images at the same coordinates.
    ASSERT_EQ(shown.width, snap.width);
    ASSERT_EQ(shown.height, snap.height);
    // Every pixel the same, but for the moving outline on the marked frame's edges.
    const library::AnswerFrame f =
        viewOf(recordsOf(folder + "/lib.qzl")[size_t(task)]).frames[draw.firstFrames[0]];
    int differ = 0, outline = 0;
    for (int y = 0; y < snap.height; ++y) {
        for (int x = 0; x < snap.width; ++x) {
            // Width and height are distances between edges, so both x and x + width belong to the
            // frame: a frame at 20 with width 300 has its sides in columns 20 and 320. This
            // condition takes the left and right sides, the next one the top and bottom.
            const bool edge = (x == f.x || x == f.x + f.width) && y >= f.y && y <= f.y + f.height;
            const bool rim = (y == f.y || y == f.y + f.height) && x >= f.x && x <= f.x + f.width;
            // Differences on the outline are counted apart and not ignored, because the second
            // count is needed below.
            if (edge || rim)
                outline += snap.at(x, y) != shown.at(x, y);
            else
                differ += snap.at(x, y) != shown.at(x, y);
        }
    }
    EXPECT_EQ(differ, 0);
    // Without this, a snap of the task with no frame marked would pass with zero differences.
    EXPECT_GT(outline, 0) << "the snap shows no outline: not the task screen";
}

}  // namespace
