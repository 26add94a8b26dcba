/*
 * Holds the checks that the arcade games' tests share for leaving a game and for counting its game
 * overs. A WayOut pairs a moment with a press and the exit expected of it, and the parameterised
 * test plays to the moment, presses and compares. The checks work through Rules, so they know
 * nothing of a particular game.
 */
#include "ArcadeChecks.h"

#include <cctype>

namespace oskelund::arcade {

// Turns a description into a test name, which GoogleTest allows only letters and digits in: "back
// key in play" becomes BackKeyInPlay. Descriptions within a suite must differ in more than spacing
// and case, as names have to be unique.
std::string WaysOut::name(const testing::TestParamInfo<WayOut>& info)
{
    std::string name;
    bool upper = true;
    for (const char c : info.param.what) {
        // The cast is needed because isalnum and toupper are undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

std::vector<WayOut> waysOutInTheDelayAndInPlay(const std::function<Moment(double seconds)>& after,
                                               double inPlay, ExitType backKeyInPlay,
                                               const std::function<void(Rules&)>& afterwards)
{
    const Controls backKey{.cancel = true}, exitButton{.leave = true};
    return {
        {"back key in the start delay", after(0.5), backKey, ExitType::LeftByUser, afterwards},
        {"exit button in the start delay", after(0.5), exitButton, ExitType::LeftByUser, afterwards},
        {"back key in play", after(inPlay), backKey, backKeyInPlay, afterwards},
        {"exit button in play", after(inPlay), exitButton, ExitType::LeftByUser, afterwards},
    };
}

// The game must already have left with the expected exit. The presses include both other ways of
// leaving, so a later one that replaced the first would show.
void expectExitKept(Rules& game, ExitType expected)
{
    for (const Controls press : {Controls{.cancel = true}, Controls{.leave = true}, Controls{.submit = true},
                                 Controls{.fire = true, .pressed = true}}) {
        game.step(press);
        EXPECT_EQ(game.exit(), expected) << "the first way out is the one recorded";
    }
}

int expectGameOversCounted(const std::vector<GameOver>& overs, int last, int best)
{
    EXPECT_EQ(int(overs.size()), last);
    for (std::size_t i = 0; i < overs.size(); ++i) {
        const bool lastOne = i + 1 == overs.size();
        // The last game over carries a count of 0, and those before it count up from 1.
        EXPECT_EQ(overs[i].gameOvers, lastOne ? 0 : int(i) + 1)
            << "game over " << i + 1 << (lastOne ? ": the count starts again for the next play time" : "");
        // Equalling the best is not a new one. From a best of 3, scores of 2, 5, 5 and 7 give
        // none, 5, none and 7, and 7 is returned.
        EXPECT_EQ(overs[i].newBest, overs[i].score > best ? std::optional(overs[i].score) : std::nullopt)
            << "game over " << i + 1;
        best = std::max(best, overs[i].score);
    }
    return best;
}

// A way out, taken at its moment, records its exit at once, and whatever is pressed next changes nothing.
TEST_P(WaysOut, LeaveWithTheirExitTypeAndKeepIt)
{
    const WayOut& way = GetParam();
    const std::shared_ptr<Rules> game = way.playUntil();
    ASSERT_EQ(game->exit(), std::nullopt) << "still on the screen before the press";
    game->step(way.press);
    EXPECT_EQ(game->exit(), way.expected);
    // Runs right after the press, before the further presses below could change what it looks at.
    if (way.afterwards)
        way.afterwards(*game);
    if (way.expected)
        expectExitKept(*game, *way.expected);
}

} // namespace oskelund::arcade
