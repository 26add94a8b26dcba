#pragma once

#include "playtime/arcade/basketball/Basketball.h"

namespace oskelund::arcade::basketball {

// Where a point of the court appears to the player, as the pointer reaches the rules.
inline Point seen(const Basketball& game, Vec3 at)
{
    const Vec3 view = game.settings().camera.onView(at);
    return {view.x, view.y};
}

// A scripted player's flick: a touch on the waiting ball, a drag of `ticks` ticks towards `release`, then
// the release there. Each tick is one call of `step`, so a journey can drive a window with it as well.
struct Flick {
    Point ball;
    Point release;
    int ticks = 14;
    int done = 0;

    bool over() const { return done > ticks + 1; }
    Controls next()
    {
        const int tick = done++;
        if (tick == 0)
            return {.fire = true, .pointer = ball, .pressed = true, .held = true};
        if (tick <= ticks) {
            const double f = double(tick) / ticks;
            return {.pointer = Point{ball.x + (release.x - ball.x) * f, ball.y + (release.y - ball.y) * f},
                    .held = true};
        }
        return {.pointer = release, .released = true};
    }
};

// A flick of `ticks` ticks from the waiting ball, released over the middle of the ring.
inline Flick flickAtRing(const Basketball& game, int ticks = 14)
{
    return {seen(game, game.settings().shotPoint), seen(game, Basketball::ringCentre(game.settings())),
            ticks};
}

} // namespace oskelund::arcade::basketball
