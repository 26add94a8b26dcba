/*
 * Runs a small set of Rules inside a real ArcadeScreen and sends it clicks and keys through the
 * window. The screen turns input into Controls and steps the rules, which record what arrives for
 * the tests to compare. The waits between input and check let the screen's own clock deliver the
 * steps. Leaving is checked by the exit that gets recorded, and the sound switch by the stored
 * preference.
 */
#include "ArcadeJourney.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "playtime/arcade/screens/ArcadeScreen.h"

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// Rules that only count what reaches them, and finish at the third tap on the play area.
class Tally final : public arcade::Rules {
public:
    void step(const arcade::Controls& controls) override
    {
        // Leaving is handled before the tick, so that the exit button and the back key work during
        // the start delay, when the tick holds back everything below.
        m_frame.leaveOn(controls);
        if (m_frame.exit() || !m_frame.tick())
            return;
        taps += int(controls.pressed);
        reloads += int(controls.jump);
        steering = controls.horizontal;
        if (controls.pointer)
            pointer = *controls.pointer;
        // The frame takes the exit here, and the check at the top stops any later step from
        // counting more.
        if (taps == 3)
            m_frame.leave(ExitType::Finished);
    }
    std::optional<ExitType> exit() const override { return m_frame.exit(); }
    bool starting() const override { return m_frame.starting(); }
    int score() const override { return 10 * taps; }
    int highScore() const override { return 20; }

    int taps = 0;
    int reloads = 0;
    double steering = 0;
    arcade::Point pointer;

private:
    arcade::Frame m_frame;
};

class ArcadeHost : public testing::Test, public ArcadeJourney {
protected:
    ArcadeHost()
    {
        app.screens().add(u"TallyGame", [this] {
            auto rules = std::make_unique<Tally>();
            // The pointer is taken before the rules are moved into the screen, which owns them
            // from then on. It is good only while that screen lives and is set anew each time the
            // game is opened.
            tally = rules.get();
            return std::make_unique<ArcadeScreen>(app.services(), "TallyGame", "Arcade/ArcadePage",
                                                  std::move(rules));
        });
        open("TallyGame");
    }

    Tally* tally = nullptr;
};

TEST_F(ArcadeHost, TapsOnThePlayAreaArePlayAndTapsOnButtonsNever)
{
    tap({0.5, 0.5});
    // Outlasts the start delay, so the tap above has had every chance to arrive late and be
    // counted.
    app.wait(1s);
    EXPECT_EQ(tally->taps, 0) << "the start delay takes nothing";
    tap({0.25, 0.75});
    app.wait(40ms);
    EXPECT_EQ(tally->taps, 1);
    EXPECT_NEAR(tally->pointer.x, 0.25, 0.01);
    EXPECT_NEAR(tally->pointer.y, 0.75, 0.01);
    EXPECT_EQ(app.item("arcadeScore")->property("text"), "SCORE 10");
    EXPECT_EQ(app.item("arcadeHighScore")->property("text"), "HIGH SCORE 20");

    // Pressed twice, so the sound is back as it was while two clicks on a button have been tried.
    app.click("arcadeSound");
    app.click("arcadeSound");
    app.wait(40ms);
    EXPECT_EQ(tally->taps, 1);
    QTest::mouseClick(&window(), Qt::RightButton, {}, onPlayArea({0.5, 0.5}));
    app.wait(40ms);
    EXPECT_EQ(tally->taps, 1) << "the right button reloads";
    EXPECT_EQ(tally->reloads, 1);

    QTest::keyPress(&window(), Qt::Key_Right);
    app.wait(100ms);
    // The key is still held here; its release below must bring the steering back to 0.
    EXPECT_EQ(tally->steering, 1);
    QTest::keyRelease(&window(), Qt::Key_Right);
    app.wait(40ms);
    EXPECT_EQ(tally->steering, 0);

    // With the tap counted earlier these make three, at which the rules finish.
    for (int i = 0; i < 2; ++i) {
        tap({0.5, 0.5});
        app.wait(40ms);
    }
    expectRecordedOnce(ExitType::Finished);
}

TEST_F(ArcadeHost, TheExitButtonAndEscapeLeaveDuringTheStartDelay)
{
    expectBothWaysOutInTheStartDelay([this] { open("TallyGame"); });
}

TEST_F(ArcadeHost, TheGamesSoundSwitchIsKeptAndQuietsOnlyTheGame)
{
    app.click("arcadeSound");
    EXPECT_EQ(app.preferences().get(keys::arcadeSoundVolume), 0);
    EXPECT_EQ(app.item("arcadeSound")->property("opacity"), 0.5);
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);
    // A new screen has to find the sound off from the preferences, as the one that switched it off
    // has been left.
    open("TallyGame");
    EXPECT_FALSE(app.screen<ArcadeScreen>().soundOn());
    app.click("arcadeSound");
    EXPECT_EQ(app.preferences().get(keys::arcadeSoundVolume), 1);
}

} // namespace
} // namespace oskelund::test
