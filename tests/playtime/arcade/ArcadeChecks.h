#pragma once

#include "playtime/arcade/Frame.h"
#include "playtime/arcade/Runner.h"

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What every arcade game's rules must do alike, checked on each game's own cases.
namespace oskelund::arcade {

// A new game, played up to some moment.
using Moment = std::function<std::shared_ptr<Rules>()>;

// One way out of a game: the moment it is taken, the control pressed then, and the exit that press records
// (none where the game takes no such press at that moment).
struct WayOut {
    std::string what;
    Moment playUntil;
    Controls press;
    std::optional<ExitType> expected;
    // What else this game must keep once left this way.
    std::function<void(Rules&)> afterwards = {};

    friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.what; }
};

// Each game's test adds its case list:
// INSTANTIATE_TEST_SUITE_P(Game, WaysOut, testing::ValuesIn(cases), WaysOut::name)
class WaysOut : public testing::TestWithParam<WayOut> {
public:
    static std::string name(const testing::TestParamInfo<WayOut>& info);
};

// The four ways out every game has: the back key and the exit button, in the start delay and in play
// (`inPlay` seconds after the screen opened). In the delay both leave as the user's choice, in play the
// exit button does and the back key as `backKeyInPlay`.
std::vector<WayOut> waysOutInTheDelayAndInPlay(const std::function<Moment(double seconds)>& after,
                                               double inPlay, ExitType backKeyInPlay,
                                               const std::function<void(Rules&)>& afterwards = {});

// An `afterwards` that looks into the game itself.
template <std::derived_from<Rules> Game>
std::function<void(Rules&)> on(std::function<void(Game&)> check)
{
    return [check = std::move(check)](Rules& rules) { check(static_cast<Game&>(rules)); };
}

// Once a game has an exit, nothing pressed afterwards changes it: the play time is recorded once.
void expectExitKept(Rules& game, ExitType expected);

struct PlayedRounds {
    RunResult result;
    std::vector<GameOver> overs;
};

// Plays headless as `runHeadless` does, taking each game over as the screen would.
template <typename Game, typename Player>
PlayedRounds playTakingGameOvers(Game& game, Player&& player, int mostTicks)
{
    PlayedRounds played;
    while (played.result.ticks < mostTicks && !played.result.exit) {
        game.step(player(std::as_const(game)));
        ++played.result.ticks;
        if (std::optional<GameOver> over = game.takeGameOver())
            played.overs.push_back(*over);
        played.result.exit = game.exit();
    }
    return played;
}

// The game overs of a whole play time: counted one by one, the `last` starting the count again, and a new
// best on each round that beat every round before it and the stored `best`. Gives the best at the end.
int expectGameOversCounted(const std::vector<GameOver>& overs, int last, int best);

} // namespace oskelund::arcade
