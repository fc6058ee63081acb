#include "platform/window/screen.h"

#include <SDL.h>

#include <cassert>
#include <cstring>
#include <initializer_list>

#include "platform/vga/vga.h"
#include "platform/window/fit.h"

namespace window {
namespace {

constexpr int MAX_HEIGHT_PX = 480;
// The screen is compared and shown in tiles, so a small change (a moving outline)
// costs only the tiles it touches.
constexpr int TILE_WIDTH_PX = 32;
constexpr int TILE_HEIGHT_PX = 16;
constexpr int TILE_COLUMNS = vga::WIDTH_PX / TILE_WIDTH_PX;
constexpr int MAX_TILE_ROWS = MAX_HEIGHT_PX / TILE_HEIGHT_PX;
constexpr int MAX_WINDOW_WIDTH_PX = 32768;  // the X11 limit

struct Screen {
    SDL_Window* window = nullptr;
    int frameHeightPx = 0;
    int targetWidthPx = 0;  // the window surface drawn last
    int targetHeightPx = 0;
    uint32_t shownChange = 0;
    bool invalid = true;  // the whole window must be drawn again
    uint64_t shownAtMs = 0;
    // The frame being drawn and the one drawn before it, which it is compared with.
    uint32_t frames[2][vga::WIDTH_PX * MAX_HEIGHT_PX] = {};
    int current = 0;
    int16_t columnSource[MAX_WINDOW_WIDTH_PX] = {};  // for each window column of the monitor
    int columnsWidthPx = 0;                          // the monitor width they are for
    SDL_Rect updates[TILE_COLUMNS * MAX_TILE_ROWS] = {};
    uint32_t line[MAX_WINDOW_WIDTH_PX] = {};  // one scaled row on its way to the window
};

Screen screen;

uint32_t* frame() {
    return screen.frames[screen.current];
}
uint32_t* shown() {
    return screen.frames[1 - screen.current];
}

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

// Tile rows run down from the top; the last one of 200 or 350 rows is cut short.
int tileRows() {
    return (screen.frameHeightPx + TILE_HEIGHT_PX - 1) / TILE_HEIGHT_PX;
}
int tileHeightPx(int row) {
    int remainingPx = screen.frameHeightPx - row * TILE_HEIGHT_PX;
    return remainingPx < TILE_HEIGHT_PX ? remainingPx : TILE_HEIGHT_PX;
}

bool tileChanged(int column, int row) {
    int top = row * TILE_HEIGHT_PX;
    for (int y = top; y < top + tileHeightPx(row); ++y) {
        size_t offset = static_cast<size_t>(y) * vga::WIDTH_PX + column * TILE_WIDTH_PX;
        if (std::memcmp(frame() + offset, shown() + offset, TILE_WIDTH_PX * 4) != 0) return true;
    }
    return false;
}

// Nearest scaling with the source pixel taken at each window pixel's centre: window
// pixel d of extent D shows source pixel (2d + 1) S / 2D, and source pixel s starts at
// the first d that shows it.
int sourceOf(int d, int sourceExtent, int extent) {
    return static_cast<int>((2LL * d + 1) * sourceExtent / (2LL * extent));
}
int firstTargetOf(int s, int sourceExtent, int extent) {
    return static_cast<int>((2LL * s * extent + sourceExtent - 1) / (2LL * sourceExtent));
}

// Scales columns [first, last) of a tile row into the window; the window rectangle drawn.
SDL_Rect drawRun(SDL_Surface* target, Rect monitor, int first, int last, int row) {
    int heightPx = screen.frameHeightPx;
    int x0 = firstTargetOf(first * TILE_WIDTH_PX, vga::WIDTH_PX, monitor.width);
    int x1 = firstTargetOf(last * TILE_WIDTH_PX, vga::WIDTH_PX, monitor.width);
    int y0 = firstTargetOf(row * TILE_HEIGHT_PX, heightPx, monitor.height);
    int y1 = firstTargetOf(row * TILE_HEIGHT_PX + tileHeightPx(row), heightPx, monitor.height);
    int bytesPerPixel = target->format->BytesPerPixel;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* line = frame() + sourceOf(y, heightPx, monitor.height) * vga::WIDTH_PX;
        for (int x = x0; x < x1; ++x) screen.line[x - x0] = line[screen.columnSource[x]];
        auto* to = static_cast<uint8_t*>(target->pixels) + (monitor.y + y) * target->pitch +
                   (monitor.x + x0) * bytesPerPixel;
        SDL_ConvertPixels(x1 - x0, 1, SDL_PIXELFORMAT_RGB888, screen.line, (x1 - x0) * 4,
                          target->format->format, to, target->pitch);
    }
    return SDL_Rect{monitor.x + x0, monitor.y + y0, x1 - x0, y1 - y0};
}

// Draws the changed tiles (all after invalidate) and returns how many rectangles changed.
int drawTiles(SDL_Surface* target, bool whole) {
    Rect monitor = fitMonitor(target->w, target->h);
    if (monitor.width != screen.columnsWidthPx) {
        for (int x = 0; x < monitor.width; ++x)
            screen.columnSource[x] =
                static_cast<int16_t>(sourceOf(x, vga::WIDTH_PX, monitor.width));
        screen.columnsWidthPx = monitor.width;
    }
    int count = 0;
    for (int row = 0; row < tileRows(); ++row) {
        for (int column = 0; column < TILE_COLUMNS; ++column) {
            if (!whole && !tileChanged(column, row)) continue;
            int last = column + 1;
            while (last < TILE_COLUMNS && (whole || tileChanged(last, row))) ++last;
            screen.updates[count++] = drawRun(target, monitor, column, last, row);
            column = last;
        }
    }
    return count;
}

void draw(uint64_t nowMs) {
    int heightPx = vga::heightPx();
    assert(heightPx > 0 && heightPx <= MAX_HEIGHT_PX &&
           "the adapter reports an unknown mode height");
    screen.shownChange = vga::changeCount();
    screen.shownAtMs = nowMs;
    SDL_Surface* target = SDL_GetWindowSurface(screen.window);
    if (target == nullptr || target->w > MAX_WINDOW_WIDTH_PX || target->h < 3) return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    vga::renderRgb(frame());
    bool whole = screen.invalid || heightPx != screen.frameHeightPx ||
                 target->w != screen.targetWidthPx || target->h != screen.targetHeightPx;
    screen.frameHeightPx = heightPx;
    screen.targetWidthPx = target->w;
    screen.targetHeightPx = target->h;
    screen.invalid = false;
    if (whole) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    int count = drawTiles(target, whole);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    screen.current = 1 - screen.current;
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
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    screen.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                     heightPx, flags);
    if (screen.window == nullptr) return false;
    SDL_SetWindowMinimumSize(screen.window, 320, 240);
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    screen.invalid = true;
    return true;
}

void closeScreen() {
    if (screen.window != nullptr) SDL_DestroyWindow(screen.window);
    screen.window = nullptr;
}

uint64_t showScreen(uint64_t nowMs) {
    if (!screen.invalid && screen.shownChange == vga::changeCount()) return 0;
    if (nowMs - screen.shownAtMs < FRAME_MS) return screen.shownAtMs + FRAME_MS;
    draw(nowMs);
    return 0;
}

void showChangedScreen(uint64_t nowMs) {
    if (screen.invalid || screen.shownChange != vga::changeCount()) draw(nowMs);
}

void invalidateScreen() {
    screen.invalid = true;
}

void toggleFullscreen() {
    bool fullscreen = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(screen.window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
    screen.invalid = true;
}

void setScreenTitle(const char* title) {
    SDL_SetWindowTitle(screen.window, title);
}

}  // namespace window
