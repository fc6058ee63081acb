// A question laid out as a task in each display mode, with and without a picture:
// every line and frame inside the screen and below the countdown bar, frames apart,
// each answer's lines inside its own frame and the rest outside every frame, the
// picture clear of both, the text colours kept in the palette; and what cannot fit
// refused with its reason.
#include "quizlib/task_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/bytes.h"
#include "library/picture/fit.h"
#include "library/record_view.h"
#include "tests/library/picture/picture_files.h"

namespace {

using quizlib::Fault;

// The two corner points of an area in pixels. As the edges belong to it, a box from 100 to 219 is
// 120 pixels wide.
struct Box {
    int left, top, right, bottom;  // edges included
};

// The first two words of the image are added to the corner to give its last column and row: at x
// 100 a first word of 119 reaches column 219.
Box pictureBox(const library::PictureEntry& pic) {
    return {pic.x, pic.y, pic.x + library::getWord(pic.image),
            pic.y + library::getWord(pic.image + 2)};
}

// The edges are part of the boxes, so the comparison is strict: a box ending at 99 and one
// starting at 100 are apart, while two that share column 100 are not.
bool apart(const Box& a, const Box& b) {
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}
// A box that touches the outer edge is not inside, so an answer's text may not lie on its frame's
// outline.
bool inside(const Box& inner, const Box& outer) {  // strictly, clear of the edges
    return inner.left > outer.left && inner.right < outer.right && inner.top > outer.top &&
           inner.bottom < outer.bottom;
}

// Indexed by display mode, 0 to 2.
constexpr int GLYPH_HEIGHTS[3] = {8, 14, 16};

quizlib::Question sample() {
    quizlib::Question q;
    q.line = 7;
    q.title = "Река ═╬═";
    q.text = std::string(40, 'x') +
             " Куда впадает Волга? Выберите один ответ из четырёх, "
             "написанных ниже, и нажмите Enter.\nВторой абзац.";
    q.answers = {"в Каспийское море", "в Чёрное море",
                 "в Балтийское море, если очень долго плыть на лодке вдоль берегов Европы и не "
                 "сворачивать",
                 "в Белое море"};
    q.correct = 0;
    return q;
}

// Despite the name it draws squares of 10 by 10, since both coordinates count: (0, 0) and (10, 10)
// have one colour, (10, 0) the other.
uint32_t stripes(int x, int y) {
    return ((x / 10 + y / 10) % 2) ? 0xCC2222FFu : 0x22CC22FFu;
}

std::string picturePng(int width, int height) {
    const auto bytes = tests_library_picture::encodeAs(
        "png", tests_library_picture::imageOf(width, height, stripes));
    return std::string(bytes.begin(), bytes.end());
}

// The draft is turned into a record and read back through viewRecord, so the checks apply to what
// a reader of the library gets and not to the draft's own fields.
void expectSoundLayout(const quizlib::TaskDraft& draft, const quizlib::Question& q, int mode) {
    const std::vector<uint8_t> record = quizlib::recordOf(draft);
    library::RecordView view;
    ASSERT_EQ(library::viewRecord(record.data(), uint32_t(record.size()), &view), 0);
    const int height = library::picture::screenShapeOf(mode).heightPx;
    // One pixel larger than the usable area on each side because inside is strict: columns 0 and
    // 639 pass, and so does row BAR_ROWS, the first below the bar.
    const Box screen{-1, quizlib::BAR_ROWS - 1, 640, height};
    ASSERT_EQ(view.frameCount, int(q.answers.size()));
    EXPECT_EQ(view.correctFrame, q.correct);
    std::vector<Box> frames;
    for (int k = 0; k < view.frameCount; ++k) {
        const library::AnswerFrame& f = view.frames[k];
        frames.push_back({f.x, f.y, f.x + f.width, f.y + f.height});
        EXPECT_TRUE(inside(frames.back(), screen)) << "frame " << k;
        // Each frame is compared with the earlier ones only, which covers every pair once.
        for (int j = 0; j < k; ++j) EXPECT_TRUE(apart(frames[size_t(j)], frames.back())) << k;
    }
    std::vector<int> answerLines(frames.size(), 0);
    for (int i = 0; i < view.lineCount; ++i) {
        const library::LineEntry& line = view.lines[i];
        // A character is 8 pixels wide and one byte long in the record, so strlen counts columns:
        // 5 characters at x 16 cover 16 to 55. The glyph's rows start one below line.y, in mode 1
        // from y + 1 to y + 14.
        const Box box{line.x, line.y + 1, line.x + 8 * int(std::strlen(line.text)) - 1,
                      line.y + GLYPH_HEIGHTS[mode]};
        EXPECT_TRUE(inside(box, screen)) << line.text;
        // Stays -1 for a line outside all frames. For each frame a line must be either strictly
        // inside or wholly apart, so one that crosses or touches an outline fails.
        int holder = -1;
        for (size_t k = 0; k < frames.size(); ++k) {
            if (inside(box, frames[k]))
                holder = int(k);
            else
                EXPECT_TRUE(apart(box, frames[k])) << line.text << " crosses frame " << k;
        }
        // Works both ways: a line in the answer colour must have a frame, and any other line must
        // have none.
        EXPECT_EQ(holder >= 0, line.colour == quizlib::ANSWER_COLOUR) << line.text;
        if (holder >= 0) ++answerLines[size_t(holder)];
        for (int p = 0; p < view.pictureCount; ++p)
            EXPECT_TRUE(apart(box, pictureBox(view.pictures[p]))) << line.text;
    }
    for (size_t k = 0; k < frames.size(); ++k) EXPECT_GE(answerLines[k], 1) << "frame " << k;
    for (int p = 0; p < view.pictureCount; ++p) {
        const Box picture = pictureBox(view.pictures[p]);
        EXPECT_TRUE(inside(picture, screen));
        for (const Box& frame : frames) EXPECT_TRUE(apart(picture, frame));
    }
    // These entries must keep their default colours even when a picture brings its own; the check
    // leaves the other entries open.
    for (int entry : {0, 11, 14, 15})
        EXPECT_EQ(view.palette.colors[entry], library::EGA_DEFAULT_PALETTE.colors[entry]) << entry;
}

TEST(TaskLayout, EveryItemInsideTheScreenAndClearOfTheOthersInEachMode) {
    // One picture is taller than wide and the other wider than tall, so both shapes have to find a
    // place beside the text and frames.
    const quizlib::PictureFile tall{picturePng(120, 200), ""}, wide{picturePng(400, 120), ""};
    for (int mode = 0; mode <= 2; ++mode) {
        for (const quizlib::PictureFile* file :
             {(const quizlib::PictureFile*)nullptr, &tall, &wide}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + (file ? " picture" : ""));
            quizlib::Question q = sample();
            // The right answer is index 0, so it remains after the cut to two answers.
            if (mode == 0 && file != nullptr) q.answers.resize(2);  // 200 rows hold less
            quizlib::TaskDraft draft;
            quizlib::Refusal refusal;
            ASSERT_TRUE(quizlib::layOutTask(q, file, {mode, true}, &draft, &refusal))
                << int(refusal.fault) << " " << refusal.detail;
            EXPECT_EQ(draft.pictures.size(), file ? 1u : 0u);
            expectSoundLayout(draft, q, mode);
        }
    }
}

