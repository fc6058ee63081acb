// platform_probe: a small program on the emulated PC for end-to-end tests of the
// machine. It prints the code of every key it reads and acts on some of them:
//   t e c g   text mode, 640 x 350, 640 x 200, 640 x 480 (graphics with colour bars)
//   w         waits for the next tick and prints the ticks passed
//   s         waits until the DOS clock's second changes and prints the time
//   p         polls the keyboard (key test) until a key waits; prints the milliseconds passed
//   h         looks for a key once, prints "pausing", pauses one second without looking
//             at the keyboard, and prints the milliseconds passed and whether a key came
//   l         reads a console line of at most 5 characters and prints it
//   b         sounds the bell
//   a         paces 60 animation frames and prints the milliseconds they took
//   f         creates probe.out and writes one byte three times, printing each count
//   r         prints a CP866 line on PRN
//   m         watches the mouse until a key waits: prints each press and release of the
//             left button with its place, the buttons held and the pointer's place then
//   Esc       ends with exit code 7
#include <cstdint>
#include <initializer_list>

#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/bios/ticks.h"
#include "platform/bios/video.h"
#include "platform/boot/boot.h"
#include "platform/dos/console.h"
#include "platform/dos/datetime.h"
#include "platform/dos/files.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"
#include "platform/vga/vga.h"

namespace {

constexpr int EXIT_PROBE = 7;

// Sixteen vertical bars of 40 pixels, one per colour, through write mode 2.
void drawColourBars() {
    platform::vga::outPort(platform::vga::GC_INDEX, platform::vga::GC_MODE);
    platform::vga::outPort(platform::vga::GC_DATA, 2);
    for (int y = 0; y < platform::vga::heightPx(); ++y) {
        for (int column = 0; column < platform::vga::BYTES_PER_ROW; ++column) {
            uint32_t offset = static_cast<uint32_t>(y * platform::vga::BYTES_PER_ROW + column);
            platform::vga::readMemory(offset);
            platform::vga::writeMemory(offset, static_cast<uint8_t>(column * 8 / 40));
        }
    }
    platform::vga::resetController();
}

void graphics(uint8_t mode) {
    platform::bios::setVideoMode(mode);
    drawColourBars();
}

void waitSecond() {
    uint8_t second = platform::dos::getTime().second;
    platform::dos::Time time = platform::dos::getTime();
    while (time.second == second) time = platform::dos::getTime();
    platform::dos::printConsole("time %02d:%02d:%02d\r\n", time.hour, time.minute, time.second);
}

void pollForKey() {
    int64_t start = platform::machine::nowMs();
    while (!platform::bios::keyWaiting()) {
    }
    platform::dos::printConsole("polled %lld ms\r\n",
                                static_cast<long long>(platform::machine::nowMs() - start));
}

void pauseOneSecond() {
    platform::bios::keyWaiting();
    platform::dos::printConsole("pausing\r\n");
    int64_t start = platform::machine::nowMs();
    platform::machine::pause(start + 1000);
    platform::dos::printConsole("paused %lld ms, key %s\r\n",
                                static_cast<long long>(platform::machine::nowMs() - start),
                                platform::bios::keyBuffered() ? "waiting" : "none");
}

void animate() {
    int64_t start = platform::machine::nowMs();
    for (int frame = 0; frame < 60; ++frame) platform::machine::waitFrame();
    platform::dos::printConsole("frames %lld ms\r\n",
                                static_cast<long long>(platform::machine::nowMs() - start));
}

void readLine() {
    char line[6];
    platform::dos::readConsoleLine(line, 5);
    platform::dos::printConsole("\nline [%s]\r\n", line);
}

void writeFile() {
    int handle = platform::dos::create("probe.out");
    int32_t counts[3] = {};
    for (int32_t& count : counts) count = platform::dos::write(handle, "\xC4", 1);
    platform::dos::close(handle);
    platform::dos::printConsole("wrote %d %d %d\r\n", counts[0], counts[1], counts[2]);
}

void watchMouse() {
    platform::bios::resetMouse();
    while (!platform::bios::keyWaiting()) {
        for (bool press : {true, false}) {
            const platform::bios::MouseClicks clicks =
                press ? platform::bios::mousePresses(platform::bios::MOUSE_LEFT)
                      : platform::bios::mouseReleases(platform::bios::MOUSE_LEFT);
            if (clicks.count == 0) continue;
            const platform::bios::MouseStatus now = platform::bios::mouseStatus();
            platform::dos::printConsole("%s %d at %d %d, held %d at %d %d\r\n",
                                        press ? "press" : "release", clicks.count, clicks.x,
                                        clicks.y, now.buttons, now.x, now.y);
        }
    }
}

void printLine() {
    int handle = platform::dos::open("PRN", platform::dos::OPEN_WRITE);
    platform::dos::write(handle, "\x8F\xA5\xE7\xA0\xE2\xEC\r\n", 8);  // "Печать"
    platform::dos::close(handle);
}

void act(uint16_t key) {
    switch (key & 0xFF) {
        case 't':
            platform::bios::setVideoMode(platform::bios::MODE_TEXT);
            break;
        case 'e':
            graphics(platform::bios::MODE_EGA_350);
            break;
        case 'c':
            graphics(platform::bios::MODE_EGA_200);
            break;
        case 'g':
            graphics(platform::bios::MODE_VGA_480);
            break;
        case 'w': {
            uint32_t start = platform::bios::tickCount();
            platform::dos::printConsole(
                "ticks %u\r\n", static_cast<unsigned>(platform::bios::waitNextTick() - start));
            break;
        }
        case 's':
            waitSecond();
            break;
        case 'p':
            pollForKey();
            break;
        case 'h':
            pauseOneSecond();
            break;
        case 'l':
            readLine();
            break;
        case 'b':
            platform::bios::bell();
            break;
        case 'a':
            animate();
            break;
        case 'm':
            watchMouse();
            break;
        case 'f':
            writeFile();
            break;
        case 'r':
            printLine();
            break;
        default:
            break;
    }
}

}  // namespace

int main() {
    int code = platform::boot::start("platform_probe");
    if (code != 0) return code;
    platform::dos::Time time = platform::dos::getTime();
    platform::dos::printConsole("probe %02d:%02d:%02d\r\n", time.hour, time.minute, time.second);
    for (;;) {
        uint16_t key = platform::bios::readKey();
        platform::dos::printConsole("key %04X shift %u\r\n", key, platform::bios::shiftState());
        if (key == platform::bios::KEY_ESC) platform::machine::exit(EXIT_PROBE);
        act(key);
    }
}
