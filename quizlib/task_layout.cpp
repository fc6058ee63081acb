/*
 * Lays a question out as a task screen: title at the top, then text and picture, then a framed
 * block for each answer. Texts are converted to CP866 and wrapped into rows, the answers' height
 * is reserved from the bottom, and the picture is fitted into what remains, beside or below the
 * text. The same place function both measures and emits rows, so the two agree. The finished draft
 * is checked against the screen height, the line limit and the record size, and a refusal carries
 * the question's line with the fault.
 */
#include "quizlib/task_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "library/display_mode.h"
#include "library/image_block.h"
#include "library/picture/convert.h"
#include "library/picture/decode.h"
#include "library/picture/task_rule.h"
#include "quizlib/cp866_text.h"

namespace quizlib {

namespace {

namespace picture = library::picture;

constexpr int SCREEN_WIDTH = library::SCREEN_WIDTH_PX;
constexpr int CHAR_WIDTH = 8;
constexpr int SIDE = 16;           // columns kept free at the left and the right
constexpr int TOP = BAR_ROWS + 6;  // the first line's y
constexpr int BOTTOM = 4;          // rows kept free below the last frame
// With 640 columns this is (640 - 32) / 8 = 76 characters, within the 78 that a draft line may
// hold.
constexpr int TEXT_CHARS = (SCREEN_WIDTH - 2 * SIDE) / CHAR_WIDTH;
constexpr int FRAME_LEFT = 20;
constexpr int FRAME_RIGHT = SCREEN_WIDTH - 1 - FRAME_LEFT;
constexpr int ANSWER_X = 56;  // clear of a frame's number on the sheet (two digits)
// The right edge is 639 - 20 = 619, so this is (619 - 8 - 56) / 8 = 69 characters, and the longest
// answer row ends at column 607, inside its frame.
constexpr int ANSWER_CHARS = (FRAME_RIGHT - CHAR_WIDTH - ANSWER_X) / CHAR_WIDTH;
constexpr int FRAME_ABOVE = 2;  // rows between a frame's top edge and its first line's y
constexpr int FRAME_BELOW = 2;  // rows between the last glyph row and the frame's bottom edge
constexpr int FRAME_GAP = 4;    // rows between two frames
constexpr int PICTURE_GAP = 8;
constexpr int BESIDE_WIDTH = 264;  // the widest picture beside the text
// This gives (640 - 32 - 8 - 264) / 8 = 42 characters: text in columns 16 to 351, then the gap,
// and the widest picture from column 360.
constexpr int BESIDE_CHARS = (SCREEN_WIDTH - 2 * SIDE - PICTURE_GAP - BESIDE_WIDTH) / CHAR_WIDTH;
constexpr int MIN_PICTURE_ROWS = 16;
constexpr uint32_t MAX_RECORD_BYTES = 0xFFFF;  // the runner reads a task as one 16-bit block
// What a picture's block may take: the record less the most its other entries can take
// (header, 16 frames, 32 lines of 78 characters).
constexpr uint32_t MAX_PICTURE_BYTES = MAX_RECORD_BYTES - 27 - 8 - 16 * 10 - 32 * 86;

struct Row {
    std::string text;        // CP866
    bool paragraph = false;  // starts a paragraph
};

// Greedy word wrap; a word longer than a row is cut.
std::vector<Row> wrap(const std::string& text, int width) {
    // Each line of the text is a paragraph. Empty lines and runs of spaces yield nothing, so an
    // empty text gives no rows at all. At width 5, "ab cdefghi" becomes "ab", "cdefg" and "hi".
    std::vector<Row> rows;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row;
        bool first = true;
        const auto flush = [&] {
            rows.push_back({row, first});
            first = false;
            row.clear();
        };
        size_t at = start;
        while (at < end) {
            size_t space = text.find(' ', at);
            // A space beyond the line break belongs to a later paragraph, so the word ends at the
            // break.
            if (space == std::string::npos || space > end) space = end;
            std::string word = text.substr(at, space - at);
            at = space + 1;
            while (word.size() > size_t(width)) {
                if (!row.empty()) flush();
                row = word.substr(0, size_t(width));
                word.erase(0, size_t(width));
                flush();
            }
            if (word.empty()) continue;
            // The 1 is the joining space: at width 5, "ab" and "cd" still share a row.
            if (!row.empty() && row.size() + 1 + word.size() > size_t(width)) flush();
            row += (row.empty() ? "" : " ") + word;
        }
        if (!row.empty()) flush();
        start = end + 1;
    }
    return rows;
}

struct Metrics {
    int glyph = 0;
    int step = 0;  // from one line's y to the next
    int screenHeight = 0;
};

// The rows placed from y down; returns the y below the last glyph row.
int place(const std::vector<Row>& rows, int x, int y, uint16_t colour, const Metrics& m,
          std::vector<DraftLine>* lines) {
    // A row that starts a paragraph gets half a step more, except the first, which stays at y.
    // With a 14-row glyph and a step of 17, two rows of one paragraph from y 20 stand at 20 and
    // 37, and the result is 37 + 14 + 1 = 52. A null lines only measures.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) y += m.step + (rows[i].paragraph ? m.step / 2 : 0);
        if (lines != nullptr)
            lines->push_back(
                {static_cast<uint16_t>(x), static_cast<int16_t>(y), colour, rows[i].text});
    }
    return rows.empty() ? y : y + m.glyph + 1;
}

