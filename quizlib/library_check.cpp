/*
 * Goes through the tasks once, in library order, and adds what it finds to one list. A readable
 * record is checked for its size and for what it puts on the screen, then compared with the
 * earlier tasks, first by its bytes and then by its text.
 */
#include "quizlib/library_check.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "library/display_mode.h"
#include "library/record_view.h"
#include "library/showable.h"

namespace quizlib {

namespace {

constexpr uint32_t MAX_SHOWN_BYTES = 0xFFFF;  // the runner reads a task as one 16-bit block
constexpr uint32_t NEAR_LIMIT_BYTES = 60 * 1024;
constexpr int SLANT_PX = 2;
constexpr uint16_t SLANT_FLAG = 0x1000;
constexpr uint16_t COLUMN_MASK = 0x3FF;

// The edges count: a frame at x 0 of width 10 and one at x 10 overlap if they also meet
// vertically.
bool overlap(const library::AnswerFrame& a, const library::AnswerFrame& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

bool lineOnScreen(const library::LineEntry& line, int mode) {
    // The last pixel column the text covers, at 8 pixels a character: "abc" at column 40 ends at
    // 40 + 24 - 1 = 63, or at 65 when slanted. The mask is needed because x carries the slant flag
    // above its 10 column bits.
    const int right = (line.x & COLUMN_MASK) + 8 * int(std::strlen(line.text)) - 1 +
                      ((line.x & SLANT_FLAG) ? SLANT_PX : 0);
    return right < library::SCREEN_WIDTH_PX && line.y + 1 >= 0 &&
           line.y + library::glyphHeightOf(mode) < library::screenHeightOf(mode);
}

// What tells records apart without reading them whole: the size and the bytes at both
// ends (the header, frames and lines). Records of one key are compared byte for byte.
std::string keyOf(std::string_view record) {
    constexpr size_t ENDS = 64;
    std::string key = std::to_string(record.size()) + ':';
    // Up to 128 bytes the record goes in whole, so the two ends taken below never share bytes.
    if (record.size() <= 2 * ENDS) return key.append(record);
    return key.append(record.substr(0, ENDS)).append(record.substr(record.size() - ENDS));
}

std::string textOf(const library::RecordView& view) {
    std::string text;
    // The line break after each line keeps "ab", "c" apart from "a", "bc".
    for (int i = 0; i < view.lineCount; ++i) (text += view.lines[i].text) += '\n';
    return text;
}

void checkShown(int k, const library::RecordView& view, std::vector<TaskFinding>& out) {
    const library::ShowCheck shown = library::checkShowable(view);
    if (shown.fault == library::ShowFault::NO_FRAME) out.push_back({k, Finding::NO_FRAME});
    if (shown.fault == library::ShowFault::FRAME_OFF_SCREEN)
        out.push_back({k, Finding::FRAME_OFF_SCREEN, shown.frame});
    if (shown.fault == library::ShowFault::CORRECT_NOT_A_FRAME)
        out.push_back({k, Finding::CORRECT_NOT_A_FRAME});
    for (int a = 0; a < view.frameCount; ++a)
        for (int b = a + 1; b < view.frameCount; ++b)
            if (overlap(view.frames[a], view.frames[b]))
                out.push_back({k, Finding::FRAMES_OVERLAP, a, b});
    for (int i = 0; i < view.lineCount; ++i)
        if (!lineOnScreen(view.lines[i], view.mode))
            out.push_back({k, Finding::TEXT_OFF_SCREEN, i});
}

}  // namespace

std::vector<TaskFinding> checkLibrary(const LibraryImage& image) {
    std::vector<TaskFinding> out;
    std::unordered_map<std::string, std::vector<int>> records;  // tasks by keyOf
    std::unordered_map<std::string, int> texts;
    for (int k = 0; k < image.directory.taskCount; ++k) {
        const std::string_view record = recordAt(image, k);
        library::RecordView view;
        // A broken record gets this one finding and enters neither map, so no later task is
        // reported as its copy.
        if (record.empty() || library::viewRecord(reinterpret_cast<const uint8_t*>(record.data()),
                                                  uint32_t(record.size()), &view) != 0) {
            out.push_back({k, Finding::BROKEN_RECORD});
            continue;
        }
        if (record.size() > MAX_SHOWN_BYTES) out.push_back({k, Finding::RECORD_TOO_LARGE});
        checkShown(k, view, out);
        // Sizes from 61441 to 65535 bytes; a larger record already has RECORD_TOO_LARGE.
        if (record.size() > NEAR_LIMIT_BYTES && record.size() <= MAX_SHOWN_BYTES)
            out.push_back({k, Finding::RECORD_NEAR_LIMIT});
        std::vector<int>& alike = records[keyOf(record)];
        const auto same = std::find_if(alike.begin(), alike.end(),
                                       [&](int j) { return recordAt(image, j) == record; });
        // A copy is not added to alike, so all copies name the first: with tasks 2, 5 and 9 the
        // same, 5 and 9 both point to 2. Going on to the next task spares it a second finding for
        // its text.
        if (same != alike.end()) {
            out.push_back({k, Finding::SAME_AS, *same});
            continue;
        }
        alike.push_back(k);
        // Tasks without lines would all share the empty text and be reported as alike.
        if (view.lineCount == 0) continue;
        // try_emplace keeps the entry already there, so a later task with the same text names the
        // first that had it.
        const auto [sameText, firstText] = texts.try_emplace(textOf(view), k);
        if (!firstText) out.push_back({k, Finding::SAME_TEXT_AS, sameText->second});
    }
    return out;
}

}  // namespace quizlib
