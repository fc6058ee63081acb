#pragma once
// The demo classroom's tasks: short questions in Russian over several subjects, each a
// headline, the question, answers in frames and a picture, laid out for its display
// mode. It says what a task holds; writing it into a library is the demo maker's job.
#include "tools/demo/pictures.h"

namespace tools::demo {

constexpr int MAX_ANSWERS = 4;
constexpr int MAX_LINES = 4 + MAX_ANSWERS + 1;
constexpr int SLANT_FLAG = 0x1000;  // bit 12 of a text line's x: the slanted face

// Where the answers stand: a column from (x, y) down at the mode's answer step, or a
// row from (x, y) to the right, stepX apart. The frame around an answer starts
// (padLeft, padTop) before its text; a width of 0 fits the frame to the longest answer
// in the task's glyph height.
struct AnswerLayout {
    int x = 48;
    int y = 0;  // 0: the mode's usual first answer row
    bool inRow = false;
    int stepX = 0;
    int colour = 15;
    bool slanted = false;
    int padLeft = 8;
    int padTop = 3;
    int frameWidth = 0;
    int frameHeight = 0;
};

struct Spec {
    int mode;                 // 0: 640 x 200, 1: 640 x 350, 2: 640 x 480
    const char* subject;      // CP866, as all texts here
    const char* question[2];  // second line may be null
    const char* note;         // null for none
    const char* answers[MAX_ANSWERS];
    int answerCount;
    int correct;  // index of the right answer
    AnswerLayout layout;
    const tools::demo::Picture* picture;
    int pictureX;
    int pictureY;
};

struct Line {
    int x = 0;  // column, with SLANT_FLAG for the slanted face
    int y = 0;
    int colour = 0;
    const char* text = nullptr;
};

struct Frame {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

constexpr int TASK_COUNT = 10;
extern const Spec SPECS[TASK_COUNT];

// The text lines of a task in drawing order; returns their count.
int buildLines(const Spec& spec, Line lines[MAX_LINES]);
// The answer frames of a task, one per answer; returns their count.
int buildFrames(const Spec& spec, Frame frames[MAX_ANSWERS]);

}  // namespace tools::demo
