/*
 * Plays a new user's first day through the window, from the choice of a language over the tips to
 * the first game and a restart of the app. The tests share no state: each builds its own app and
 * has to get through the first start's cards before the path can be used. Items are looked up by
 * name, and the helpers turn a missing one into a plain value that the checks can compare.
 */
#include "harness/Setup.h"
#include "home/HomeScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// A missing step counts as false, so a true result also proves that the step is there.
bool stepIs(TestApp& app, int step, const char* property)
{
    const QQuickItem* item = app.item("step" + QString::number(step));
    return item && item->property(property).toBool();
}

TEST(FirstDay, ANewUserPlaysAGameAndComesBackToTheNextStep)
{
    TestApp app;
    app.open(screenName::home);
    app.showWindow();
    app.click("DE");
    ASSERT_TRUE(app.item("title"));
    EXPECT_EQ(app.item("title")->property("text"), "Willkommen bei Oskelund!");
    app.click("option3");
    app.click("confirm");
    for (int tips = 0; tips < 5 && app.item("nextTip"); ++tips)
        app.click("nextTip");

    app.click("step1");
    ASSERT_EQ(openScreen(app), screenName::home) << "only the current step can be played";
    app.click("step0");
    // A failed check ends the loop, which might otherwise go on with a puzzle that never gets
    // solved.
    while (app.awaitPuzzle() && !HasFailure())
        app.solvePuzzle();
    ASSERT_EQ(openScreen(app), screenName::home);
    EXPECT_TRUE(stepIs(app, 0, "done"));
    const QString nextGame = app.screen<HomeScreen>().path()->currentGame();

    app.click("exit");
    app.click("exit");
    EXPECT_TRUE(app.device.hasQuit);

    // The path must come back from what was stored, so the home screen is opened and fetched anew,
    // and only the name of the next game is carried over.
    app.restart();
    app.open(screenName::home);
    app.showWindow();
    EXPECT_TRUE(stepIs(app, 0, "done"));
    EXPECT_TRUE(stepIs(app, 1, "current"));
    EXPECT_EQ(app.screen<HomeScreen>().path()->currentGame(), nextGame);
}

// A missing item gives an empty rectangle, which differs from the place it had on an earlier card.
QRectF inWindow(TestApp& app, const QString& name)
{
    const QQuickItem* item = app.item(name);
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

// The five cards of a first start are of one size, and their buttons stay where the finger found them.
TEST(FirstDay, TheFirstStartCardsKeepTheirSizeAndTheirButtonsTheirPlace)
{
    TestApp app;
    app.open(screenName::home);
    app.showWindow();
    app.click("RU");
    app.click("option1");
    app.click("confirm");
    QRectF card, pages, next;
    int shown = 0;
    for (; shown < 5 && app.item("nextTip"); ++shown) {
        app.showWindow().grabWindow();
        // The first card sets the measure for the later ones.
        if (shown == 0) {
            card = inWindow(app, "dialogCard");
            pages = inWindow(app, "tip0");
            next = inWindow(app, "nextTip");
        }
        EXPECT_EQ(inWindow(app, "dialogCard"), card) << shown;
        EXPECT_EQ(inWindow(app, "tip0"), pages) << shown;
        EXPECT_EQ(inWindow(app, "nextTip"), next) << shown;
        app.click("nextTip");
    }
    // With fewer cards the loop ends early and the count falls short.
    EXPECT_EQ(shown, 5);
}

TEST(FirstDay, EnterPressesTheMainButtonAndNeverOneBehindADialog)
{
    TestApp app;
    app.open(screenName::home);
    app.showWindow();
    app.click("EN");
    app.click("option1");
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.item("nextTip"));
    // The tips that lead to a caregivers' screen are put off; the others are taken with the key.
    for (int tip = 0; tip < 5 && app.item("nextTip"); ++tip)
        app.item("followTip") ? app.click("nextTip") : app.pressKey(Qt::Key_Return);
    ASSERT_FALSE(app.item("nextTip"));
    ASSERT_EQ(openScreen(app), screenName::home);
    app.pressKey(Qt::Key_Enter);
    EXPECT_EQ(openScreen(app), screenName::puzzles);
}

} // namespace
} // namespace oskelund::test
