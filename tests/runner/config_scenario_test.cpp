// Start-up of quizrun: where the configuration is found, every key's warning, bound
// and default, and the checks of the library, as the console shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/runner/runner_scenario.h"

namespace {

using tests_runner::crlfText;
using tests_runner::runQuizrun;

// startText cuts after the first occurrence of this text. If the banner's ending changes without
// it, the whole output is compared and the exact start-up checks fail.
constexpr const char* BANNER_END = "1992-2026\r\n";
// Expected after the errors about a configuration or library that cannot be used, but not after
// the one about memory for the choice table.
const std::string HELP =
    "\r\nКраткая справка:\r\n\r\n"
    "Для запуска \"Квизион\" должен найти в текущей директории файл конфигурации:\r\n"
    "QUIZCONF, содержащий значения переменных в виде строк ASCII, например:\r\n\r\n"
    "\tLibName\t\tC:\\QUIZ\\QUIZ_LIB.QZL\r\n\r\n"
    "что в данном случае определяет путь к используемой библиотеке задач, вопросы\r\n"
    "из которой и будут предлагаться. Библиотеку можно создать при помощи редактора\r\n"
    "QUIZSMTH.EXE\r\n";

// The explanation is the same phrase that invalid() takes for the key, so a changed wording has to
// be changed in both kinds of expectation.
std::string missing(const std::string& file, const std::string& key,
                    const std::string& explanation) {
    return "\t#\t#\t#\t#\t#\tВнимание!\r\nB файле конфигурации " + file +
           " отсутствует параметр \"" + key + "\" \r\n(" + explanation + ")\r\n";
}

// Follows either missing() or invalid(), since a default is announced the same way whether the key
// was absent or its value refused.
std::string accepted(const std::string& key, int value) {
    return "Принимаем значение параметра \"" + key + "\" равным " + std::to_string(value) + "\r\n";
}

// The number is what the runner read, not the text of the line: "ManyTaskX 2" and "ManyTask = 5"
// are both reported as 0.
std::string invalid(long number, const std::string& key, const std::string& explanation) {
    return "Недействительное число " + std::to_string(number) + " в параметре \"" + key +
           "\" \r\n(" + explanation + ")\r\n";
}

// What follows the banner: the console up to the first prompt.
std::string startText(const tests_support::Outcome& run) {
    size_t at = run.output.find(BANNER_END);
    return at == std::string::npos ? run.output : run.output.substr(at + std::strlen(BANNER_END));
}

// Each test starts with a folder of its own holding a library of ten plain tasks. Expectations
// such as "ManyTask 20 is too many" and the default of 10 rest on that count.
class ConfigTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(10));
    }
    // Replaces an earlier file of the same name, which lets a test loop over configurations in one
    // folder.
    void writeConfig(const std::vector<std::string>& lines, const std::string& name = "QUIZCONF") {
        tests_support::writeFile(folder + "/" + name, crlfText(lines));
    }
    // Not constant for a reason: NamesAreTakenWholeUpToTheLongestDosPath points it at a new folder
    // for each case, and writeConfig follows.
    std::string folder;
};

// Start-up has succeeded once this is printed. A start text equal to it alone means that no key
// drew a warning.
const std::string PROMPT = "\r\nПожалуйста, введите Ваш личный номер :\r\n";

