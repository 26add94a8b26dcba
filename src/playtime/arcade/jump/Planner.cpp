/*
 * Simulates 1.4 seconds of play for each of eight plans and returns the first move of the one that
 * ends highest alive.
 */
#include "playtime/arcade/jump/Planner.h"

namespace oskelund::arcade::jump {

Controls carefulPlayer(const JumpGame& game)
{
    if (game.phase() != Phase::Playing || game.starting())
        return {};
    const double now = game.ball().position.y;
    // Far below any real height, so the first survivor counts; if all eight tries die, or two tie,
    // the earlier choice stands and waiting comes first.
    double best = -1e9;
    bool jump = false;
    for (const bool first : {false, true})
        for (const double hold : {-0.5, 0.8, 2.0, 3.5}) {
            JumpGame copy = game;
            copy.step({.fire = first});
            for (int i = 0; i < ticksIn(1.4) && !copy.ball().dead; ++i) {
                const Ball& ball = copy.ball();
                copy.step({.fire = ball.speed < 0 && ball.position.y < now + hold});
            }
            if (!copy.ball().dead && copy.ball().position.y > best) {
                best = copy.ball().position.y;
                jump = first;
            }
        }
    return {.fire = jump};
}

} // namespace oskelund::arcade::jump
