/*
 * Checks what the arcade games share: the start delay and the recording of the way out, the score
 * texts, and the turning of keys and pointer into controls. A frame is driven by one tick after
 * another, with the player's wish to leave handed in between. The input mapper collects events
 * until they are taken: presses are then used up, while held keys and a held pointer carry over to
 * the next tick.
 */
#include "playtime/arcade/Frame.h"
#include "language/Translator.h"
#include "playtime/arcade/InputMapper.h"
#include "playtime/arcade/Tick.h"

#include <gmock/gmock.h>

#include <Qt>

namespace oskelund::arcade {
namespace {

TEST(ArcadeFrame, NothingCountsDuringTheFirstSecond)
{
    Frame frame;
    // Only the last tick of the second returns true: at 50 ticks a second, ticks 1 to 49 are
    // refused and tick 50 counts.
    for (int i = 1; i < ticksPerSecond; ++i)
        ASSERT_FALSE(frame.tick()) << "tick " << i;
    EXPECT_TRUE(frame.tick());
    EXPECT_FALSE(frame.starting());
}

TEST(ArcadeFrame, TheBackKeyLeavesBeforePlayFirstBeginsAndThenCountsAsTheGameSays)
{
    Frame before;
    before.tick();
    // The second argument is the exit the game wants for its back key. It is overridden here
    // because play has not begun.
    before.leaveOn({.cancel = true}, ExitType::Finished);
    EXPECT_EQ(before.exit(), ExitType::LeftByUser);

    Frame again;
    for (int i = 0; i < ticksPerSecond; ++i)
        again.tick();
    // Puts the frame back into a delay after play has begun once. The game's own choice must still
    // be used, so the rule cannot rest on `starting()` alone.
    again.restartDelay();
    again.tick();
    again.leaveOn({.cancel = true}, ExitType::Finished);
    EXPECT_EQ(again.exit(), ExitType::Finished) << "a new round's delay is play time already begun";
}

TEST(ArcadeFrame, TheFirstWayOutIsTheOneRecorded)
{
    Frame frame;
    frame.leave(ExitType::LeftByUser);
    // The second call must change nothing, or a finish due later would overwrite the player's
    // choice.
    frame.leave(ExitType::Finished);
    EXPECT_EQ(frame.exit(), ExitType::LeftByUser);

    Frame finishing;
    finishing.finishAfter(3);
    for (int i = 0; i < 2 * ticksPerSecond; ++i) {
        finishing.tick();
        // A repeated request must not push the end back. Two seconds pass in this loop and one
        // more below, which makes three from the first request.
        finishing.finishAfter(3); // asked again on every tick of the panel, as a game might
    }
    finishing.leaveOn({.cancel = true});
    EXPECT_EQ(finishing.exit(), std::nullopt) << "the back key counts no more once the game has ended";
    for (int i = 0; i < ticksPerSecond; ++i)
        finishing.tick();
    EXPECT_EQ(finishing.exit(), ExitType::Finished) << "three seconds after the first request";
    // Once an exit is recorded, not even the exit button replaces it.
    finishing.leaveOn({.leave = true});
    EXPECT_EQ(finishing.exit(), ExitType::Finished);
}

TEST(ArcadeFrame, TheExitButtonLeavesEvenAfterTheEnd)
{
    Frame frame;
    frame.finishAfter(3);
    // The finish is only pending here and no exit is recorded yet, so the button still decides.
    // The back key in the same state is ignored.
    frame.leaveOn({.leave = true});
    EXPECT_EQ(frame.exit(), ExitType::LeftByUser);
}

TEST(ArcadeFrame, ReadOutsAreInTheAppsLanguage)
{
    const Translator english(Language::EN);
    EXPECT_EQ(scoreText(english, 120), "SCORE 120");
    EXPECT_EQ(highScoreText(english, 0), "HIGH SCORE 0");
    const Translator spanish(Language::ES);
    EXPECT_EQ(scoreText(spanish, 7), "PUNTOS 7");
    EXPECT_EQ(highScoreText(spanish, 12), "RÉCORD 12");
    EXPECT_EQ(scoreText(Translator(Language::CA), 3), "POINTAGE 3") << "Quebec words it its own way";
}

TEST(InputMapper, KeysMouseAndTouchBecomeTheNamedControls)
{
    // Fields left out of `expected` keep their defaults, so a case also checks that no other
    // compared control was set.
    struct Case {
        const char* what;
        std::function<void(InputMapper&)> input;
        Controls expected;
    };
    // The `true` passed with the repeated space bar marks a key the system repeats while it is
    // held; it must not count as a new press.
    const Case cases[] = {
        {"Escape", [](InputMapper& m) { m.keyPressed(Qt::Key_Escape); }, {.cancel = true}},
        {"phone's back key", [](InputMapper& m) { m.keyPressed(Qt::Key_Back); }, {.cancel = true}},
        {"space bar", [](InputMapper& m) { m.keyPressed(Qt::Key_Space); }, {.jump = true}},
        {"Enter", [](InputMapper& m) { m.keyPressed(Qt::Key_Return); }, {.submit = true}},
        {"Control", [](InputMapper& m) { m.keyPressed(Qt::Key_Control); }, {.fire = true}},
        {"held key repeating", [](InputMapper& m) { m.keyPressed(Qt::Key_Space, true); }, {}},
        {"right arrow held", [](InputMapper& m) { m.keyPressed(Qt::Key_Right); }, {.horizontal = 1}},
        {"A and W held",
         [](InputMapper& m) {
             // A is left and W is up, and up is negative.
             m.keyPressed(Qt::Key_A);
             m.keyPressed(Qt::Key_W);
         },
         {.horizontal = -1, .vertical = -1}},
        {"both arrows cancel out",
         [](InputMapper& m) {
             // The two directions add up to 0, rather than the later key winning.
             m.keyPressed(Qt::Key_Left);
             m.keyPressed(Qt::Key_Right);
         },
         {}},
        {"a steering button held and let go while a key is held",
         [](InputMapper& m) {
             m.keyPressed(Qt::Key_Left);
             m.holdHorizontal(-1);
             // Letting go of the button clears only the button's part; the arrow key is still down
             // and keeps steering left.
             m.holdHorizontal(0);
         },
         {.horizontal = -1}},
        {"tap or left click",
         [](InputMapper& m) {
             // One press sets both `fire` and `pressed`, so a game may read either.
             m.pointerPressed({1, 2}, InputMapper::Button::Left);
         },
         {.fire = true, .pointer = Point{1, 2}, .pressed = true}},
        {"right click reloads, never shoots",
         [](InputMapper& m) {
             // The right button sets neither `fire` nor `pressed`, only `jump` and the place.
             m.pointerPressed({1, 2}, InputMapper::Button::Right);
         },
         {.jump = true, .pointer = Point{1, 2}}},
        {"pointer moved",
         [](InputMapper& m) {
             // A position outside the court's usual range is passed on as it is, not clamped.
             m.pointerMoved({3, -1});
         },
         {.pointer = Point{3, -1}}},
        {"exit button", [](InputMapper& m) { m.leavePressed(); }, {.leave = true}},
        {"a game's own reload button", [](InputMapper& m) { m.namedPressed(Named::Jump); }, {.jump = true}},
    };
    for (const Case& c : cases) {
        // Each case has a new mapper, so no held key leaks into the next one.
        InputMapper mapper;
        c.input(mapper);
        // Taken once only. `held` and `released` are not compared here; a test further down
        // follows them over several ticks.
        const Controls got = mapper.take();
        EXPECT_EQ(got.fire, c.expected.fire) << c.what;
        EXPECT_EQ(got.submit, c.expected.submit) << c.what;
        EXPECT_EQ(got.cancel, c.expected.cancel) << c.what;
        EXPECT_EQ(got.jump, c.expected.jump) << c.what;
        EXPECT_EQ(got.leave, c.expected.leave) << c.what;
        EXPECT_EQ(got.horizontal, c.expected.horizontal) << c.what;
        EXPECT_EQ(got.vertical, c.expected.vertical) << c.what;
        EXPECT_EQ(got.pointer, c.expected.pointer) << c.what;
        EXPECT_EQ(got.pressed, c.expected.pressed) << c.what;
    }
}

TEST(InputMapper, APressCountsOnOneTickAndAHeldKeyOnEvery)
{
    InputMapper mapper;
    mapper.keyPressed(Qt::Key_Space);
    mapper.keyPressed(Qt::Key_Down);
    // Taking the controls uses up the jump, while the down key keeps its axis until it is
    // released.
    EXPECT_TRUE(mapper.take().jump);
    const Controls next = mapper.take();
    EXPECT_FALSE(next.jump);
    EXPECT_EQ(next.vertical, 1);
    mapper.keyReleased(Qt::Key_Down);
    EXPECT_EQ(mapper.take().vertical, 0);
}

TEST(InputMapper, APointerHeldDownStaysHeldWhereItIsUntilReleased)
{
    InputMapper mapper;
    mapper.pointerMoved({0.2, 0.5});
    EXPECT_FALSE(mapper.take().held) << "moving is not holding";
    mapper.pointerPressed({0.8, 0.5}, InputMapper::Button::Left);
    EXPECT_TRUE(mapper.take().pressed);
    Controls next = mapper.take();
    EXPECT_TRUE(next.held);
    EXPECT_FALSE(next.pressed) << "the press counted once";
    EXPECT_EQ(next.pointer, (Point{0.8, 0.5}));
    mapper.pointerMoved({0.3, 0.6});
    // Takes the tick that saw the movement, so the next one shows that the place is kept without
    // any new event.
    mapper.take();
    EXPECT_EQ(mapper.take().pointer, (Point{0.3, 0.6})) << "it is held where it moved to";
    mapper.pointerReleased();
    next = mapper.take();
    EXPECT_FALSE(next.held);
    EXPECT_TRUE(next.released);
    // A release drops the place as well: a game that needs it has to remember it from the tick
    // before.
    EXPECT_EQ(next.pointer, std::nullopt);
    mapper.pointerReleased();
    EXPECT_FALSE(mapper.take().released) << "a release with nothing pressed, as after a press on a button";
    mapper.pointerPressed({0.8, 0.5}, InputMapper::Button::Right);
    EXPECT_FALSE(mapper.take().held) << "the right button reloads; it does not hold";
}

} // namespace
} // namespace oskelund::arcade