// With ten tasks the default marks are 6, 7 and 9, and the three times default to 32400 seconds,
// which is nine hours. Persons has no default line after its warning, and Output names a file
// instead of a number.
TEST_F(ConfigTest, OnlyLibnameGivesEveryWarningAndDefault) {
    writeConfig({"Libname lib.qzl"});
    tests_support::Outcome run = runQuizrun(folder, "key Esc\n");
    EXPECT_EQ(run.exitCode, 0);
    std::string expected =
        missing("QUIZCONF", "ManyTask", "количество задач за сеанс") + accepted("ManyTask", 10) +
        missing("QUIZCONF", "Mark3", "определяющем уровень отметки \"3\"") + accepted("Mark3", 6) +
        missing("QUIZCONF", "Mark4", "определяющем уровень отметки \"4\"") + accepted("Mark4", 7) +
        missing("QUIZCONF", "Mark5", "определяющем уровень отметки \"5\"") + accepted("Mark5", 9) +
        missing("QUIZCONF", "TotalTime", "время на решение всех задач") +
        accepted("TotalTime", 32400) +
        missing("QUIZCONF", "TaskTime", "время решения каждой задачи") +
        accepted("TaskTime", 32400) +
        missing("QUIZCONF", "ShowTime", "начало отсчета оставшегося времени") +
        accepted("ShowTime", 32400) + missing("QUIZCONF", "Persons", "файл-список опрашиваемых") +
        missing("QUIZCONF", "Output", "имя файла или устройства для вывода результатов") +
        "По умолчанию: вывод в файл quizer.res\r\n" +
        missing("QUIZCONF", "Show-Yes", "показ сообщения о правильности") +
        accepted("Show-Yes", 2) + PROMPT;
    // The whole text is compared, so the order of the warnings is checked too, and an additional
    // line fails the test.
    EXPECT_EQ(startText(run), expected);
}

// Sets each key within its bounds, so that start-up prints nothing before the prompt. ManyTask 10
// is accepted only with a library of at least ten usable tasks, such as the one SetUp makes.
const std::vector<std::string> FULL_CONFIG = {
    "Libname lib.qzl", "ManyTask 10", "Mark3 6",
    "Mark4 7",         "Mark5 9",     "TotalTime 300",
    "TaskTime 30",     "ShowTime 10", "Persons roster.nam",
    "Output out.res",  "Show-Yes 1"};

TEST_F(ConfigTest, FoundHereInTheProgramsFolderAndByArgument) {
    // The program's own folder: a copy of quizrun with its configuration beside it.
    std::string bin = folder + "/bin";
    // The configurations go into bin and the library copy into work, the current folder of the
    // run. The test therefore also shows that a relative Libname is looked up from the current
    // folder, even when the configuration was found beside the program.
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(QUIZRUN_PATH, bin + "/quizrun");
    std::filesystem::permissions(bin + "/quizrun", std::filesystem::perms::owner_all);
    tests_support::writeFile(bin + "/QUIZCONF", crlfText(FULL_CONFIG));
    tests_support::writeFile(bin + "/other.cfg", crlfText(FULL_CONFIG));
    std::string work = folder + "/work";
    std::filesystem::create_directories(work);
    std::filesystem::copy_file(folder + "/lib.qzl", work + "/lib.qzl");
    // The empty list makes the runner look for QUIZCONF by itself; the second passes a name that
    // exists beside the program but not in work.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"other.cfg"}}) {
        // The copy is started by its own path, since the folder searched is the one the running
        // program lies in.
        tests_support::Outcome run =
            tests_support::run({bin + "/quizrun", work, "key Esc\n", args, {}});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(startText(run), PROMPT);
    }
    writeConfig(FULL_CONFIG, "here.cfg");
    tests_support::Outcome here = runQuizrun(folder, "key Esc\n", {"here.cfg"});
    EXPECT_EQ(startText(here), PROMPT);
    tests_support::Outcome none = runQuizrun(folder, "", {"absent.cfg"});
    EXPECT_EQ(none.exitCode, 10);
    EXPECT_EQ(startText(none), "Нет файла конфигурации: absent.cfg\r\n" + HELP);
    // One that is there but cannot be read is said as what it is.
    std::filesystem::create_directory(folder + "/folder.cfg");
    // A folder exists under that name but cannot be read as a file, so the message has to differ
    // from the one for an absent file, though the exit code is the same.
    tests_support::Outcome unreadable = runQuizrun(folder, "", {"folder.cfg"});
    EXPECT_EQ(unreadable.exitCode, 10);
    EXPECT_EQ(startText(unreadable),
              "Не удаётся открыть файл конфигурации folder.cfg: доступ запрещён (или это "
              "папка)\r\n" +
                  HELP);
}

struct KeyCase {
    const char* what;
    std::vector<std::string> config;  // after the Libname line
    std::string expected;             // a part of the start-up text
};