int heightOf(const std::vector<Row>& rows, const Metrics& m) {
    return rows.empty() ? 0 : place(rows, 0, 0, 0, m, nullptr);
}

// The picture converted to fit the box and, its image block kept clear of the runner's
// 64 KiB with room for the rest of the record, shrunk further where it needs to be.
picture::IndexedPicture convertWithin(const picture::RgbaImage& image,
                                      picture::ConvertOptions options) {
    // Block size grows with area, so the sides shrink by the square root of the excess, and the
    // 0.98 leaves a margin for rounding. A 90000-byte block against the limit of 62588 gives a
    // factor of about 0.817, so 600 columns become a box of 490. Each pass converts the original
    // image again, not the reduced one. A picture 8 columns wide or less is returned whatever its
    // size, which keeps the loop from running on.
    for (;;) {
        picture::IndexedPicture converted = picture::convertPicture(image, options);
        const uint32_t bytes = library::imageBlockSize(uint16_t(converted.widthPx - 1),
                                                       uint16_t(converted.heightPx - 1));
        if (bytes <= MAX_PICTURE_BYTES || converted.widthPx <= 8) return converted;
        const double scale = std::sqrt(double(MAX_PICTURE_BYTES) / bytes) * 0.98;
        options.boxWidthPx = std::max(8, int(converted.widthPx * scale));
        options.boxHeightPx = std::max(1, int(converted.heightPx * scale));
    }
}

struct Placed {
    std::vector<Row> textRows;
    int textChars = TEXT_CHARS;
    picture::IndexedPicture image;
    int x = 0, y = 0;
    int bottom = 0;  // the y below the text and the picture
};

// Gives nothing when the text, wrapped to the narrow column, runs past limit or when too few rows
// are left for a picture. The picture starts at top + 1 to line up with the first glyph row, since
// place counts glyph rows from y + 1.
std::optional<Placed> besideText(const picture::RgbaImage& image, picture::ConvertOptions options,
                                 const std::string& text, int top, int limit, const Metrics& m) {
    Placed p{wrap(text, BESIDE_CHARS), BESIDE_CHARS, {}, 0, top + 1, 0};
    options.boxWidthPx = BESIDE_WIDTH;
    options.boxHeightPx = limit - top;
    if (options.boxHeightPx < MIN_PICTURE_ROWS || top + heightOf(p.textRows, m) > limit)
        return std::nullopt;
    p.image = convertWithin(image, options);
    p.x = SCREEN_WIDTH - SIDE - p.image.widthPx;
    // Whichever is taller decides where the answers may begin.
    p.bottom = std::max(top + heightOf(p.textRows, m), p.y + p.image.heightPx);
    return p;
}

// A text too tall for the screen needs no test of its own: it pushes p.y down until the box has
// fewer than MIN_PICTURE_ROWS rows, or a negative number.
std::optional<Placed> belowText(const picture::RgbaImage& image, picture::ConvertOptions options,
                                const std::string& text, int top, int limit, const Metrics& m) {
    Placed p{wrap(text, TEXT_CHARS), TEXT_CHARS, {}, 0, 0, 0};
    p.y = top + heightOf(p.textRows, m) + PICTURE_GAP;
    options.boxWidthPx = SCREEN_WIDTH - 2 * SIDE;
    options.boxHeightPx = limit - p.y;
    if (options.boxHeightPx < MIN_PICTURE_ROWS) return std::nullopt;
    p.image = convertWithin(image, options);
    p.x = (SCREEN_WIDTH - p.image.widthPx) / 2;
    p.bottom = p.y + p.image.heightPx;
    return p;
}

