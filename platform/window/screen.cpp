#include "platform/window/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "platform/vga/vga.h"
#include "platform/window/full_screen.h"
#include "platform/window/monitor_fit.h"
#include "platform/window/window_manager.h"

namespace platform::window {
namespace {

// The window takes the adapter's changed tiles, converts only those, and uploads the
// ones whose pixels differ from what it showed, so a small change (a moving outline)
// costs only the tiles it touches.
constexpr int TILE_PX = platform::vga::TILE_PX;
constexpr int MAX_WINDOW_WIDTH_PX = 32768;  // the X11 limit

// A rectangle of screen pixels, right and bottom excluded; empty when right is 0.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Screen {
    SDL_Window* window = nullptr;
    int frameHeightPx = 0;
    int targetWidthPx = 0;  // the window surface drawn last
    int targetHeightPx = 0;
    bool invalid = true;  // the whole window must be drawn again
    uint64_t shownAtMs = 0;
    uint32_t frame[platform::vga::WIDTH_PX * platform::vga::MAX_HEIGHT_PX] =
        {};                                                  // what the window shows
    uint32_t strip[platform::vga::WIDTH_PX * TILE_PX] = {};  // one tile row, converted anew
    platform::vga::TileChanges changes;
    Box moved[platform::vga::TILE_COLUMNS] = {};     // the pixels that moved in each tile of a row
    int16_t columnSource[MAX_WINDOW_WIDTH_PX] = {};  // for each window column of the monitor
    int columnsWidthPx = 0;                          // the monitor width they are for
    SDL_Rect updates[platform::vga::TILE_COLUMNS * platform::vga::TILE_ROWS] = {};
    uint32_t line[MAX_WINDOW_WIDTH_PX] = {};  // one scaled row on its way to the window
};

Screen screen;

// The first window is the largest of 2, 1.5 and 1 times 640 x 480 that fits the desktop.
void initialSize(int* widthPx, int* heightPx) {
    SDL_Rect usable{0, 0, 640, 480};
    SDL_GetDisplayUsableBounds(0, &usable);
    for (int halves : {4, 3, 2}) {
        *widthPx = 320 * halves;
        *heightPx = 240 * halves;
        if (*widthPx <= usable.w && *heightPx <= usable.h) return;
    }
}

// Tile rows run down from the top; the last one of 350 rows is cut short.
int tileRows() {
    return (screen.frameHeightPx + TILE_PX - 1) / TILE_PX;
}
int tileHeightPx(int row) {
    int remainingPx = screen.frameHeightPx - row * TILE_PX;
    return remainingPx < TILE_PX ? remainingPx : TILE_PX;
}

// Takes the pixels of one row of a tile that differ from what the window shows into
// the frame, growing the tile's box of moved pixels.
void takeTileRow(const uint32_t* fresh, uint32_t* old, int x, int y, Box* moved) {
    if (std::memcmp(fresh, old, TILE_PX * 4) == 0) return;
    int first = 0, last = TILE_PX - 1;
    while (fresh[first] == old[first]) ++first;
    while (fresh[last] == old[last]) --last;
    std::memcpy(old, fresh, TILE_PX * 4);
    if (moved->right == 0) *moved = {x + first, y, x + last + 1, y + 1};
    moved->left = std::min(moved->left, x + first);
    moved->right = std::max(moved->right, x + last + 1);
    moved->bottom = y + 1;
}

// Converts the changed tiles of a row into the strip, then takes into the frame the
// pixels that differ from it, noting in screen.moved where they are.
void refreshRow(int row) {
    const bool* changed = screen.changes.tiles[row];
    int top = row * TILE_PX;
    int heightPx = tileHeightPx(row);
    std::fill(std::begin(screen.moved), std::end(screen.moved), Box{});
    for (int first = 0; first < platform::vga::TILE_COLUMNS; ++first) {
        if (!changed[first]) continue;
        int end = first + 1;
        while (end < platform::vga::TILE_COLUMNS && changed[end]) ++end;
        platform::vga::renderRgbRect(first * TILE_PX, top, end * TILE_PX, top + heightPx,
                                     screen.strip + first * TILE_PX, platform::vga::WIDTH_PX);
        for (int column = first; column < end; ++column) {
            int x = column * TILE_PX;
            for (int y = 0; y < heightPx; ++y)
                takeTileRow(screen.strip + y * platform::vga::WIDTH_PX + x,
                            screen.frame + (top + y) * platform::vga::WIDTH_PX + x, x, top + y,
                            &screen.moved[column]);
        }
        first = end;
    }
}

// The first window pixel that shows source pixel s (sourceOf the other way).
int firstTargetOf(int s, int sourceExtent, int extent) {
    return static_cast<int>((2LL * s * extent + sourceExtent - 1) / (2LL * sourceExtent));
}

// Scales a box of the screen into the window; the window rectangle drawn. Window rows
// that show the same screen row are copied.
SDL_Rect drawBox(SDL_Surface* target, SDL_Rect monitor, const Box& box) {
    int heightPx = screen.frameHeightPx;
    int x0 = firstTargetOf(box.left, platform::vga::WIDTH_PX, monitor.w);
    int x1 = firstTargetOf(box.right, platform::vga::WIDTH_PX, monitor.w);
    int y0 = firstTargetOf(box.top, heightPx, monitor.h);
    int y1 = firstTargetOf(box.bottom, heightPx, monitor.h);
    int bytesPerPixel = target->format->BytesPerPixel;
    bool sameFormat = target->format->format == SDL_PIXELFORMAT_RGB888;
    int sourceRow = -1;
    uint8_t* previous = nullptr;
    for (int y = y0; y < y1; ++y) {
        auto* to = static_cast<uint8_t*>(target->pixels) + (monitor.y + y) * target->pitch +
                   (monitor.x + x0) * bytesPerPixel;
        int source = sourceOf(y, heightPx, monitor.h);
        if (source == sourceRow) {
            std::memcpy(to, previous, static_cast<size_t>((x1 - x0) * bytesPerPixel));
            continue;
        }
        sourceRow = source;
        previous = to;
        const uint32_t* line = screen.frame + source * platform::vga::WIDTH_PX;
        uint32_t* scaled = sameFormat ? reinterpret_cast<uint32_t*>(to) : screen.line;
        for (int x = x0; x < x1; ++x) scaled[x - x0] = line[screen.columnSource[x]];
        if (!sameFormat)
            SDL_ConvertPixels(x1 - x0, 1, SDL_PIXELFORMAT_RGB888, screen.line, (x1 - x0) * 4,
                              target->format->format, to, target->pitch);
    }
    return SDL_Rect{monitor.x + x0, monitor.y + y0, x1 - x0, y1 - y0};
}

// Draws every tile (whole) or those whose pixels changed; how many rectangles it drew.
int drawTiles(SDL_Surface* target, bool whole) {
    SDL_Rect monitor = fitMonitor(target->w, target->h);
    if (monitor.w != screen.columnsWidthPx) {
        for (int x = 0; x < monitor.w; ++x)
            screen.columnSource[x] =
                static_cast<int16_t>(sourceOf(x, platform::vga::WIDTH_PX, monitor.w));
        screen.columnsWidthPx = monitor.w;
    }
    int count = 0;
    for (int row = 0; row < tileRows(); ++row) {
        if (whole) {
            Box all{0, row * TILE_PX, platform::vga::WIDTH_PX, row * TILE_PX + tileHeightPx(row)};
            screen.updates[count++] = drawBox(target, monitor, all);
            continue;
        }
        const bool* changed = screen.changes.tiles[row];
        if (std::find(changed, changed + platform::vga::TILE_COLUMNS, true) ==
            changed + platform::vga::TILE_COLUMNS)
            continue;
        refreshRow(row);
        // Neighbouring tiles whose pixels moved go up as one box.
        for (int column = 0; column < platform::vga::TILE_COLUMNS; ++column) {
            Box box = screen.moved[column];
            if (box.right == 0) continue;
            for (; column + 1 < platform::vga::TILE_COLUMNS && screen.moved[column + 1].right != 0;
                 ++column) {
                const Box& next = screen.moved[column + 1];
                box = {box.left, std::min(box.top, next.top), next.right,
                       std::max(box.bottom, next.bottom)};
            }
            SDL_Rect drawn = drawBox(target, monitor, box);
            if (drawn.w > 0 && drawn.h > 0) screen.updates[count++] = drawn;
        }
    }
    return count;
}

void draw(uint64_t nowMs) {
    int heightPx = platform::vga::heightPx();
    assert(heightPx > 0 && heightPx <= platform::vga::MAX_HEIGHT_PX &&
           "the adapter reports an unknown mode height");
    screen.shownAtMs = nowMs;
    platform::vga::takeChanges(&screen.changes);
    SDL_Surface* target = SDL_GetWindowSurface(screen.window);
    bool drawable = target != nullptr && target->w <= MAX_WINDOW_WIDTH_PX && target->h >= 3;
    if (!drawable || (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)) {
        screen.invalid = true;  // the changes just taken are drawn with the rest later
        return;
    }
    bool whole = screen.invalid || heightPx != screen.frameHeightPx ||
                 target->w != screen.targetWidthPx || target->h != screen.targetHeightPx;
    screen.frameHeightPx = heightPx;
    screen.targetWidthPx = target->w;
    screen.targetHeightPx = target->h;
    screen.invalid = false;
    if (whole) {
        platform::vga::renderRgb(screen.frame);
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    }
    int count = drawTiles(target, whole);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (whole)
        SDL_UpdateWindowSurface(screen.window);
    else if (count > 0)
        SDL_UpdateWindowSurfaceRects(screen.window, screen.updates, count);
}

}  // namespace