// A case writes only the keys it is about. The others draw their own warnings around the expected
// part, which is why it is searched for and not compared with the whole text.
TEST_F(ConfigTest, KeysAreMatchedBoundedAndDefaulted) {
    // A refused value is reported, then explained where a bound was broken, then replaced. Four
    // tasks cannot give five right answers, so Mark4 5 becomes 3. In the last case TotalTime 100
    // must win over the later 200: TaskTime 150 is above 100 and is refused, whereas under 200 it
    // would pass and the expected message would be absent. The second line is in lower case to
    // show that a matching key does not replace the first.
    const KeyCase cases[] = {
        {"too many tasks",
         {"ManyTask 20"},
         invalid(20, "ManyTask", "количество задач за сеанс") +
             "Число задач в библиотеке меньше требуемого !\r\n" + accepted("ManyTask", 10)},
        {"a letter after the key",
         {"ManyTaskX 2"},
         invalid(0, "ManyTask", "количество задач за сеанс") + accepted("ManyTask", 10)},
        {"an equals sign",
         {"ManyTask = 5"},
         invalid(0, "ManyTask", "количество задач за сеанс") + accepted("ManyTask", 10)},
        {"a negative number",
         {"TotalTime -5"},
         invalid(-5, "TotalTime", "время на решение всех задач") + accepted("TotalTime", 32400)},
        {"a task longer than the whole",
         {"TotalTime 300", "TaskTime 500"},
         invalid(500, "TaskTime", "время решения каждой задачи") +
             "На одну задачу отведено времени больше чем на все задание!\r\n" +
             accepted("TaskTime", 300)},
        {"nine hours at most",
         {"ShowTime 40000"},
         invalid(40000, "ShowTime", "начало отсчета оставшегося времени") +
             "Переполнение счетчика времени (9 часов) !\r\n" + accepted("ShowTime", 32400)},
        {"Show-Yes takes two values",
         {"Show-Yes 3"},
         invalid(3, "Show-Yes", "показ сообщения о правильности") +
             "Параметр Show-Yes может принимать лишь 2 значения:\r\n\t1 - выключить сообщение\r\n"
             "\t2 - включить\r\n" +
             accepted("Show-Yes", 2)},
        {"a mark beyond the tasks",
         {"ManyTask 4", "Mark4 5"},
         invalid(5, "Mark4", "определяющем уровень отметки \"4\"") +
             "Даже решив все задачи нельзя получить отметку \"4\"\r\n" + accepted("Mark4", 3)},
        {"a blank before the digit",
         {"Mark 3 2"},
         missing("QUIZCONF", "Mark3", "определяющем уровень отметки \"3\"")},
        {"one task still needs one right answer",
         {"ManyTask 1"},
         accepted("Mark3", 1) + missing("QUIZCONF", "Mark4", "определяющем уровень отметки \"4\"") +
             accepted("Mark4", 1)},
        {"the first of two lines",
         {"TotalTime 100", "totaltime 200", "TaskTime 150"},
         invalid(150, "TaskTime", "время решения каждой задачи")},
    };
    for (const KeyCase& c : cases) {
        std::vector<std::string> config = {"Libname lib.qzl"};
        config.insert(config.end(), c.config.begin(), c.config.end());
        writeConfig(config);
        tests_support::Outcome run = runQuizrun(folder, "key Esc\n");
        // A bad value in one of these keys never ends the run; the runner goes on with a default.
        EXPECT_EQ(run.exitCode, 0) << c.what;
        EXPECT_NE(startText(run).find(c.expected), std::string::npos) << c.what << "\n"
                                                                      << startText(run);
    }
}

// FULL_CONFIG draws no warnings, so the memory message must be the entire start text, with neither
// the help nor the prompt after it.
TEST_F(ConfigTest, NoMemoryForTheChoiceTableEndsStartUp) {
    writeConfig(FULL_CONFIG);
    tests_support::Outcome run = runQuizrun(folder, "key Esc\n", {}, {{"QUIZ_MEMORY", "16"}});
    EXPECT_EQ(run.exitCode, 10);
    EXPECT_EQ(startText(run), "Недостаточно памяти для таблицы выбора задач (10 задач)\r\n");
}

