/*
 * Computes the figures of one test from its students' answers. testStatistics drives the rest in a
 * fixed order: the moments give the standard deviation, the reliability joins it to give the
 * standard error, and the mark boundaries are then judged against that error. A result that cannot
 * be computed is returned as a Figure that is not known, and later steps check this before using
 * it.
 */
#include "results/test_statistics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace results {

namespace {

// Spreads and denominators at or below this count as zero, since rounding can leave a tiny
// remainder where the exact result is 0.
constexpr double NO_SPREAD = 1e-12;

// What the students who got both tasks of a pair answered.
struct PairTally {
    int students = 0;
    int first = 0;  // right on the first
    int second = 0;
    int both = 0;
};

// Divides by n, not n - 1, to match the p(1 - p) item variances it is compared with in kr20.
double populationVariance(const std::vector<double>& values) {
    double mean = 0, squares = 0;
    for (double v : values) mean += v;
    mean /= double(values.size());
    for (double v : values) squares += (v - mean) * (v - mean);
    return squares / double(values.size());
}

// Sets the sum of the item variances against the variance of the totals. For two tasks and totals
// 2, 2, 0, 0, each task is right for half: the items sum to 0.5, the variance is 1, and the result
// is 2 / 1 * (1 - 0.5) = 1.
Figure kr20(const std::vector<StudentBlock>& students, int tasks) {
    std::map<int, int> right;  // by task
    std::vector<double> totals;
    for (const StudentBlock& s : students) {
        totals.push_back(s.correctCount);
        for (const TaskCell& c : s.cells) right[c.taskIndex] += c.answer == Answer::CORRECT;
    }
    const double variance = populationVariance(totals), n = double(students.size());
    // Either case would divide by zero below.
    if (tasks < 2 || variance <= NO_SPREAD) return {};
    double items = 0;
    for (const auto& [task, count] : right) items += count / n * (1 - count / n);
    return {true, tasks / (tasks - 1.0) * (1 - items / variance)};
}

// The phi coefficient of a pair, not known when either task has no spread.
Figure phi(const PairTally& t) {
    // Kept in double so that the products of counts cannot overflow an int. With 10 students, 5
    // right on each task and 4 on both, va and vb are 25 and phi is (40 - 25) / 25 = 0.6.
    const double n = t.students;
    const double va = n * t.first - double(t.first) * t.first;
    const double vb = n * t.second - double(t.second) * t.second;
    if (va <= 0 || vb <= 0) return {};
    return {true, (n * t.both - double(t.first) * t.second) / std::sqrt(va * vb)};
}

// Estimates reliability from the mean correlation of task pairs, for students who were put
// different tasks. Each pair is tallied only over the students who got both.
Reliability standardized(const std::vector<StudentBlock>& students, int tasks) {
    std::map<std::pair<int, int>, PairTally> pairs;
    for (const StudentBlock& s : students) {
        for (size_t i = 0; i < s.cells.size(); ++i) {
            for (size_t j = i + 1; j < s.cells.size(); ++j) {
                // The smaller index goes first in the key, so tasks 7 and 3 and tasks 3 and 7
                // share one tally whatever order they were put in.
                const bool inOrder = s.cells[i].taskIndex < s.cells[j].taskIndex;
                const TaskCell& a = inOrder ? s.cells[i] : s.cells[j];
                const TaskCell& b = inOrder ? s.cells[j] : s.cells[i];
                PairTally& t = pairs[{a.taskIndex, b.taskIndex}];
                const bool ra = a.answer == Answer::CORRECT, rb = b.answer == Answer::CORRECT;
                ++t.students;
                t.first += ra;
                t.second += rb;
                t.both += ra && rb;
            }
        }
    }
    Reliability r{Coefficient::STANDARDIZED, {}, int(students.size()), 0, {}};
    double sum = 0;
    for (const auto& [tasksOfPair, tally] : pairs) {
        // Pairs with too few students, or with no spread in one task, are left out of both the sum
        // and the count.
        if (tally.students < PAIR_STUDENTS_AT_LEAST) continue;
        const Figure f = phi(tally);
        if (!f.known) continue;
        sum += f.value;
        ++r.pairs;
    }
    // The coefficient's name is still returned here, with its value not known.
    if (r.pairs == 0 || tasks < 2) return r;
    const double mean = sum / r.pairs;
    r.meanCorrelation = {true, mean};
    // Steps the mean correlation up to the full test length: 10 tasks at a mean of 0.2 give 2 /
    // 2.8, about 0.71. A negative mean can bring the denominator to zero, as -0.5 does for 3
    // tasks.
    const double denominator = 1 + (tasks - 1) * mean;
    if (std::abs(denominator) > NO_SPREAD) r.value = {true, tasks * mean / denominator};
    return r;
}

Reliability reliabilityOf(const std::vector<StudentBlock>& students, int tasks) {
    std::set<int> seen;
    for (const StudentBlock& s : students)
        for (const TaskCell& c : s.cells) seen.insert(c.taskIndex);
    // More distinct tasks than one student gets means that the students had different sets.
    if (seen.size() > size_t(tasks)) return standardized(students, tasks);
    return {Coefficient::KR20, kr20(students, tasks), int(students.size()), 0, {}};
}

// The least number correct of the students with the mark or better, for a mark that
// some students got, others got less, and all with a lower mark have fewer correct.
std::vector<MarkBoundary> boundariesOf(const std::vector<StudentBlock>& students, Figure sem) {
    std::vector<MarkBoundary> out;
    for (int mark = 3; mark <= 5; ++mark) {
        // -1 means that no student has been seen on that side of the mark yet.
        int least = -1, mostBelow = -1;
        bool got = false;
        for (const StudentBlock& s : students) {
            if (s.mark >= mark && (least < 0 || s.correctCount < least)) least = s.correctCount;
            if (s.mark < mark) mostBelow = std::max(mostBelow, s.correctCount);
            got = got || s.mark == mark;
        }
        // The comparison is strict: if a student with a 3 and one with a 4 both have 7 correct,
        // mark 4 gets no boundary.
        if (got && mostBelow >= 0 && mostBelow < least) out.push_back({mark, least, false});
    }
    // Compares neighbours in the list, which may skip a mark. Boundaries at 4 and 5 correct with
    // an error of 1.5 are near; the last entry has no next and stays false.
    for (size_t i = 0; i + 1 < out.size(); ++i)
        out[i].nearNext = sem.known && out[i + 1].correct - out[i].correct < sem.value;
    return out;
}

}  // namespace

