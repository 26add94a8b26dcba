// A panel of a game in play takes a press only once the hand has rested, so that a finger still playing never
// opens what it did not mean. A panel that ends the play time by itself waits long enough after that for one
// slow hand to press it.

#include "playtime/arcade/journey/ArcadeJourney.h"
#include "playtime/arcade/screens/ArcadeScreen.h"
#include "playtime/arcade/screens/FlightScreen.h"

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class SlowHand : public testing::Test, public ArcadeJourney {
protected:
    const arcade::flight::FlightGame& flight() { return app.screen<FlightScreen>().flight(); }

    // Left alone, the bird flies straight on and misses every ring but the first; the hand taps the play area
    // every second meanwhile, and once more as the last life goes.
    void tapUntilTheLastLifeGoes()
    {
        for (int tick = 0; !flight().over(); ++tick) {
            ASSERT_LT(tick, 50 * 60) << "the bird lost its lives";
            if (tick % 50 == 0)
                tap({0.5, 0.7});
            app.wait(20ms);
        }
        tap({0.5, 0.7});
    }

    // Lets the hand rest this long, a tick at a time, as long as the flight is still open.
    void rest(Duration time)
    {
        for (Duration rested{}; rested < time && openScreen(app) == u"SFGGame"; rested += 20ms)
            app.wait(20ms);
    }
};

constexpr Duration restTime = Duration(int(ArcadeScreen::restSeconds * 1000));
const Duration waitingTime = Duration(int(arcade::flight::Settings{}.playAgainSeconds * 1000));

// A press before the hand has rested is not taken, and makes the button wait again; the press that comes at
// the last moment of the wait after that plays again. Left untouched, the panel ends the play time at that
// moment, once.
TEST_F(SlowHand, PlayAgainWaitsForASlowHand)
{
    open("SFGGame");
    tapUntilTheLastLifeGoes();
    rest(1s);
    app.click("flightPlayAgain");
    EXPECT_TRUE(flight().over()) << "a hand that has not rested plays on";
    rest(restTime + waitingTime - 60ms);
    ASSERT_EQ(openScreen(app), u"SFGGame") << "the panel is still up";
    app.click("flightPlayAgain");
    app.wait(20ms);
    EXPECT_FALSE(flight().over()) << "the slowest press the panel allows plays again";
    EXPECT_EQ(flight().score(), 1);

    tapUntilTheLastLifeGoes();
    rest(restTime + waitingTime - 60ms);
    EXPECT_EQ(openScreen(app), u"SFGGame");
    rest(100ms);
    expectRecordedOnce(ExitType::LeftByUser);
}

} // namespace
} // namespace oskelund::test