TEST_F(ConfigTest, FileShapesDecideWhatIsRead) {
    struct ShapeCase {
        const char* what;
        std::string bytes;
        bool libnameFound;
    };
    // The bytes are written as they stand, not through crlfText, because the line ends are what is
    // tested. In the Ctrl-Z case the escape \x1A ends before the L of Libname, which is not a
    // hexadecimal digit. Eighty dashes put the key at column 81, where it must still count as part
    // of the same line.
    const ShapeCase cases[] = {
        {"lower-case key", "libname lib.qzl\r\n", true},
        {"a blank before the key", " Libname lib.qzl\r\n", false},
        {"no line end after the last line", "Persons x\r\nLIBNAME lib.qzl", true},
        {"text after a Ctrl-Z", "Persons x\r\n\x1ALibname lib.qzl\r\n", false},
        {"bare LF ends a line", "Persons x\nLibname lib.qzl\n", true},
        {"bare CR ends a line", "Persons x\rLibname lib.qzl\r", true},
        {"the key at the 81st column of a line", std::string(80, '-') + "Libname lib.qzl\r\n",
         false},
        {"the value after many tabs", "Libname" + std::string(300, '\t') + "lib.qzl\r\n", true},
    };
    const std::string warning = missing("QUIZCONF", "Libname", "путь к файлу библиотеки задач");
    for (const ShapeCase& c : cases) {
        tests_support::writeFile(folder + "/QUIZCONF", c.bytes);
        tests_support::Outcome run = runQuizrun(folder, "key Esc\n");
        // Only the Libname warning is looked at. The exit code is left out, because a run without
        // a Libname ends with an error while the others go on.
        EXPECT_EQ(run.output.find(warning) == std::string::npos, c.libnameFound) << c.what << "\n"
                                                                                 << run.output;
    }
}

