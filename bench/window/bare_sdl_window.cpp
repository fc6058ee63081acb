// The key latency's baseline: a bare SDL2 program that shows its window as the
// programs' window does (a window surface through shared memory, the same size) and,
// at each key, paints a square of it in the other of two colours and puts only that
// square on the screen; Esc ends it. It waits for events in SDL_WaitEvent.
#include <SDL.h>

namespace {

constexpr int WIDTH_PX = 1280;
constexpr int HEIGHT_PX = 960;
constexpr SDL_Rect SQUARE = {480, 320, 320, 320};

// The square, or the whole window black with the square on it.
void paint(SDL_Window* window, bool lit, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_FillRect(surface, &SQUARE,
                 lit ? SDL_MapRGB(surface->format, 0xAA, 0xAA, 0x55)
                     : SDL_MapRGB(surface->format, 0, 0, 0xAA));
    if (whole)
        SDL_UpdateWindowSurface(window);
    else
        SDL_UpdateWindowSurfaceRects(window, &SQUARE, 1);
}

}  // namespace

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare_sdl_window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, WIDTH_PX, HEIGHT_PX, 0);
    if (window == nullptr) return 1;
    bool lit = false;
    paint(window, lit, true);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            paint(window, lit, true);
        if (event.type != SDL_KEYDOWN) continue;
        if (event.key.keysym.sym == SDLK_ESCAPE) break;
        lit = !lit;
        paint(window, lit, false);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
