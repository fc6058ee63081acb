#pragma once
// A line in the machine's event log (QUIZ_LOG) when a student's results have been
// written, with the free DOS memory and the process's resident size, so that a long
// run shows whether memory grows from student to student.
namespace runner {

struct UsageLog {
    int resultsWritten = 0;
};

// Logs "student N free BYTES rss KILOBYTES", N counting the results written in the run.
void logStudentUsage(UsageLog& usageLog);

}  // namespace runner
