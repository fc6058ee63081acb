#include "results/item_analysis.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace results {

namespace {

// One student's answer to the task, with that student's standing in the test.
struct Observation {
    Figure restShare;  // the student's share correct over the other tasks put
    int correct = 0;   // 1 for Ok
};

struct TaskTally {
    TaskStats stats;
    std::vector<Observation> observations;  // in reading order
    std::vector<double> seconds;
};

int correctCells(const StudentBlock& student) {
    return static_cast<int>(
        std::count_if(student.cells.begin(), student.cells.end(),
                      [](const TaskCell& c) { return c.answer == Answer::CORRECT; }));
}

void tally(TaskTally& t, const TaskCell& cell, int studentCorrect, int studentPut) {
    TaskStats& s = t.stats;
    ++s.put;
    const int x = cell.answer == Answer::CORRECT ? 1 : 0;
    if (cell.answer == Answer::TIMEOUT) {
        ++s.timeouts;
    } else {
        t.seconds.push_back(cell.seconds);
        if (cell.answer == Answer::CORRECT) {
            ++s.correct;
        } else {
            ++s.wrong;
            ++s.wrongFrames[static_cast<size_t>(cell.frame)];
        }
    }
    Observation o{{}, x};
    if (studentPut > 1) o.restShare = {true, double(studentCorrect - x) / (studentPut - 1)};
    t.observations.push_back(o);
}

// The share correct of the group of the given weight at the front of obs (ranked), a
// tie group at the cut counting in proportion to the part of it within the group.
double groupShare(const std::vector<Observation>& obs, double weight, bool fromTop) {
    const size_t n = obs.size();
    const auto at = [&](size_t i) -> const Observation& { return obs[fromTop ? i : n - 1 - i]; };
    double taken = 0, correct = 0;
    for (size_t i = 0; i < n && taken < weight;) {
        size_t end = i;
        int tiedCorrect = 0;
        for (; end < n && at(end).restShare.value == at(i).restShare.value; ++end)
            tiedCorrect += at(end).correct;
        const double tied = double(end - i), take = std::min(tied, weight - taken);
        correct += tiedCorrect * take / tied;
        taken += take;
        i = end;
    }
    return std::clamp(correct / weight, 0.0, 1.0);  // a share, rounding aside
}

// The students who got the task and others, ranked by their share correct over the
// others (the rest score).
std::vector<Observation> rankedByRest(const std::vector<Observation>& all) {
    std::vector<Observation> obs;
    for (const Observation& o : all)
        if (o.restShare.known) obs.push_back(o);
    std::sort(obs.begin(), obs.end(), [](const Observation& a, const Observation& b) {
        return a.restShare.value > b.restShare.value;
    });
    return obs;
}

// D: the share correct in the upper 27 % of the students by rest score less that of
// the lower 27 %, each group at least one student; a tie group at a cut counts in
// proportion, so that the order the blocks were read in does not matter.
Figure discrimination(const std::vector<Observation>& ranked) {
    if (ranked.size() < 2) return {};
    const double weight = std::max(1.0, GROUP_SHARE * double(ranked.size()));
    return {true, groupShare(ranked, weight, true) - groupShare(ranked, weight, false)};
}

double covariance(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= double(x.size());
    my /= double(y.size());
    for (size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my);
    return sxy / double(x.size());
}

// The covariance of the answer with the rest score as a share of the most it could
// be with these answers and these rest scores (both sorted alike).
Figure efficiency(const std::vector<Observation>& ranked) {
    std::vector<double> x, y;
    for (const Observation& o : ranked) {
        x.push_back(o.correct);
        y.push_back(o.restShare.value);
    }
    if (x.size() < 2) return {};
    const double actual = covariance(x, y);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    const double most = covariance(x, y);
    if (most <= 1e-12) return {};
    return {true, actual / most};
}

// Pearson's r between the answer (0 or 1) and the share correct over the other tasks.
Figure correctedPointBiserial(const std::vector<Observation>& obs) {
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const Observation& o : obs) {
        if (!o.restShare.known) continue;
        const double y = o.restShare.value;
        n += 1;
        sx += o.correct;
        sy += y;
        sxx += o.correct * o.correct;
        syy += y * y;
        sxy += o.correct * y;
    }
    // These are the variances times n squared; the numerator below carries the same factor, so it
    // cancels. Answers 1, 1, 0, 0 with rest shares 0.8, 0.6, 0.4, 0.2 give vx 4, vy 0.8 and r =
    // 1.6 / √3.2, about 0.89.
    const double vx = n * sxx - sx * sx, vy = n * syy - sy * sy;
    // r does not exist when everyone answered alike or has the same rest share. vy is summed from
    // fractions, so rounding may leave it slightly above zero.
    if (n < 2 || vx <= 0 || vy <= 1e-12) return {};
    return {true, (n * sxy - sx * sy) / std::sqrt(vx * vy)};
}

