// A caregiver sets up the daily session in the parents' area, through the real window.

#include "harness/Setup.h"
#include "home/HomeScreen.h"
#include "parents/ParentCorner.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// The games on the home screen's path, by the icons of its steps.
std::vector<int> pathGames(TestApp& app)
{
    // Holds catalogue indexes in the order of the path. A step whose icon belongs to no game is
    // left out, so the result can be shorter than the path.
    std::vector<int> games;
    for (const QVariant& step : app.screen<HomeScreen>().path()->steps()) {
        const QString icon = step.toMap()["icon"].toString();
        const auto game =
            std::ranges::find(catalogue(), icon, [](const Game& each) { return gameIcon(each); });
        if (game != catalogue().end())
            games.push_back(game->index);
    }
    return games;
}

// The parameter is the code of the app's language. Each test gets its own app, standing on the
// home screen with the panel hidden.
class Caregiver : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        skipFirstStart(app);
        app.preferences().set(keys::appLanguage, GetParam());
        app.restart();
        app.open(screenName::home);
        app.showWindow();
        app.screen<HomeScreen>().panel()->hide();
    }

    // Answers the multiplication that guards the parents' area. The question splits at its spaces
    // into a factor, a sign and a factor: 6 and 7 give 42, typed as 4 and then 2. Qt's key codes
    // for digits equal their characters, hence the plain cast. No Enter follows.
    void passGate()
    {
        app.click("settings");
        const QStringList words = app.screen<HomeScreen>().gate()->question().split(' ');
        for (const QChar digit : QString::number(words[0].toInt() * words[2].toInt()))
            app.pressKey(Qt::Key(digit.unicode()));
    }

    // Takes a position in the displayed list, not a catalogue index. The result of the lookup is
    // dereferenced unchecked, so the position must be one that has a game.
    bool selected(int position)
    {
        return app.student().get(keys::selection(*gameAtDisplayIndex(position))) == Selection::Selected;
    }

    // The first page with three games on and one off.
    int findPage()
    {
        for (int page = 0; page < 11; ++page) {
            int on = 0;
            for (int row = 0; row < 7; ++row)
                on += selected(page * 7 + row);
            // Four on give three to switch off and one to keep and alter; fewer than seven on
            // leaves one to switch on.
            if (on >= 4 && on < 7)
                return page;
        }
        return -1;
    }

    TestApp app;
};

TEST_P(Caregiver, SetsUpTheSessionAndFindsThePathBuiltFromIt)
{
    passGate();
    ASSERT_EQ(openScreen(app), screenName::parentCorner);
    app.click("closeTips");
    app.click("tab1");
    const int page = findPage();
    ASSERT_GE(page, 0);
    app.click("page" + QString::number(page));

    std::vector<int> on, off;
    // Splits the page's seven positions by their present state. The check in findPage guarantees
    // that on[3] and off[0] exist.
    for (int position = page * 7; position < page * 7 + 7; ++position)
        (selected(position) ? on : off).push_back(position);
    const std::vector<int> switchedOff(on.begin(), on.begin() + 3);
    const int kept = on[3];
    const int switchedOn = off[0];
    for (const int position : switchedOff)
        app.click("toggle" + QString::number(position));
    app.click("toggle" + QString::number(switchedOn));
    if (QString(GetParam()) == "EN") {
        EXPECT_TRUE(app.screen<ParentCorner>().message()->text().contains("training modules were selected"));
    }

    const Game& raised = *gameAtDisplayIndex(kept);
    // Ten levels up, but no further than the game's last: from 45 of 50 the result is 50.
    const int level = std::min(app.student().level(raised) + 10, raised.maxLevel);
    app.click("levelUp10-" + QString::number(kept));
    app.click("puzzles" + QString::number(kept));
    // Choice 2 stands for 15 puzzles a visit, and choice 7 of the session length below for 8
    // games; both are checked after the restart.
    app.click("puzzles" + QString::number(kept) + "-2");
    app.click("sessionLength");
    app.click("sessionLength-7");
    EXPECT_TRUE(app.screen<ParentCorner>().newSessionRequested());
    EXPECT_EQ(app.item("level" + QString::number(kept))->property("text").toString(),
              QString("%1 / %2").arg(level).arg(raised.maxLevel));

    app.click("home");
    ASSERT_EQ(openScreen(app), screenName::home);
    const std::vector<int> path = pathGames(app);
    EXPECT_EQ(path.size(), 8u);
    // The path takes 8 of the selected games, so the game just switched on need not be among them,
    // while those switched off must be absent.
    const std::vector<int> choosable = app.student().games(Selection::Selected);
    for (const int game : path)
        EXPECT_TRUE(std::ranges::find(choosable, game) != choosable.end()) << catalogue()[game].name;
    for (const int position : switchedOff)
        EXPECT_TRUE(std::ranges::find(path, gameAtDisplayIndex(position)->index) == path.end());

    // From here the values must come from what was stored, not from the screens that changed them.
    app.restart();
    EXPECT_EQ(app.student().get(keys::gamesBeforePlay), 8);
    EXPECT_EQ(app.student().level(raised), level);
    EXPECT_EQ(app.student().get(keys::puzzlesPerVisit(raised)), 15);
    EXPECT_TRUE(selected(switchedOn));
    for (const int position : switchedOff)
        EXPECT_FALSE(selected(position));
    app.open(screenName::home);
    EXPECT_EQ(pathGames(app), path) << "the same day keeps its path";
}