TEST_F(ConfigTest, LongLinesAreReadWhole) {
    // A comment whose 81st column starts with a key sets nothing.
    tests_runner::makeLibrary(folder + "/lib.qzl", {tests_runner::TaskSpec{}});
    // The comment's text is 23 characters long and 57 blanks follow, so Output starts at column
    // 81. The line stands before the real Output because the first of two lines wins: if long
    // lines were split at 80 columns, hijack.res would be the file written.
    writeConfig({"Libname lib.qzl", "ManyTask 1",
                 "; where the results go:" + std::string(57, ' ') + "Output hijack.res",
                 "Output out.res", "Show-Yes 1"});
    tests_support::Outcome run = runQuizrun(
        folder, "type 5\nkey Enter\ntype Орлова\nkey Enter\nkey Esc\nwait 2\nkey Enter\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(tests_support::fileExists(folder + "/out.res"));
    EXPECT_FALSE(tests_support::fileExists(folder + "/hijack.res"));
}

// A path of length bytes that names o<suffix> or oo<suffix> in the current folder.
std::string pathOfLength(size_t length, const std::string& suffix) {
    // Adds "./" while at least one "o" and the suffix still fit after it. For ".qzl" and 4095 the
    // prefix grows to 4090 bytes and one "o" remains; for 4096 it is again 4090 and "oo" remains.
    // The length must not be below the suffix's, or the unsigned subtraction wraps around.
    std::string path;
    while (path.size() + 2 + suffix.size() + 1 <= length) path += "./";
    return path + std::string(length - path.size() - suffix.size(), 'o') + suffix;
}

// The files of a folder but the run's own (its script, standard output and error).
std::set<std::string> filesIn(const std::string& folder) {
    // Subfolders are not entered, but their names are listed. A set makes the comparison
    // independent of the directory's order, which the standard leaves unspecified.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string()[0] != '.') names.insert(entry.path().filename());
    return names;
}

TEST_F(ConfigTest, NamesAreTakenWholeUpToTheLongestDosPath) {
    constexpr size_t LIMIT = 4095;  // the host's longest path
    const std::string student =
        "type 5\nkey Enter\ntype Орлова\nkey Enter\nkey Enter\nwait 2\nkey Enter\nkey Esc\n";
    // The numbers are written out in the text, so they have to change together with LIMIT: 4095 is
    // the limit and 4096 the length of the refused value.
    auto tooLong = [](const std::string& key, const std::string& explanation) {
        return "Значение параметра \"" + key + "\" длиннее 4095 символов (4096) \r\n(" +
               explanation + ")\r\n";
    };
    // One key gets a value of the given length while the other lines stay short, so a difference
    // in the files written comes from that key.
    struct NameCase {
        const char* key;
        const char* suffix;
        size_t length;
        int exitCode;
        std::string report;             // what start-up says of the value, or "" for nothing
        std::set<std::string> written;  // the files the run leaves beside the given ones
        const char* roster;             // the file the new student's line goes to
    };
    // One byte over the limit ends the run only for Libname, which has no default. Persons falls
    // back to students.nam and Output to quizer.res, and the session is then played to its end.
    const NameCase cases[] = {
        {"Libname", ".qzl", LIMIT, 0, "", {"roster.nam", "out.res"}, "roster.nam"},
        {"Libname",
         ".qzl",
         LIMIT + 1,
         10,
         tooLong("Libname", "путь к файлу библиотеки задач") + HELP,
         {},
         nullptr},
        {"Persons", ".nam", LIMIT, 0, "", {"o.nam", "out.res"}, "o.nam"},
        {"Persons",
         ".nam",
         LIMIT + 1,
         0,
         tooLong("Persons", "файл-список опрашиваемых") + "По умолчанию: без файла-списка\r\n",
         {"students.nam", "out.res"},
         "students.nam"},
        {"Output", ".res", LIMIT, 0, "", {"roster.nam", "o.res"}, "roster.nam"},
        {"Output",
         ".res",
         LIMIT + 1,
         0,
         tooLong("Output", "имя файла или устройства для вывода результатов") +
             "По умолчанию: вывод в файл quizer.res\r\n",
         {"roster.nam", "quizer.res"},
         "roster.nam"},
    };
    for (const NameCase& c : cases) {
        const std::string where = c.key + std::to_string(c.length);
        // A folder for each case keeps the files of an earlier run out of the exact list compared
        // below. The library SetUp made lies in the old folder, so another is made here.
        folder = tests_support::makeFolder(where);
        tests_runner::makeLibrary(folder + "/lib.qzl", {tests_runner::TaskSpec{}});
        std::vector<std::string> config = {"Libname lib.qzl", "ManyTask 1", "Persons roster.nam",
                                           "Output out.res", "Show-Yes 1"};
        const std::string value = pathOfLength(c.length, c.suffix);
        // Only the line that starts with the key is replaced. The brackets are needed: c.key is a
        // plain char pointer, and " " + value has to become a string before it can be joined to
        // it.
        for (std::string& line : config)
            if (line.rfind(c.key, 0) == 0) line = c.key + (" " + value);
        writeConfig(config);
        std::set<std::string> expected = {"QUIZCONF", "lib.qzl"};
        // The long path resolves to o.qzl or oo.qzl in the current folder. The copy is made for
        // the refused length as well, so that the run fails because of the length and not because
        // the file is absent.
        if (std::string(c.key) == "Libname") {  // the library, by a short name of its own
            const std::string name = value.substr(value.rfind('/') + 1);
            std::filesystem::copy_file(folder + "/lib.qzl", folder + "/" + name);
            expected.insert(name);
        }
        expected.insert(c.written.begin(), c.written.end());
        tests_support::Outcome run = runQuizrun(folder, c.exitCode == 0 ? student : "");
        EXPECT_EQ(run.exitCode, c.exitCode) << where << "\n" << run.output;
        // Where no report is expected, the search is for a word that each tooLong text contains.
        // Finding it then fails the case, as does not finding a report that was expected.
        const size_t report = startText(run).find(c.report.empty() ? "длиннее" : c.report);
        EXPECT_EQ(report == std::string::npos, c.report.empty()) << where << startText(run);
        EXPECT_EQ(filesIn(folder), expected) << where;
        // The student's number is right-aligned in five columns, which puts four blanks before the
        // 5. A case without a roster compares two empty strings and passes.
        const std::string roster = c.roster ? tests_runner::readCp866(folder + "/" + c.roster) : "";
        EXPECT_EQ(roster, c.roster ? "    5.\tОрлова\r\n\x1A" : "") << where;
    }
}

TEST_F(ConfigTest, LibraryChecks) {
    std::filesystem::create_directory(folder + "/folder.qzl");
    // The length 8 is given because the text holds zero bytes; built from the pointer alone, the
    // string would end after its first byte.
    tests_support::writeFile(folder + "/notlib.qzl",
                             std::string("\x01\x00\x00\x00\x04\x00\x00\x00", 8));
    // A task without answer frames cannot be shown. One usable task among three leaves mixed.qzl
    // working, while empty.qzl has none left and ends start-up.
    tests_runner::TaskSpec noFrames;
    noFrames.frames.clear();
    tests_runner::makeLibrary(folder + "/mixed.qzl",
                              {noFrames, tests_runner::TaskSpec{}, noFrames});
    tests_runner::makeLibrary(folder + "/empty.qzl", {noFrames});
    // A frame of no width or height is a line or a point; one past the screen is refused,
    // and so is a correct frame that is not one of the task's.
    tests_runner::TaskSpec point, offScreen, pastTheFrames, negativeFrame;
    // In offScreen, 600 + 100 = 700 lies past the 640 columns of the screen. Of the four tasks in
    // frames.qzl only point is usable, which gives the count of 3 refused and makes ManyTask 3 too
    // large.
    point.frames = {{0, 0, 10, 10}, {0, 30, 20, 10}};
    offScreen.frames = {{100, 20, 600, 10}};
    pastTheFrames.correct = 2;
    negativeFrame.correct = -1;
    tests_runner::makeLibrary(folder + "/frames.qzl",
                              {point, offScreen, pastTheFrames, negativeFrame});
    struct LibraryCase {
        const char* libname;
        int exitCode;
        std::string expected;
    };
    const LibraryCase cases[] = {
        {"absent.qzl", 10, "Не найден файл библиотеки : absent.qzl\r\n" + HELP},
        {"folder.qzl", 10,
         "Не удаётся открыть файл библиотеки folder.qzl: доступ запрещён (или это папка)\r\n" +
             HELP},
        {"notlib.qzl", 10,
         "Указанный в QUIZCONF файл \"notlib.qzl\"\r\nне соответствует формату библиотеки\r\n" +
             HELP},
        {"empty.qzl", 10,
         "В библиотеке empty.qzl задач, которые нельзя показать: 1\r\nОни не будут предлагаться\r\n"
         "Библиотека empty.qzl не содержит задач\r\n" +
             HELP},
        {"frames.qzl", 0,
         "В библиотеке frames.qzl задач, которые нельзя показать: 3\r\nОни не будут "
         "предлагаться\r\n" +
             invalid(3, "ManyTask", "количество задач за сеанс")},
        {"mixed.qzl", 0,
         "В библиотеке mixed.qzl задач, которые нельзя показать: 2\r\nОни не будут "
         "предлагаться\r\n" +
             invalid(3, "ManyTask", "количество задач за сеанс") +
             "Число задач в библиотеке меньше требуемого !\r\n" + accepted("ManyTask", 1)},
    };
    // The runner tests the first byte of the format word only.
    std::string oddWord = tests_support::readFile(folder + "/lib.qzl");
    oddWord[1] = 0x5A;
    tests_support::writeFile(folder + "/oddword.qzl", oddWord);
    writeConfig({"Libname oddword.qzl", "ManyTask 3"});
    EXPECT_EQ(runQuizrun(folder, "key Esc\n").exitCode, 0);
    for (const LibraryCase& c : cases) {
        writeConfig({std::string("Libname ") + c.libname, "ManyTask 3"});
        tests_support::Outcome run = runQuizrun(folder, "key Esc\n");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.libname;
        // Only the beginning is compared, because the runs that go on print warnings for the keys
        // this configuration leaves out.
        EXPECT_EQ(startText(run).substr(0, c.expected.size()), c.expected) << c.libname;
    }
    // Without a Libname nothing is said about the other absent keys: the text must be that one
    // warning and the help.
    writeConfig({"Persons x"});
    tests_support::Outcome noLibname = runQuizrun(folder, "");
    EXPECT_EQ(noLibname.exitCode, 10);
    EXPECT_EQ(startText(noLibname),
              missing("QUIZCONF", "Libname", "путь к файлу библиотеки задач") + HELP);
}

}  // namespace
