#pragma once
// The long runs' switch: QUIZ_LONG_RUNS=1 in the environment gives the full counts of
// the monkey test and the day in the classroom; without it CI runs shorter ones.
namespace tests_reliability {

bool enabled();
// full with the switch on, else short.
int count(int shortCount, int fullCount);

}  // namespace tests_reliability
