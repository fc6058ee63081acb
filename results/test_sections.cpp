/*
 * Narrows the students to a class and a span of dates, splits them by test length and works out
 * the figures of each test. The steps run in that order: selectedOf consumes the full list,
 * sectionsOf copies what is left into sections, and figuresOf takes one section at a time. Class
 * names are compared only through classKey, so the filter and the class table agree on who belongs
 * together.
 */
#include "results/test_sections.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/charset/cp866.h"
#include "results/name_parts.h"

namespace results {

namespace {

// CP866 small letters as capitals.
char capital(char c) {
    // Unsigned, because a plain char may be signed and the letters from 0x80 up would then fail
    // the range tests.
    const auto b = static_cast<uint8_t>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // CP866 keeps the small Cyrillic letters in two runs, each at its own distance from the
    // capitals: 0xA0 becomes 0x80, but 0xE0 becomes 0x90. The letter ё stands apart from both.
    if (b >= 0xA0 && b <= 0xAF) return static_cast<char>(b - 0x20);
    if (b >= 0xE0 && b <= 0xEF) return static_cast<char>(b - 0x50);
    if (b == 0xF1) return static_cast<char>(0xF0);
    return c;
}

bool onOrAfter(const BlockDate& a, const BlockDate& b) {
    return std::tie(a.year, a.month, a.day) >= std::tie(b.year, b.month, b.day);
}

// "9А" before "10Б", "" last.
bool classBefore(const std::string& a, const std::string& b) {
    // When just one name is empty, a comes first exactly if b is the empty one.
    if (a.empty() != b.empty()) return b.empty();
    // The leading number decides and the whole text breaks ties. A name that starts with no digit
    // counts as 0 and so precedes the numbered classes.
    const int na = std::atoi(a.c_str()), nb = std::atoi(b.c_str());
    return std::tie(na, a) < std::tie(nb, b);
}

}  // namespace

std::string classKey(const std::string& utf8Group) {
    std::string key;
    // Folding is done in CP866, where a letter is one byte and can be changed by itself.
    for (char c : platform::charset::fromUtf8(utf8Group))
        if (c != ' ' && c != '-') key += capital(c);
    return platform::charset::toUtf8(key.data(), key.size());
}

std::string classOf(const StudentBlock& student) {
    return classKey(splitName(student.name).group);
}

std::vector<StudentBlock> selectedOf(std::vector<StudentBlock>&& students,
                                     const Selection& selection) {
    const std::string group = classKey(selection.group);
    std::vector<StudentBlock> taken;
    for (StudentBlock& s : students) {
        // With a class chosen, students whose name has no group are dropped too, since their key
        // is empty.
        if (!group.empty() && classOf(s) != group) continue;
        // The second test swaps its arguments, which makes both end dates inclusive.
        if (!onOrAfter(s.date, selection.from) || !onOrAfter(selection.to, s.date)) continue;
        taken.push_back(std::move(s));
    }
    return taken;
}

std::vector<TestSection> sectionsOf(const std::vector<StudentBlock>& students) {
    std::map<int, std::vector<StudentBlock>> byLength;
    for (const StudentBlock& s : students) byLength[s.manyTask].push_back(s);
    std::vector<TestSection> sections;
    for (auto& [tasks, taken] : byLength) sections.push_back({tasks, std::move(taken)});
    return sections;
}

std::vector<ClassFigures> classesOf(const std::vector<StudentBlock>& students) {
    // Holds pointers into students, so that list must stay unchanged until the rows are built.
    std::map<std::string, std::vector<const StudentBlock*>> byClass;
    for (const StudentBlock& s : students) byClass[classOf(s)].push_back(&s);
    std::vector<ClassFigures> rows;
    for (const auto& [group, members] : byClass) {
        std::vector<double> shares;
        for (const StudentBlock* s : members)
            shares.push_back(s->manyTask > 0 ? double(s->correctCount) / s->manyTask : 0);
        rows.push_back({group, summarise(members), momentsOf(std::move(shares))});
    }
    // The map is in byte order, with "" first and "10А" before "9А", so the rows are sorted again.
    std::sort(rows.begin(), rows.end(), [](const ClassFigures& a, const ClassFigures& b) {
        return classBefore(a.group, b.group);
    });
    return rows;
}

TestFigures figuresOf(const TestSection& section) {
    return {section.tasks, summarise(section.students), analyseTasks(section.students),
            testStatistics(section.students, section.tasks), classesOf(section.students)};
}

}  // namespace results
