#pragma once
// Start-up's words on standard error. The screen says why start-up cannot go on in
// Russian, as it always has; standard error says it after "quizrun: " in the language
// the locale asks for (command_line/language.h): under a Russian locale what the screen
// said, in UTF-8, under any other the English twin of each line.
#include <string>

namespace runner {

struct StartupReport {
    std::string english;  // CP866 like the screen's text, lines ended by '\n'
};

// A new report: the console text from now on, and no English line yet.
void startStartupReport(StartupReport& report);
// The English twin of what was just said on the console, as a printf format; CP866
// arguments (file names) come out in UTF-8.
void sayInEnglish(StartupReport& report, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Sends the report to standard error in the locale's language, and ends it.
void sendStartupReport(StartupReport& report);
// Ends the report unsent: start-up goes on.
void dropStartupReport(StartupReport& report);

}  // namespace runner
