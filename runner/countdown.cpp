#include "runner/countdown.h"

#include <cstdio>

#include "platform/dos/datetime.h"
#include "platform/gfx/graphics.h"
#include "runner/journal.h"

namespace runner {

namespace {

void drawFullBar(int maxX, int height) {
    platform::gfx::setFillStyle(platform::gfx::BKSLASH_FILL, platform::gfx::maxColor());
    platform::gfx::bar(0, 0, maxX, height);
    platform::gfx::rectangle(0, 0, maxX, height);
    // Leaves solid colour 0 as the current fill, which shortenBar depends on to erase the used-up
    // part.
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 0);
}

// Cuts the bar back to the time left and shows the seconds at its right end.
void shortenBar(int16_t showTime, int maxX, int height, int remaining) {
    int32_t length = int32_t{remaining} * maxX / showTime;
    char number[8];
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(remaining));
    int left = maxX - platform::gfx::textWidth(number);
    if (length == 0) length = left - 2;
    platform::gfx::bar(static_cast<int>(length), 0, maxX, height);
    platform::gfx::setColor(platform::gfx::maxColor());
    platform::gfx::outTextXY(left, 0, number);
}

}  // namespace

void redrawCountdown(const Runner& run) {
    const Countdown& countdown = run.screen.countdown;
    if (!countdown.barDrawn) return;
    int maxX = platform::gfx::maxX();
    int height = platform::gfx::textHeight("0");
    drawFullBar(maxX, height);
    int remaining = countdown.taskLimit - countdown.taskSeconds;
    if (remaining < run.config.showTime) shortenBar(run.config.showTime, maxX, height, remaining);
}

void startCountdown(Countdown& countdown, int16_t limit, int16_t gone) {
    countdown.taskLimit = limit;
    countdown.taskSeconds = gone;
    // A task going on counts from the next second on: the one it was cut in is counted.
    if (gone > 0) countdown.lastSecond = platform::dos::getTime().second;
}

int tickClock(Runner& run) {
    Countdown& countdown = run.screen.countdown;
    int maxX = platform::gfx::maxX();
    int height = platform::gfx::textHeight("0");
    // Until the first second is counted the full bar is drawn on every call.
    if (countdown.taskSeconds == 0) countdown.barDrawn = false;
    if (!countdown.barDrawn && countdown.taskLimit - countdown.taskSeconds <= run.config.showTime) {
        drawFullBar(maxX, height);
        countdown.barDrawn = true;
    }
    uint8_t second = platform::dos::getTime().second;
    if (countdown.taskLimit != 0 && second != countdown.lastSecond) {
        ++countdown.taskSeconds;
        countdown.lastSecond = second;
        int remaining = countdown.taskLimit - countdown.taskSeconds;
        if (remaining < run.config.showTime)
            shortenBar(run.config.showTime, maxX, height, remaining);
        if (remaining > 0) noteTaskSeconds(run, countdown.taskSeconds);
    }
    return countdown.taskSeconds >= countdown.taskLimit ? -1 : 0;
}

}  // namespace runner
