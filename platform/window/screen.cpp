#include "platform/window/screen.h"

#include <SDL.h>

#include <cassert>
#include <initializer_list>

#include "platform/vga/vga.h"
#include "platform/window/fit.h"

namespace window {
namespace {

constexpr int MAX_HEIGHT_PX = 480;

struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureHeightPx = 0;
    uint32_t shownChange = 0;
    bool invalid = true;
    uint64_t shownAtMs = 0;
    uint32_t pixels[vga::WIDTH_PX * MAX_HEIGHT_PX] = {};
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

bool fitTexture(int heightPx) {
    if (screen.texture != nullptr && screen.textureHeightPx == heightPx) return true;
    if (screen.texture != nullptr) SDL_DestroyTexture(screen.texture);
    screen.texture = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_STREAMING, vga::WIDTH_PX, heightPx);
    screen.textureHeightPx = screen.texture != nullptr ? heightPx : 0;
    return screen.texture != nullptr;
}

void draw(uint64_t nowMs) {
    int heightPx = vga::heightPx();
    assert(heightPx > 0 && heightPx <= MAX_HEIGHT_PX &&
           "the adapter reports an unknown mode height");
    screen.shownChange = vga::changeCount();
    screen.invalid = false;
    screen.shownAtMs = nowMs;
    if (!fitTexture(heightPx)) return;
    vga::renderRgb(screen.pixels);
    SDL_UpdateTexture(screen.texture, nullptr, screen.pixels, vga::WIDTH_PX * 4);
    int widthPx = 0;
    int windowHeightPx = 0;
    SDL_GetRendererOutputSize(screen.renderer, &widthPx, &windowHeightPx);
    Rect monitor = fitMonitor(widthPx, windowHeightPx);
    SDL_Rect target{monitor.x, monitor.y, monitor.width, monitor.height};
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer);
    SDL_RenderCopy(screen.renderer, screen.texture, nullptr, &target);
    SDL_RenderPresent(screen.renderer);
}

}  // namespace

bool openScreen(const char* title, bool fullscreen) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    int widthPx = 640;
    int heightPx = 480;
    initialSize(&widthPx, &heightPx);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    screen.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                     heightPx, flags);
    if (screen.window == nullptr) return false;
    SDL_SetWindowMinimumSize(screen.window, 320, 240);
    screen.renderer = SDL_CreateRenderer(screen.window, -1, 0);
    if (screen.renderer == nullptr) {
        closeScreen();
        return false;
    }
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    screen.invalid = true;
    return true;
}

void closeScreen() {
    if (screen.texture != nullptr) SDL_DestroyTexture(screen.texture);
    if (screen.renderer != nullptr) SDL_DestroyRenderer(screen.renderer);
    if (screen.window != nullptr) SDL_DestroyWindow(screen.window);
    screen.texture = nullptr;
    screen.renderer = nullptr;
    screen.window = nullptr;
    screen.textureHeightPx = 0;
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