bool openScreen(const char* title, bool fullscreen) {
    // X11 shows a window surface through shared memory; left to itself SDL would go
    // through OpenGL, which on a software GL costs more than the whole program.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int widthPx = 640;
    int heightPx = 480;
    initialSize(&widthPx, &heightPx);
    // Hidden until full screen is set, so it appears at its final size.
    screen.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                     heightPx, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (screen.window == nullptr) return false;
    SDL_SetWindowMinimumSize(screen.window, 320, 240);
    setFullScreen(screen.window, fullscreen);
    SDL_ShowWindow(screen.window);
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    screen.invalid = true;
    return true;
}

void closeScreen() {
    if (screen.window != nullptr) SDL_DestroyWindow(screen.window);
    screen.window = nullptr;
}

uint64_t showScreen(uint64_t nowMs, uint64_t minIntervalMs) {
    if (!screen.invalid && !platform::vga::screenChanged()) return 0;
    if (nowMs - screen.shownAtMs < minIntervalMs) return screen.shownAtMs + minIntervalMs;
    draw(nowMs);
    return 0;
}

void showChangedScreen(uint64_t nowMs) {
    if (screen.invalid || platform::vga::screenChanged()) draw(nowMs);
}

void invalidateScreen() {
    screen.invalid = true;
}

void toggleFullscreen() {
    setFullScreen(screen.window, !fullScreen());
    SDL_ShowCursor(fullScreen() ? SDL_DISABLE : SDL_ENABLE);
    screen.invalid = true;
}

void lockScreen() {
    // SDL would minimize a full-screen window that holds the keyboard on Alt+Tab.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    setFullScreen(screen.window, true);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetWindowKeyboardGrab(screen.window, SDL_TRUE);
    SDL_SetWindowMouseGrab(screen.window, SDL_TRUE);
    screen.invalid = true;
}

bool screenHeld() {
    const Uint32 flags = SDL_GetWindowFlags(screen.window);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0 &&
           (flags & SDL_WINDOW_INPUT_FOCUS) != 0 && coversDisplay(screen.window);
}

void reclaimScreen() {
    activateWindow(screen.window);
    if (!coversDisplay(screen.window)) reassertFullScreen(screen.window);
    screen.invalid = true;
}

void setScreenTitle(const char* title) {
    SDL_SetWindowTitle(screen.window, title);
}

}  // namespace platform::window