TEST(TaskLayout, RefusesWhatCannotBeShownWithItsReason) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*change)(quizlib::Question&);
        Fault fault;
        std::string detail;
    };
    const Case cases[] = {
        {"17 answers", [](quizlib::Question& q) { q.answers.assign(17, "да"); },
         Fault::TOO_MANY_ANSWERS, "17"},
        {"a text of many rows", [](quizlib::Question& q) { q.text = std::string(2000, 'a'); },
         Fault::DOES_NOT_FIT, ""},
        {"the euro sign", [](quizlib::Question& q) { q.answers[2] = "5 €"; }, Fault::NOT_CP866,
         "€"},
        {"typographic quotes", [](quizlib::Question& q) { q.title = "«Волга»"; }, Fault::NOT_CP866,
         "«"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quizlib::Question q = sample();
        c.change(q);
        quizlib::TaskDraft draft;
        quizlib::Refusal refusal;
        EXPECT_FALSE(quizlib::layOutTask(q, nullptr, {1, true}, &draft, &refusal));
        // The layout must pass on the question's own line, 7 from sample, so that the message can
        // name it.
        EXPECT_EQ(refusal.line, 7);
        EXPECT_EQ(refusal.fault, c.fault);
        // The row for a text that does not fit leaves its detail empty, and it then goes
        // unchecked. For characters the detail is the first one that CP866 lacks: the opening
        // quote alone, not the title.
        if (!c.detail.empty()) {
            EXPECT_EQ(refusal.detail, c.detail);
        }
    }
    quizlib::TaskDraft draft;
    quizlib::Refusal refusal;
    const quizlib::PictureFile broken{"not a picture", ""};
    EXPECT_FALSE(quizlib::layOutTask(sample(), &broken, {1, true}, &draft, &refusal));
    EXPECT_EQ(refusal.fault, Fault::PICTURE_UNREADABLE);
    quizlib::Question crowded = sample();
    crowded.answers.assign(9, "да");
    const quizlib::PictureFile picture{picturePng(100, 100), ""};
    // The same draft and refusal are used again after the unreadable picture, so this call must
    // replace the earlier fault. Nine answers and a 100 by 100 picture compete for the 200 rows of
    // mode 0, and the picture is named as the reason.
    EXPECT_FALSE(quizlib::layOutTask(crowded, &picture, {0, true}, &draft, &refusal));
    EXPECT_EQ(refusal.fault, Fault::PICTURE_NO_ROOM);
}

}  // namespace
