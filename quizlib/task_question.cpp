/*
 * Rebuilds a question from the placed lines and frames of a task. questionOf tests where each
 * line's middle falls: inside a frame the line belongs to that answer, outside it goes to the
 * title or the text. joined then makes each group one UTF-8 string.
 */
#include "quizlib/task_question.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "library/display_mode.h"
#include "platform/charset/cp866.h"
#include "quizlib/task_layout.h"

namespace quizlib {

namespace {

constexpr uint16_t COLUMN_MASK = 0x3FF;

// The frame that holds the middle of the line's glyphs, or -1.
int frameOf(const library::RecordView& task, const library::LineEntry& line) {
    // Half of an 8-pixel glyph for each character: ten characters at column 100 have their middle
    // at 140.
    const int x = (line.x & COLUMN_MASK) + 4 * int(std::strlen(line.text));
    const int y = line.y + 1 + library::glyphHeightOf(task.mode) / 2;
    for (int k = 0; k < task.frameCount; ++k) {
        const library::AnswerFrame& f = task.frames[k];
        // A middle on the border itself is outside; where frames overlap, the lower index wins.
        if (x > f.x && x < f.x + f.width && y > f.y && y < f.y + f.height) return k;
    }
    return -1;
}

std::string utf8(const char* text) {
    return platform::charset::toUtf8(text, std::strlen(text));
}

// Lines top to bottom joined: a blank between rows one step apart, a paragraph where
// they are further.
std::string joined(std::vector<const library::LineEntry*> lines, int mode) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto* a, const auto* b) {
        return a->y != b->y ? a->y < b->y : (a->x & COLUMN_MASK) < (b->x & COLUMN_MASK);
    });
    const int step = rowStepOf(mode);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines on the same row also join with a blank, since their difference is 0.
        if (i > 0) out += lines[i]->y - lines[i - 1]->y > step ? '\n' : ' ';
        out += utf8(lines[i]->text);
    }
    return out;
}

}  // namespace

TaskQuestion questionOf(const library::RecordView& task) {
    TaskQuestion out;
    Question& q = out.question;
    std::vector<std::vector<const library::LineEntry*>> answers(size_t(task.frameCount));
    std::vector<const library::LineEntry*> title, text;
    for (int i = 0; i < task.lineCount; ++i) {
        const library::LineEntry& line = task.lines[i];
        const int frame = frameOf(task, line);
        // A yellow line counts as title only until the first text line; a later one is text.
        if (frame >= 0)
            answers[size_t(frame)].push_back(&line);
        else if (text.empty() && line.colour == TITLE_COLOUR)
            title.push_back(&line);
        else
            text.push_back(&line);
    }
    q.title = joined(title, task.mode);
    q.text = joined(text, task.mode);
    for (int k = 0; k < task.frameCount; ++k) {
        // An empty frame still gets an answer, so that answers keep the frames' indexes and
        // correctFrame can be copied below.
        if (answers[size_t(k)].empty()) {
            out.answersAreText = false;
            q.answers.push_back("Рамка " + std::to_string(k + 1));
        } else {
            q.answers.push_back(joined(answers[size_t(k)], task.mode));
        }
    }
    q.correct = task.correctFrame;
    return out;
}

}  // namespace quizlib