uint8_t flagsOf(const TaskStats& s) {
    if (s.put < FEW_STUDENTS_BELOW) return FLAG_FEW_DATA;
    uint8_t flags = 0;
    if (s.p < TOO_HARD_BELOW) flags |= FLAG_TOO_HARD;
    if (s.p > TOO_EASY_ABOVE) flags |= FLAG_TOO_EASY;
    if (s.discrimination.known && s.discrimination.value < WEAK_DISCRIMINATION_BELOW)
        flags |= FLAG_WEAK_DISCRIMINATION;
    if (s.correlation.known && s.correlation.value < 0) flags |= FLAG_NEGATIVE_CORRELATION;
    if (s.topWrongFrame >= 0 && s.wrongFrames[size_t(s.topWrongFrame)] > s.correct)
        flags |= FLAG_DISTRACTOR_WINS;
    return flags;
}

TaskStats finished(TaskTally& t) {
    TaskStats s = t.stats;
    s.p = double(s.correct) / s.put;
    s.timeoutShare = double(s.timeouts) / s.put;
    const std::vector<Observation> ranked = rankedByRest(t.observations);
    s.discrimination = discrimination(ranked);
    s.efficiency = efficiency(ranked);
    s.correlation = correctedPointBiserial(t.observations);
    if (s.put > 1) s.sd = {true, std::sqrt(s.p * (1 - s.p) * s.put / (s.put - 1))};
    s.seconds = quartilesOf(std::move(t.seconds));
    const auto top = std::max_element(s.wrongFrames.begin(), s.wrongFrames.end());
    if (*top > 0) s.topWrongFrame = static_cast<int>(top - s.wrongFrames.begin());
    s.flags = flagsOf(s);
    return s;
}

// Interpolates between neighbours: for 10, 20, 30, 40 and q 0.25, h is 0.75 and the result 17.5.
// above is held at the last element, which also covers a single value.
Figure interpolated(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return {};
    const double h = q * double(sorted.size() - 1);
    const auto below = static_cast<size_t>(std::floor(h));
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return {true, sorted[below] + (h - double(below)) * (sorted[above] - sorted[below])};
}

}  // namespace

Quartiles quartilesOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {interpolated(values, 0.5), interpolated(values, 0.25), interpolated(values, 0.75)};
}

ClassSummary summarise(const std::vector<StudentBlock>& students) {
    std::vector<const StudentBlock*> all;
    for (const StudentBlock& s : students) all.push_back(&s);
    return summarise(all);
}

ClassSummary summarise(const std::vector<const StudentBlock*>& students) {
    ClassSummary summary;
    summary.students = static_cast<int>(students.size());
    std::vector<double> seconds;
    double marks = 0;
    for (const StudentBlock* s : students) {
        ++summary.marks[size_t(s->mark - 2)];
        marks += s->mark;
        seconds.push_back(s->usedSeconds);
    }
    if (!students.empty()) summary.meanMark = {true, marks / double(students.size())};
    summary.medianSeconds = quartilesOf(std::move(seconds)).median;
    return summary;
}

std::vector<TaskStats> analyseTasks(const std::vector<StudentBlock>& students) {
    std::map<int, TaskTally> tallies;
    for (const StudentBlock& student : students) {
        const int correct = correctCells(student);
        // Counts the cells present, not manyTask, so tasks without a cell do not lower a student's
        // share.
        const int put = static_cast<int>(student.cells.size());
        for (const TaskCell& cell : student.cells) {
            TaskTally& t = tallies[cell.taskIndex];
            t.stats.taskIndex = cell.taskIndex;
            tally(t, cell, correct, put);
        }
    }
    std::vector<TaskStats> stats;
    stats.reserve(tallies.size());
    // The map yields its keys in rising order, which sorts the result by task index.
    for (auto& [index, t] : tallies) stats.push_back(finished(t));
    return stats;
}

}  // namespace results
