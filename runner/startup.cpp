/*
 * Takes the program from its first screen to the loop over students. runnerMain opens the
 * configuration and the library, allocates the choice table, registers graphics and seeds the
 * generator, in that order, since each step uses what the one before left in run. A failure is
 * said twice, in Russian on the console and through sayInEnglish in the startup report; the report
 * is sent to standard error before the run ends. Once graphics are registered the report is
 * dropped.
 */
#include "runner/startup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/failure_report.h"
#include "platform/dos/files.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/console_screen.h"
#include "runner/open_failure.h"
#include "runner/startup_report.h"
#include "runner/student_loop.h"
#include "runner/task_library.h"

namespace runner {

namespace {

// The exit code for a configuration, library or choice table that cannot be had.
constexpr int EXIT_BAD_SETUP = 10;
constexpr int EXIT_NO_GRAPHICS = 1;

void printBanner() {
    platform::dos::printConsoleText(
        "%s\n", "QUIZRUN - тестирование в классе. Квизион (c) его разработчики, 1992-2026"_cp866);
}

void printHelp() {
    platform::dos::printConsoleText(
        "%s\n",
        "\nКраткая справка:\n\n"
        "Для запуска \"Квизион\" должен найти в текущей директории файл конфигурации:\n"
        "QUIZCONF, содержащий значения переменных в виде строк ASCII, например:\n\n"
        "\tLibName\t\tC:\\QUIZ\\QUIZ_LIB.QZL\n\n"
        "что в данном случае определяет путь к используемой библиотеке задач, вопросы\n"
        "из которой и будут предлагаться. Библиотеку можно создать при помощи редактора\n"
        "QUIZSMTH.EXE"_cp866);
}

// The configuration in the first of its places that has it; -1 when in none, or when
// the first that has it cannot be opened.
int openConfigFile(const char* name) {
    // Only a missing file moves the search to the next place. One that exists but cannot be opened
    // ends it, so that another configuration is not used silently in its stead, and the caller can
    // still ask openFailure for the reason.
    for (const std::string& place : configPlaces(name)) {
        int file = platform::dos::open(place.c_str(), platform::dos::OPEN_READ);
        if (file >= 0 || !platform::dos::lastErrorIsMissing()) return file;
    }
    return -1;
}

// Begins a report of its own, so a failure here sends only the graphics message and not earlier
// remarks that did not stop start-up.
void registerGraphics(StartupReport& report) {
    startStartupReport(report);
    int driver = platform::gfx::registerDriver();
    if (driver < 0) {
        const char* why = platform::gfx::errorMessage(driver);
        platform::dos::printConsoleText("Graphics error: %s\n", why);
        sayInEnglish(report, "Graphics error: %s", why);
        sendStartupReport(report);
        platform::dos::printConsoleText("Press any key to halt:");
        platform::dos::exitShowingConsole(EXIT_NO_GRAPHICS);
    }
    dropStartupReport(report);
}

}  // namespace

int openConfigAndLibrary(Runner& run, int argc, char** argv) {
    const char* name = argc > 1 ? argv[1] : DEFAULT_CONFIG_NAME;
    int file = openConfigFile(name);
    if (file < 0) {
        // A reason means the file is there but would not open; null means it was found in none of
        // the places.
        if (const char* why = openFailure()) {
            platform::dos::printConsoleText("Не удаётся открыть файл конфигурации %s: %s\n"_cp866,
                                            name, why);
            sayInEnglish(run.report, "Cannot open the configuration file %s: %s", name,
                         openFailureInEnglish());
        } else {
            platform::dos::printConsoleText("Нет файла конфигурации: %s\n"_cp866, name);
            sayInEnglish(run.report, "No configuration file: %s", name);
        }
        return -1;
    }
    // The handle stays open until readConfigSettings is done, as findConfigText and it both read
    // through run.configFile.
    run.configFile = {file, name};
    const TextValue libName = findConfigText(run.configFile, "Libname", run.config.libName,
                                             "\n(путь к файлу библиотеки задач"_cp866);
    if (libName == TextValue::MISSING)
        sayInEnglish(run.report,
                     "The configuration file %s has no \"Libname\" (the task library's path)",
                     name);
    if (libName == TextValue::TOO_LONG)
        sayInEnglish(run.report, "The \"Libname\" of %s is longer than %d characters", name,
                     CONFIG_TEXT_MAX);
    // Both failures reported above end here, before an unusable path reaches openTaskLibrary.
    if (libName != TextValue::FOUND) return -1;
    if (openTaskLibrary(run.library, run.report, name, run.config.libName) != 0) return -1;
    // Needs the opened library: usableCount is passed in along with the settings to be read.
    readConfigSettings(run.configFile, run.config, run.library.usableCount);
    platform::dos::close(file);
    return 0;
}

int runnerMain(Runner& run, int argc, char** argv) {
    clearConsole();
    printBanner();
    // Begun after the banner, so the banner stays out of the report.
    startStartupReport(run.report);
    if (openConfigAndLibrary(run, argc, argv) != 0) {
        sendStartupReport(run.report);
        // Printed after the report has gone, so the help appears on the screen but not on standard
        // error.
        printHelp();
        platform::dos::exitShowingConsole(EXIT_BAD_SETUP);
    }
    startStartupReport(run.report);  // what was said so far lets start-up go on
    // manyTask has its value only after readConfigSettings, hence the table is allocated here.
    if (!allocChoiceTable(run.choice, run.config.manyTask)) {
        platform::dos::printConsoleText(
            "Недостаточно памяти для таблицы выбора задач (%d задач)\n"_cp866, run.config.manyTask);
        sayInEnglish(run.report, "Not enough memory for the table of the tasks drawn (%d tasks)",
                     run.config.manyTask);
        sendStartupReport(run.report);
        platform::dos::exitShowingConsole(EXIT_BAD_SETUP);
    }
    registerGraphics(run.report);
    // Seeds the draws of new tests; a resumed test takes its generator state from the journal
    // instead.
    seedRandom(run.choice, platform::machine::randomSeed());
    return runStudents(run);
}

}  // namespace runner
