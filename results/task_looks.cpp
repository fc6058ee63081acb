#include "results/task_looks.h"

#include <png.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <limits>

#include "library/directory_view.h"
#include "platform/charset/cp866.h"

namespace results {

namespace {

constexpr int PICTURE_WIDTH = 320;  // half the screen's width, at 4:3
constexpr int PICTURE_HEIGHT = 240;
constexpr int FULL_WIDTH = 640;  // the whole screen, at 4:3
constexpr int FULL_HEIGHT = 480;

std::string trimmedUtf8(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return platform::charset::toUtf8(text.data(), text.size());
}

// The first text line whose middle lies inside the frame, or empty.
std::string textInFrame(const library::RecordView& task, const library::AnswerFrame& frame) {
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

std::string pngUri(const library::RgbImage& image) {
    const std::string png = pngBytes(image);
    return png.empty() ? "" : "data:image/png;base64," + base64(png);
}

TaskLook lookOf(const library::RecordView& task) {
    library::RgbImage image = library::rgbOf(library::drawTaskScreen(task));
    library::markFrames(image, task);
    TaskLook look{task.lineCount > 0 ? trimmedUtf8(task.lines[0].text) : "",
                  pngUri(library::scaledTo(image, PICTURE_WIDTH, PICTURE_HEIGHT)),
                  pngUri(library::scaledTo(image, FULL_WIDTH, FULL_HEIGHT)),
                  task.correctFrame,
                  task.frameCount,
                  {}};
    for (int k = 0; k < task.frameCount; ++k)
        look.frameTexts.push_back(textInFrame(task, task.frames[k]));
    return look;
}

}  // namespace

int readTaskLooks(const std::string& path, const std::vector<TaskStats>& tasks,
                  std::map<int, TaskLook>* looks) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return errno != 0 ? errno : EIO;
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return errno != 0 ? errno : EIO;
    if (file.size() > std::numeric_limits<uint32_t>::max()) return -1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    const auto length = static_cast<uint32_t>(file.size());
    library::TaskDirectory directory;
    if (library::viewLibrary(bytes, length, &directory) != 0) return -1;
    for (const TaskStats& t : tasks) {
        library::TaskLocation location;
        library::RecordView task;
        if (library::locateTaskIn(bytes, directory, t.taskIndex, &location) != 0 ||
            library::viewRecord(bytes + location.offset, location.size, &task) != 0)
            continue;
        (*looks)[t.taskIndex] = lookOf(task);
    }
    return 0;
}

std::string pngBytes(const library::RgbImage& image) {
    std::vector<uint8_t> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (uint32_t p : image.pixels)
        for (int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(p >> shift));
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

std::string base64(const std::string& bytes) {
    constexpr const char* DIGITS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 |
                           uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += DIGITS[(n >> shift) & 0x3F];
    }
    if (i < bytes.size()) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += DIGITS[(n >> 18) & 0x3F];
        out += DIGITS[(n >> 12) & 0x3F];
        out += i + 1 < bytes.size() ? DIGITS[(n >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

}  // namespace results
