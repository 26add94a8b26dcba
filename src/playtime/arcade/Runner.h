#pragma once

#include "playtime/arcade/Frame.h"

#include <functional>
#include <optional>

namespace oskelund::arcade {

struct RunResult {
    int ticks = 0;
    std::optional<ExitType> exit;
};

// Plays a game without a window, as fast as the machine goes: `player` looks at the rules before each tick
// and says what it presses. Stops at the first exit, or after `mostTicks`.
template <typename Game>
RunResult runHeadless(Game& game, const std::function<Controls(const Game&)>& player, int mostTicks)
{
    RunResult result;
    while (result.ticks < mostTicks && !result.exit) {
        game.step(player(game));
        ++result.ticks;
        result.exit = game.exit();
    }
    return result;
}

} // namespace oskelund::arcade