// A missing placement counts as -1, so one that exists wins against it.
int area(const std::optional<Placed>& p) {
    return p ? p->image.widthPx * p->image.heightPx : -1;
}

struct Texts {
    std::string title, text;
    std::vector<std::string> answers;
};

// Wrapping counts bytes as characters, which holds in CP866 but not in UTF-8, so this must run
// before any wrap. It stops at the first text that cannot be converted and reports what toCp866
// put into missing.
bool convertTexts(const Question& q, Texts* texts, Refusal* refusal) {
    std::string missing;
    bool ok = toCp866(q.title, &texts->title, &missing) && toCp866(q.text, &texts->text, &missing);
    for (const std::string& answer : q.answers) {
        if (!ok) break;
        texts->answers.emplace_back();
        ok = toCp866(answer, &texts->answers.back(), &missing);
    }
    if (!ok) *refusal = {q.line, Fault::NOT_CP866, missing};
    return ok;
}

// The answers' rows and the height they take with their frames and the gaps between.
int answersHeight(const std::vector<std::vector<Row>>& answers, const Metrics& m) {
    // One answer of one row with a 14-row glyph takes 2 + 15 + 2 + 1 + 4 = 24 rows; two take 48
    // less the gap after the last, 44. These terms must match the steps by which layOutTask moves
    // y from frame to frame.
    int height = 0;
    for (const std::vector<Row>& rows : answers)
        height += FRAME_ABOVE + heightOf(rows, m) + FRAME_BELOW + 1 + FRAME_GAP;
    return height - FRAME_GAP;
}

library::Palette paletteOf(const picture::EgaPalette& ega) {
    library::Palette palette{library::PALETTE_ENTRIES, {}};
    for (int i = 0; i < library::PALETTE_ENTRIES; ++i)
        palette.colors[i] = static_cast<int8_t>(ega[size_t(i)]);
    return palette;
}

// Returns false so that a caller can record the fault and leave in one statement.
bool refuse(Refusal* refusal, int line, Fault fault, std::string detail = "") {
    *refusal = {line, fault, std::move(detail)};
    return false;
}

// The text and the picture from top down, the picture beside or below where it is larger.
bool placeTextAndPicture(const Question& q, const PictureFile* file, const Texts& texts,
                         const LayoutOptions& options, int top, int limit, const Metrics& m,
                         Placed* placed, Refusal* refusal) {
    // Without a picture, limit is not tested here; a text that is too long pushes the answers down
    // and is refused by the height check in layOutTask.
    if (file == nullptr) {
        placed->textRows = wrap(texts.text, TEXT_CHARS);
        placed->bottom = top + heightOf(placed->textRows, m);
        return true;
    }
    if (file->bytes.empty())
        return refuse(refusal, q.line, Fault::PICTURE_UNREADABLE, file->reason);
    picture::RgbaImage image;
    if (picture::decodePicture(reinterpret_cast<const uint8_t*>(file->bytes.data()),
                               file->bytes.size(), &image) != picture::Decoded::OK)
        return refuse(refusal, q.line, Fault::PICTURE_UNREADABLE, q.pictureName);
    // The picture and the lines share the task's one palette, so the conversion rule is told which
    // colours the lines use.
    const uint16_t textColours = picture::lineColourBit(TITLE_COLOUR) |
                                 picture::lineColourBit(TEXT_COLOUR) |
                                 picture::lineColourBit(ANSWER_COLOUR);
    picture::ConvertOptions convert;
    convert.mode = options.mode;
    convert.dither = options.dither;
    convert.rule = picture::ruleForTask(false, library::EGA_DEFAULT_PALETTE.colors, textColours);
    // Both placements are converted in full, because the final size is known only after
    // conversion. On equal areas the one beside the text is taken.
    std::optional<Placed> beside = besideText(image, convert, texts.text, top, limit, m);
    std::optional<Placed> below = belowText(image, convert, texts.text, top, limit, m);
    if (!beside && !below) return refuse(refusal, q.line, Fault::PICTURE_NO_ROOM);
    *placed = area(beside) >= area(below) ? *beside : *below;
    return true;
}

}  // namespace

