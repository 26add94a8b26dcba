#include "harness/Setup.h"
#include "home/HomeScreen.h"
#include "progress/Catalogue.h"
#include "progress/StartSets.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

QRectF inWindow(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

// What the home screen shows of its path: each step's game, or the play time.
QStringList shownSteps(TestApp& app)
{
    QStringList names;
    for (const QVariant& step : app.screen<HomeScreen>().path()->steps())
        names << step.toMap().value("name").toString();
    return names;
}

// On request, a picture of the window for a person to look at.
void photograph(TestApp& app, const QString& name)
{
    if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
        app.showWindow().grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + "/path-" + name + ".png");
}

void playCurrentStep(TestApp& app, int step)
{
    app.click("step" + QString::number(step));
    ASSERT_EQ(openScreen(app), screenName::puzzles);
    while (app.awaitPuzzle() && !testing::Test::HasFailure())
        app.solvePuzzle();
    ASSERT_EQ(openScreen(app), screenName::home);
}

// The whole of a day's path of `length` steps, played through the window, with `playTimes` allowed after it.
void playShortDay(TestApp& app, int length, int playTimes)
{
    skipFirstStart(app);
    applyStartSet(app.student(), StartSet::A);
    app.student().set(keys::gamesBeforePlay, length);
    app.preferences().set(keys::playTimesAllowed, playTimes);
    app.open(screenName::home);
    app.showWindow();
    app.click("close"); // the tip of the day
    for (int step = 0; step < length; ++step)
        playCurrentStep(app, step);
}

// At the end of the path the panel offers a new session, but the reward is what was promised: it stays in
// view beside the panel, breathes, and one tap on it starts the play time. The panel's main answer keeps
// the finished path.
TEST(DailyPathJourney, TheRewardAtTheEndOfThePathIsOneTapAway)
{
    TestApp app;
    playShortDay(app, 2, 1);

    photograph(app, "completed");
    HomeScreen& home = app.screen<HomeScreen>();
    ASSERT_TRUE(home.panel()->isOpen());
    EXPECT_EQ(home.panel()->content().picture, "completed");
    EXPECT_EQ(home.panel()->buttons().first().toMap().value("name"), "close")
        << "the main answer keeps the path";

    QQuickItem* reward = app.item("step2");
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->property("breathing").toBool());
    const QQuickItem* card = app.item("dialogCard");
    ASSERT_TRUE(card);
    EXPECT_FALSE(inWindow(card).intersects(inWindow(reward))) << "the panel covers the play time";

    app.click("step2");
    EXPECT_EQ(openScreen(app), screenName::startPlayTime);
}

// Without a play time left the panel is as before: "Yes" is its main answer.
TEST(DailyPathJourney, WithoutARewardLeftANewSessionIsTheMainAnswer)
{
    TestApp app;
    playShortDay(app, 1, 0);

    HomeScreen& home = app.screen<HomeScreen>();
    ASSERT_TRUE(home.panel()->isOpen());
    EXPECT_EQ(home.panel()->buttons().first().toMap().value("name"), "yes");
    EXPECT_FALSE(home.panel()->besidePlayTime());
}

// Wherever the current step of the longest path is, in the window's first size, it stands clear of its
// neighbours, with its halo and at the top of its breath.
TEST(DailyPathJourney, TheCurrentStepLeavesItsNeighboursRoom)
{
    TestApp app;
    skipFirstStart(app);
    applyStartSet(app.student(), StartSet::B);
    for (int current = 0; current < 12; ++current) {
        app.preferences().set(keys::currentGameStep, current);
        app.open(screenName::home);
        app.showWindow().grabWindow();
        const QQuickItem* step = app.item("step" + QString::number(current));
        ASSERT_TRUE(step);
        const QPointF centre = inWindow(step).center();
        const double reach = (step->width() / 2 + step->property("halo").toDouble()) * 1.04;
        for (const int other : {current - 1, current + 1}) {
            const QQuickItem* neighbour = app.item("step" + QString::number(other));
            if (!neighbour)
                continue;
            const QPointF gap = inWindow(neighbour).center() - centre;
            EXPECT_LT(reach + neighbour->width() / 2, std::hypot(gap.x(), gap.y()))
                << current << ' ' << other;
        }
    }
}

// A newcomer's first game may start at its top level, as a start set puts some games there, and be mastered
// and retired at once. The path they were shown is still the one they play.
TEST(DailyPathJourney, TheShownPathIsThePathPlayedAfterAGameIsRetired)
{
    TestApp app;
    app.open(screenName::home);
    app.showWindow();
    app.click("EN");
    app.click("option2");
    app.click("confirm");
    for (int tips = 0; tips < 5 && app.item("nextTip"); ++tips)
        app.click("nextTip");
    ASSERT_EQ(openScreen(app), screenName::home);
    const QStringList shown = shownSteps(app);
    photograph(app, "first-day-shown");

    // The first game at its top level, one visit short of being mastered there.
    Student student = app.student();
    const int first = app.preferences().get(Key<int>{"gameSequence0", -1});
    ASSERT_GE(first, 0);
    const Game& game = catalogue()[first];
    student.set(keys::level(game), game.maxLevel);
    student.set(keys::solvedAtLastLevel(game),
                game.puzzlesAtLastLevel - student.get(keys::puzzlesPerVisit(game)));

    playCurrentStep(app, 0);
    photograph(app, "first-day-after-a-retirement");
    EXPECT_EQ(student.get(keys::selection(game)), Selection::Retired);
    EXPECT_EQ(shownSteps(app), shown);
    const QString message = app.screen<HomeScreen>().message()->text();
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    EXPECT_TRUE(app.item("step1")->property("current").toBool());
}

} // namespace
} // namespace oskelund::test
