// A small program for the window's tests and measurements: writes each key it reads,
// with the shift state it reads right after, to a file; shows a test screen in a
// graphics or the text mode, changing part of it at each key until Esc; animates one
// step per display frame until a key; sounds the bell and waits for it to end; or
// writes each press and release of a mouse button, with its place, to a file until Esc.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/bios/video.h"
#include "platform/boot/boot.h"
#include "platform/charset/cp866_literal.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"
#include "platform/vga/vga.h"

namespace {

constexpr const char* USAGE =
    "window_probe keys FILE | graphics | text | animate | bell | mouse FILE";

void recordKeys(const char* path) {
    FILE* out = std::fopen(path, "w");
    if (out == nullptr) platform::machine::exit(3);
    uint16_t code = 0;
    while (code != platform::bios::KEY_ESC) {
        code = platform::bios::readKey();
        std::fprintf(out, "0x%04X 0x%02X\n", code, platform::bios::shiftState() & 0x0F);
        std::fflush(out);
    }
    std::fclose(out);
}

// In the 640 x 350 screen: "press B X Y" and "release B X Y" lines, B 0 left, 1 right.
void recordMouse(const char* path) {
    FILE* out = std::fopen(path, "w");
    if (out == nullptr) platform::machine::exit(3);
    platform::bios::resetMouse();
    while (!platform::bios::keyWaiting() || platform::bios::readKey() != platform::bios::KEY_ESC) {
        for (int button = 0; button < platform::bios::MOUSE_BUTTONS; ++button) {
            for (bool press : {true, false}) {
                const platform::bios::MouseClicks clicks =
                    press ? platform::bios::mousePresses(button)
                          : platform::bios::mouseReleases(button);
                for (int n = 0; n < clicks.count; ++n)
                    std::fprintf(out, "%s %d %d %d\n", press ? "press" : "release", button,
                                 clicks.x, clicks.y);
            }
        }
        std::fflush(out);
    }
    std::fclose(out);
}

// Each plane gets its own pattern, so a plane that goes astray changes the colours.
void drawPlanes() {
    platform::vga::setDisplay(platform::vga::Display::GRAPHICS, 350);
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        uint8_t* bytes = platform::vga::plane(p);
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < platform::vga::BYTES_PER_ROW; ++x) {
                const uint8_t patterns[4] = {
                    static_cast<uint8_t>(x % 2 ? 0xFF : 0x00),
                    static_cast<uint8_t>(y / 10 % 2 ? 0xF0 : 0x0F),
                    static_cast<uint8_t>((x + y / 25) % 3 == 0 ? 0xCC : 0x33),
                    static_cast<uint8_t>(y < 175 ? 0x81 : 0x7E)};
                bytes[y * platform::vga::BYTES_PER_ROW + x] = patterns[p];
            }
    }
}

void drawText() {
    platform::vga::setDisplay(platform::vga::Display::TEXT, 400);
    const char* line = "Тест окна: ╔══╗ ║Ёё║ ╚══╝ ░▒▓█ Щит Ящик"_cp866;
    platform::vga::TextCell* cells = platform::vga::changeTextCells(
        0, 0, platform::vga::TEXT_ROWS - 1, platform::vga::TEXT_COLUMNS - 1);
    for (int row = 0; row < platform::vga::TEXT_ROWS; ++row)
        for (int column = 0; column < platform::vga::TEXT_COLUMNS; ++column) {
            size_t index = static_cast<size_t>(column + row) % std::strlen(line);
            cells[row * platform::vga::TEXT_COLUMNS + column] = {
                static_cast<uint8_t>(line[index]), static_cast<uint8_t>((row * 7 + column) & 0x7F)};
        }
    platform::vga::setTextCursor(platform::vga::TEXT_ROWS, 0);
}

// Inverts some bits of a block that crosses tiles of the window and reaches the bottom.
void changeScreen() {
    if (platform::vga::display() == platform::vga::Display::TEXT) {
        platform::vga::TextCell* cells =
            platform::vga::changeTextCells(5, 10, platform::vga::TEXT_ROWS - 1, 30);
        for (int row = 5; row < platform::vga::TEXT_ROWS; ++row)
            for (int column = 10; column < 31; ++column)
                cells[row * platform::vga::TEXT_COLUMNS + column].attribute ^= 0x35;
        return;
    }
    for (int p : {0, 2})
        for (int y = 100; y < 350; ++y)
            for (int x = 10; x < 31; ++x)
                platform::vga::plane(p)[y * platform::vga::BYTES_PER_ROW + x] ^= 0x5A;
}

// An outline-like animation: one row of every plane inverted, moving a row a frame,
// marked changed as the drawing library marks what it draws.
void animate() {
    drawPlanes();
    for (int row = 0; !platform::bios::keyWaiting(); row = (row + 1) % 350) {
        for (int p = 0; p < platform::vga::PLANES; ++p) {
            uint8_t* bytes = platform::vga::planeForDrawing(p) + row * platform::vga::BYTES_PER_ROW;
            for (int x = 0; x < platform::vga::BYTES_PER_ROW; ++x) bytes[x] ^= 0xFF;
        }
        platform::vga::markChanged(static_cast<uint32_t>(row * platform::vga::BYTES_PER_ROW),
                                   platform::vga::BYTES_PER_ROW);
        platform::machine::waitFrame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    int code = platform::boot::start("window_probe");
    if (code != 0) return code;
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "keys") == 0 && argc > 2) {
        recordKeys(argv[2]);
    } else if (std::strcmp(what, "graphics") == 0 || std::strcmp(what, "text") == 0) {
        what[0] == 'g' ? drawPlanes() : drawText();
        while (platform::bios::readKey() != platform::bios::KEY_ESC) changeScreen();
    } else if (std::strcmp(what, "mouse") == 0 && argc > 2) {
        drawPlanes();
        recordMouse(argv[2]);
    } else if (std::strcmp(what, "bell") == 0) {
        platform::bios::bell();
        platform::machine::waitUntil(platform::machine::nowMs() + 300);
    } else if (std::strcmp(what, "animate") == 0) {
        animate();
        platform::bios::readKey();
    } else {
        std::fprintf(stderr, "usage: %s\n", USAGE);
        platform::machine::exit(2);
    }
    platform::machine::exit(0);
}