Moments momentsOf(std::vector<double> values) {
    Moments m;
    const double n = double(values.size());
    if (values.empty()) return m;
    double mean = 0;
    for (double v : values) mean += v;
    mean /= n;
    m.mean = {true, mean};
    double s2 = 0, s3 = 0, s4 = 0;
    for (double v : values) {
        const double d = v - mean;
        s2 += d * d;
        s3 += d * d * d;
        s4 += d * d * d * d;
    }
    // The values are moved away here, so every sum over them must be finished before this line.
    m.median = quartilesOf(std::move(values)).median;
    // The returns and tests from here on guard the divisors n - 1, sd, n - 2 and n - 3, so small
    // or uniform groups get fewer known figures.
    if (n < 2) return m;
    const double sd = std::sqrt(s2 / (n - 1));
    m.sd = {true, sd};
    if (sd <= NO_SPREAD) return m;
    if (n >= 3) m.skewness = {true, n / ((n - 1) * (n - 2)) * s3 / (sd * sd * sd)};
    if (n >= 4)
        m.kurtosis = {true, n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * s4 / (sd * sd * sd * sd) -
                                3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3))};
    return m;
}

TestStats testStatistics(const std::vector<StudentBlock>& students, int tasks) {
    TestStats t;
    t.students = int(students.size());
    t.tasks = tasks;
    std::vector<double> correct, share;
    for (const StudentBlock& s : students) {
        correct.push_back(s.correctCount);
        share.push_back(tasks > 0 ? double(s.correctCount) / tasks : 0);
    }
    t.correct = momentsOf(std::move(correct));
    t.share = momentsOf(std::move(share));
    t.reliability = reliabilityOf(students, tasks);
    const Figure& rel = t.reliability.value;
    // Outside 0 to 1 the root would be of a negative number or the error would exceed the standard
    // deviation. With a deviation of 2 and a reliability of 0.75 the error is 2 * 0.5 = 1.
    if (rel.known && rel.value >= 0 && rel.value <= 1 && t.correct.sd.known)
        t.sem = {true, t.correct.sd.value * std::sqrt(1 - rel.value)};
    t.boundaries = boundariesOf(students, t.sem);
    return t;
}

}  // namespace results