int rowStepOf(int mode) {
    return library::glyphHeightOf(mode) + 3;
}

// The draft may be used only when this returns true. Faults in the texts or the number of answers
// leave it as it was; later ones leave it partly filled.
bool layOutTask(const Question& q, const PictureFile* file, const LayoutOptions& options,
                TaskDraft* draft, Refusal* refusal) {
    const int mode = std::clamp(options.mode, 0, int{library::MAX_DISPLAY_MODE});
    const Metrics m{library::glyphHeightOf(mode), rowStepOf(mode), library::screenHeightOf(mode)};
    Texts texts;
    if (!convertTexts(q, &texts, refusal)) return false;
    if (q.answers.size() > size_t{library::MAX_FRAMES})
        return refuse(refusal, q.line, Fault::TOO_MANY_ANSWERS, std::to_string(q.answers.size()));
    std::vector<std::vector<Row>> answers;
    for (const std::string& answer : texts.answers) answers.push_back(wrap(answer, ANSWER_CHARS));

    *draft = TaskDraft{};
    draft->mode = static_cast<int16_t>(mode);
    const std::vector<Row> title = wrap(texts.title, TEXT_CHARS);
    int y = place(title, SIDE, TOP, TITLE_COLOUR, m, &draft->lines);
    // Taking off the glyph and 1 goes back to the y of the last title row, and the text starts a
    // step and a half below it, the distance between paragraphs. With a 14-row glyph, a title row
    // at 40 puts the text at 40 + 17 + 8 = 65.
    const int top = title.empty() ? TOP : y - m.glyph - 1 + m.step + m.step / 2;
    // Reserves the answers and the half step above them. On 350 rows with a 14-row glyph and two
    // one-row answers this is 350 - 4 - 44 - 8 = 294; content ending there brings needed to
    // exactly 350.
    const int limit = m.screenHeight - BOTTOM - answersHeight(answers, m) - m.step / 2;
    Placed placed;
    if (!placeTextAndPicture(q, file, texts, options, top, limit, m, &placed, refusal))
        return false;
    place(placed.textRows, SIDE, top, TEXT_COLOUR, m, &draft->lines);
    // Without a picture the draft keeps its default palette.
    if (file != nullptr) {
        draft->palette = paletteOf(placed.image.palette);
        draft->pictures.push_back(
            {static_cast<int16_t>(placed.x), static_cast<int16_t>(placed.y),
             library::encodeImageBlock(placed.image.widthPx, placed.image.heightPx,
                                       placed.image.indices.data())});
    }
    y = placed.bottom + m.step / 2;
    for (const std::vector<Row>& rows : answers) {
        const int first = y + FRAME_ABOVE;
        const int end = place(rows, ANSWER_X, first, ANSWER_COLOUR, m, &draft->lines);
        // An answer without rows still gets a frame one glyph high.
        const int frameBottom = (rows.empty() ? first + m.glyph + 1 : end) + FRAME_BELOW;
        // The first two values are distances between opposite edges, not pixel counts: 619 - 20 =
        // 599 across.
        draft->frames.push_back({static_cast<int16_t>(FRAME_RIGHT - FRAME_LEFT),
                                 static_cast<int16_t>(frameBottom - y), FRAME_LEFT,
                                 static_cast<int16_t>(y), 0});
        y = frameBottom + 1 + FRAME_GAP;
    }
    // The loop left y a gap below the last frame, so the gap comes off before the bottom margin is
    // added. The refusal's detail reads needed/available, such as 380/350.
    const int needed = y - FRAME_GAP + BOTTOM;
    if (needed > m.screenHeight)
        return refuse(refusal, q.line, Fault::DOES_NOT_FIT,
                      std::to_string(needed) + "/" + std::to_string(m.screenHeight));
    if (draft->lines.size() > size_t{library::MAX_LINES})
        return refuse(refusal, q.line, Fault::TOO_MANY_LINES, std::to_string(draft->lines.size()));
    draft->correct = static_cast<int16_t>(q.correct);
    // The record is built only to be measured, so this comes last, when every part of the draft is
    // in place.
    if (recordOf(*draft).size() > MAX_RECORD_BYTES)
        return refuse(refusal, q.line, Fault::RECORD_TOO_LARGE);
    return true;
}

}  // namespace quizlib
