#pragma once
// A line in the machine's event log (QUIZ_LOG) as each student's turn begins, with
// the free DOS memory and the process's resident size, so that a long run shows
// whether memory grows from student to student.
namespace runner {

// Logs "student N free BYTES rss KILOBYTES".
void logStudentUsage(int studentNumber);

}  // namespace runner
