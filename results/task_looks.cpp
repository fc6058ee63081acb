/*
 * Loads a whole task library into memory, then finds, draws and encodes the tasks that the
 * statistics mention. The directory and the record views are made over that one buffer, which
 * lives until the function returns. Each record is drawn once, and both PNG pictures are scaled
 * from that drawing. A task that cannot be found or viewed is skipped and the rest go on, while a
 * failure of the file itself ends the run before the map is touched.
 */
#include "results/task_looks.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <limits>

#include "library/base64.h"
#include "library/directory_view.h"
#include "library/task_png.h"
#include "platform/charset/cp866.h"

namespace results {

namespace {

constexpr int PICTURE_WIDTH = 320;  // half the screen's width, at 4:3
constexpr int PICTURE_HEIGHT = 240;
constexpr int FULL_WIDTH = 640;  // the whole screen, at 4:3
constexpr int FULL_HEIGHT = 480;

// Trims before converting, while the text is still in the record's one-byte charset. Only spaces
// are cut, and a line of nothing but spaces gives an empty string.
std::string trimmedUtf8(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return platform::charset::toUtf8(text.data(), text.size());
}

// The first text line whose middle lies inside the frame, or empty.
std::string textInFrame(const library::RecordView& task, const library::AnswerFrame& frame) {
    // Lines are tried in record order. Edges count as inside, and a blank line does not end the
    // search, so a later line in the same frame can still supply the text.
    for (int i = 0; i < task.lineCount; ++i) {
        const library::LineEntry& line = task.lines[i];
        const library::LineBox box = library::lineBox(task, line);
        const int x = box.x + box.width / 2, y = box.y + box.height / 2;
        if (x >= frame.x && x <= frame.x + frame.width && y >= frame.y &&
            y <= frame.y + frame.height) {
            std::string text = trimmedUtf8(line.text);
            if (!text.empty()) return text;
        }
    }
    return {};
}

// An empty PNG gives an empty string, not a URI header without data, so callers can test for a
// missing picture.
std::string pngUri(const library::RgbImage& image) {
    const std::string png = library::pngOf(image);
    return png.empty() ? "" : "data:image/png;base64," + library::encodeBase64(png);
}

TaskLook lookOf(const library::RecordView& task) {
    library::RgbImage image = library::rgbOf(library::drawTaskScreen(task));
    // The frames are marked before scaling, so both sizes carry them.
    library::markFrames(image, task);
    TaskLook look{task.lineCount > 0 ? trimmedUtf8(task.lines[0].text) : "",
                  pngUri(library::scaledTo(image, PICTURE_WIDTH, PICTURE_HEIGHT)),
                  pngUri(library::scaledTo(image, FULL_WIDTH, FULL_HEIGHT)),
                  task.correctFrame,
                  task.frameCount,
                  {}};
    // Frames without text still get an empty entry, which keeps frameTexts[k] in step with frame
    // k.
    for (int k = 0; k < task.frameCount; ++k)
        look.frameTexts.push_back(textInFrame(task, task.frames[k]));
    return look;
}

}  // namespace

int readTaskLooks(const std::string& path, const std::vector<TaskStats>& tasks,
                  std::map<int, TaskLook>* looks) {
    // Cleared so that an error left by an earlier call is not reported for this file; EIO stands
    // in when the stream fails without setting errno.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return errno != 0 ? errno : EIO;
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return errno != 0 ? errno : EIO;
    // Checked before the cast below, which would otherwise cut the length to its low 32 bits.
    if (file.size() > std::numeric_limits<uint32_t>::max()) return -1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    const auto length = static_cast<uint32_t>(file.size());
    library::TaskDirectory directory;
    if (library::viewLibrary(bytes, length, &directory) != 0) return -1;
    for (const TaskStats& t : tasks) {
        library::TaskLocation location;
        library::RecordView task;
        // The order matters: location is filled by the first call and read by the second.
        if (library::locateTaskIn(bytes, directory, t.taskIndex, &location) != 0 ||
            library::viewRecord(bytes + location.offset, location.size, &task) != 0)
            continue;
        (*looks)[t.taskIndex] = lookOf(task);
    }
    return 0;
}

}  // namespace results