TEST_P(Caregiver, UndoesTheNewSessionThatAGameChangeAskedFor)
{
    passGate();
    app.click("closeTips");
    app.click("tab1");
    // Position 0 is switched off if it is on; otherwise position 1 is toggled, whichever way it
    // stands. Either change asks for a new session.
    app.click("toggle" + QString::number(selected(0) ? 0 : 1));
    ASSERT_TRUE(app.screen<ParentCorner>().newSessionRequested());
    EXPECT_EQ(app.item("newSession")->property("text"),
              app.screen<ParentCorner>().translate("Undo a New Daily Session Now"));
    app.click("newSession");
    EXPECT_FALSE(app.screen<ParentCorner>().newSessionRequested());
    EXPECT_EQ(app.item("newSession")->property("text"),
              app.screen<ParentCorner>().translate("Start a New Daily Session Now"));
}

// Enter on a focused switch is not taken for Enter on the page: no other button is pressed for it.
TEST_P(Caregiver, EnterOnAFocusedSwitchPressesNoOtherButton)
{
    passGate();
    app.click("closeTips");
    app.click("tab1");
    const bool wasSelected = selected(0);
    // Focus is given directly, since a click would toggle the switch.
    app.item("toggle0")->forceActiveFocus(Qt::TabFocusReason);
    app.pressKey(Qt::Key_Return);
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
    EXPECT_TRUE(app.item("toggle0")) << "the settings tab is still showing";
    EXPECT_EQ(selected(0), wasSelected);
    EXPECT_FALSE(app.screen<ParentCorner>().newSessionRequested());
}

// A vertical swipe over the list of games, from one height of the window to another.
void swipe(TestApp& app, int fromY, int toY)
{
    QQuickWindow& window = app.showWindow();
    const int x = window.width() / 2;
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(x, fromY));
    // Ten moves, so 650 to 350 goes up 30 pixels at a time, as a finger would, rather than in one
    // jump.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&window, QPoint(x, fromY + (toY - fromY) * step / 10), 10);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(x, toY), 10);
    app.wait({});
}

TEST_P(Caregiver, TurnsThePagesOfGamesWithASwipeAndOnePageASwipe)
{
    passGate();
    app.click("closeTips");
    app.click("tab1");
    // The list starts on page 0, and each swipe below builds on the page that the one before it
    // left.
    GameSelection& games = *app.screen<ParentCorner>().games();
    swipe(app, 650, 350);
    EXPECT_EQ(games.page(), 1) << "up brings the next games";
    swipe(app, 650, 330);
    EXPECT_EQ(games.page(), 2);
    swipe(app, 350, 650);
    EXPECT_EQ(games.page(), 1);
    swipe(app, 400, 420);
    EXPECT_EQ(games.page(), 1) << "a short move is no swipe";
    const bool before = selected(games.rows()[0].toMap()["position"].toInt());
    swipe(app, 650, 350);
    // Before the swipe the first row of page 1 is position 7. Afterwards the first row is 14 on
    // page 2, and taking 7 away leads back to the same game.
    EXPECT_EQ(selected(games.rows()[0].toMap()["position"].toInt() - 7), before)
        << "a swipe switched nothing";
}

// Every test of the fixture runs once in each language, so texts are compared through translate or
// only in English.
INSTANTIATE_TEST_SUITE_P(Languages, Caregiver, testing::Values("EN", "DE"));

} // namespace
} // namespace oskelund::test
