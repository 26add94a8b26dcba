// A slow hand rests 1.5 s and then presses for a whole second. Such a press must do what a quick click does,
// wherever it lands: the menu of a game, a text field, a tile of a play-time menu.

#include "harness/Setup.h"
#include "playtime/Choices.h"
#include "playtime/MenuScreen.h"
#include "puzzle/Menu.h"
#include "restore/RestoreDataFromEmail.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

const QByteArray cloud = "[cloud]\n"
                         "identityPool=us-east-1:00000000-0000-4000-8000-000000000000\n"
                         "databaseRegion=us-east-1\n"
                         "identityEndpoint=http://127.0.0.1:9/\n"
                         "databaseEndpoint=http://127.0.0.1:9/\n";

// Time passes for the app's clock and for Qt's own, which tells a press and hold from a click.
void pass(TestApp& app, Duration time)
{
    for (Duration passed{}; passed < time; passed += 50ms) {
        app.wait(50ms);
        QTest::qWait(50);
    }
}

QPoint centreOf(TestApp& app, const QString& name)
{
    app.showWindow().grabWindow(); // rows and grids place their items as a frame is drawn
    const QQuickItem* item = app.item(name);
    if (!item)
        throw std::logic_error("nothing named " + name.toStdString() + " is showing");
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

// Presses the named item for `hold` after a rest, where it stood when the press began.
void slowPress(TestApp& app, const QString& name, Duration rest = 1500ms, Duration hold = 1s)
{
    pass(app, rest);
    const QPoint at = centreOf(app, name);
    QTest::mousePress(&app.showWindow(), Qt::LeftButton, {}, at);
    pass(app, hold);
    QTest::mouseRelease(&app.showWindow(), Qt::LeftButton, {}, at);
    app.wait(0ms);
}

// The tile of the open menu that opens this screen, wherever the window offers it: where the window cannot
// draw in 3D, the 3D games are not offered and the tiles after them move up.
QString tileOf(TestApp& app, std::span<const PlayTimeChoice> menu, QStringView screen)
{
    const auto choice = std::ranges::find(menu, screen, &PlayTimeChoice::screen);
    if (choice == menu.end())
        throw std::logic_error("no choice opens " + screen.toString().toStdString());
    const QVariantList shown = app.screen<MenuScreen>().choices();
    for (int index = 0; index < shown.size(); ++index) {
        if (shown[index].toMap().value("tile").toString() == choice->tile)
            return "choice" + QString::number(index);
    }
    throw std::logic_error("the menu does not offer " + screen.toString().toStdString());
}

void type(TestApp& app, const QString& text)
{
    for (const QChar letter : text)
        QTest::keyClick(&app.showWindow(), char(letter.unicode()));
    app.wait(0ms);
}

// The menu of a game opens over the first puzzle, whose tips are still up.
class SlowPressOnTheMenu : public testing::Test {
protected:
    SlowPressOnTheMenu()
    {
        skipFirstStart(app);
        app.showWindow().resize(768, 1024);
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.showWindow().rootObject()->height() == 1024; }));
        app.startGame(0, 12);
        app.awaitPuzzle();
    }

    // With OSKELUND_SHOTS naming a folder, a picture of the window there.
    void look(const QString& name)
    {
        const QImage picture = app.showWindow().grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + "/slow-press-" + name + ".png");
    }

    bool menuOpen() { return app.screen<PuzzleScreen>().menu()->isOpen(); }

    TestApp app;
};

QRectF placeOf(TestApp& app, const QString& name)
{
    app.showWindow().grabWindow();
    const QQuickItem* item = app.item(name);
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

// Nothing that the hand reaches for moves as the menu opens: the stage stays, the tips stay, and Close comes
// where the menu button was.
TEST_F(SlowPressOnTheMenu, TheMenuOpensOverTheTipsAndMovesNothing)
{
    const QRectF stage = placeOf(app, "stage");
    const QRectF tips = placeOf(app, "tips");
    const QRectF menuButton = placeOf(app, "openMenu");
    ASSERT_FALSE(tips.isEmpty());
    app.click("openMenu");
    ASSERT_TRUE(menuOpen());
    EXPECT_EQ(placeOf(app, "stage"), stage);
    EXPECT_EQ(placeOf(app, "tips"), tips);
    EXPECT_TRUE(placeOf(app, "closeMenu").contains(menuButton.center()));
    EXPECT_FALSE(placeOf(app, "goHome").intersects(tips));
}

// Home pressed 2.5 s after the menu opened, and held past the time at which it would close by itself, still
// leads home; left alone, the menu closes by itself.
TEST_F(SlowPressOnTheMenu, MenuWaitsForASlowPress)
{
    look("menu-closed");
    app.click("openMenu");
    look("menu-open");
    ASSERT_TRUE(menuOpen());
    slowPress(app, "goHome", 2500ms, 1s);
    EXPECT_EQ(openScreen(app), screenName::home.toString());

    app.startGame(0, 12);
    app.awaitPuzzle();
    app.click("openMenu");
    pass(app, Menu::openTime - 100ms);
    EXPECT_TRUE(menuOpen());
    pass(app, 100ms);
    EXPECT_FALSE(menuOpen()) << "the menu closes by itself when nothing presses it";
    EXPECT_EQ(openScreen(app), screenName::puzzles.toString());
}

// A press held a second in a field gives it the keys, and the cursor where it was pressed, as a click does.
TEST(SlowPress, FieldTakesASlowPress)
{
    TestApp app;
    deploy(app, cloud);
    app.showWindow();
    app.open(screenName::restoreFromEmail);
    auto& screen = app.screen<RestoreDataFromEmail>();
    slowPress(app, "email");
    type(app, "family@example.org");
    EXPECT_EQ(screen.email, "family@example.org");
    slowPress(app, "confirmation");
    type(app, "family@example.org");
    EXPECT_EQ(screen.confirmation, "family@example.org");

    // Pressed on its left edge, the cursor goes before the text.
    pass(app, 1500ms);
    const QQuickItem* field = app.item("email");
    const QPoint start =
        field->mapToScene({field->property("leftPadding").toReal() + 1, field->height() / 2}).toPoint();
    QTest::mousePress(&app.showWindow(), Qt::LeftButton, {}, start);
    pass(app, 1s);
    QTest::mouseRelease(&app.showWindow(), Qt::LeftButton, {}, start);
    type(app, "a");
    EXPECT_EQ(screen.email, "afamily@example.org");
}

// A slow press on a tile chooses its game wherever in the first seconds of the menu it begins, as long as it
// ends once the menu has settled; a quick tap as the menu opens chooses nothing.
TEST(SlowPress, TileTakesASlowPressAsTheMenuOpens)
{
    struct Case {
        Duration start;
        Duration hold;
        bool chooses;
    };
    for (const Case& press : {Case{300ms, 1s, true}, Case{900ms, 1s, true}, Case{1500ms, 1s, true},
                              Case{2800ms, 1s, true}, Case{300ms, 200ms, false}}) {
        SCOPED_TRACE(testing::Message() << "pressed " << press.start.count() << " ms after the menu opened");
        TestApp app;
        app.showWindow();
        app.open(screenName::selectPlayTime);
        slowPress(app, tileOf(app, playTimeKinds(), screenName::funMenu));
        ASSERT_EQ(openScreen(app), screenName::funMenu.toString());
        slowPress(app, tileOf(app, funGames(), u"SGTGame"), press.start, press.hold);
        EXPECT_EQ(openScreen(app), press.chooses ? QString("SGTGame") : screenName::funMenu.toString());
    }
}

} // namespace
} // namespace oskelund::test
