// A slow hand rests 1.5 s and then presses for a whole second. Such a press must do what a quick click does,
// wherever it lands: the menu of a game, a text field, a tile of a play-time menu, a button that asks for a
// second tap.

#include "harness/Setup.h"
#include "playtime/Choices.h"
#include "playtime/MenuScreen.h"
#include "playtime/Record.h"
#include "playtime/colouring/DrawingScreen.h"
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
    return item ? item->mapRectToScene(QRectF(QPointF(), item->size())) : QRectF();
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

// The home screen with its tip of the day read.
void openHome(TestApp& app)
{
    skipFirstStart(app);
    app.showWindow();
    app.open(screenName::home);
    slowPress(app, "close", 0ms, 0ms);
    ASSERT_TRUE(app.item("exit"));
}

// Exit asks for a second tap for a second. A press that begins within it, half a second after the first tap,
// and lasts a second quits when it is let go, on the icon or on the pill beneath; a single tap does not.
TEST(SlowPress, SlowHandLeavesTheAppByTheIconOrThePill)
{
    for (const char* second : {"exit", "exitConfirm"}) {
        SCOPED_TRACE(second);
        TestApp app;
        openHome(app);
        slowPress(app, "exit", 0ms, 0ms);
        ASSERT_TRUE(app.item("exitConfirm")) << "the first tap asks for a second";
        slowPress(app, second, 500ms, 1s);
        EXPECT_TRUE(app.device.hasQuit);
    }

    TestApp app;
    openHome(app);
    slowPress(app, "exit", 0ms, 0ms);
    pass(app, 3s);
    EXPECT_FALSE(app.device.hasQuit) << "one tap left alone";
    EXPECT_FALSE(app.item("exitConfirm")) << "and it stops asking";
    slowPress(app, "exit", 0ms, 0ms);
    EXPECT_FALSE(app.device.hasQuit) << "a tap after it asks again";
}

// The colouring book's Back and Clear ask for a second tap for three seconds: a slow press that begins in
// their last half second still confirms. A press that begins once they stopped asking only asks again.
TEST(SlowPress, BackAndClearOfTheColouringBookTakeASlowSecondPress)
{
    struct Case {
        const char* button;
        Duration start;
        bool confirms;
    };
    for (const Case& press :
         {Case{"back", 2500ms, true}, Case{"clear", 2500ms, true}, Case{"clear", 3200ms, false}}) {
        SCOPED_TRACE(testing::Message()
                     << press.button << " pressed again after " << press.start.count() << " ms");
        TestApp app;
        skipFirstStart(app);
        app.showWindow();
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(screenName::colouringAlbums);
        for (const char* choice : {"album0", "page1"}) {
            slowPress(app, choice, 0ms, 0ms);
            pass(app, ColouringScreen::indicatorFade);
        }
        ASSERT_EQ(openScreen(app), u"Drawing");
        auto& drawing = app.screen<DrawingScreen>();
        drawing.press(0.5, 0.5);
        drawing.release(0.5, 0.5);
        const QImage coloured = drawing.picture();

        slowPress(app, press.button, 0ms, 0ms);
        slowPress(app, QString(press.button) + (press.confirms ? "Confirm" : ""), press.start, 1s);
        if (QString(press.button) == "back") {
            EXPECT_EQ(openScreen(app), u"Pages");
        } else {
            EXPECT_EQ(drawing.picture() == coloured, !press.confirms) << "cleared";
            EXPECT_EQ(app.item("clearConfirm") != nullptr, !press.confirms) << "asks again";
        }
    }
}

// A refusal on the restore screen changes its heading, and the buttons and fields stay where they were, so
// that a second press aimed where the first went still meets its button.
TEST(SlowPress, TheRestoreScreensButtonsStayThroughARefusal)
{
    const QStringList controls = {"email", "confirmation", "restore", "help", "next"};
    const auto places = [&](TestApp& app) {
        QList<QRectF> rectangles;
        for (const QString& name : controls)
            rectangles << placeOf(app, name);
        return rectangles;
    };
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024)}) {
        for (const char* language : {"EN", "DE", "RU"}) {
            SCOPED_TRACE(testing::Message() << language << " at " << size.width() << "x" << size.height());
            TestApp app;
            deploy(app, cloud);
            app.preferences().set(keys::appLanguage, QString(language));
            app.restart();
            app.showWindow().resize(size);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return app.showWindow().rootObject()->size() == QSizeF(size); }));
            app.open(screenName::restoreFromEmail);
            auto& screen = app.screen<RestoreDataFromEmail>();
            const QList<QRectF> before = places(app);
            const auto look = [&](const char* name) {
                const QImage picture = app.showWindow().grabWindow();
                if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
                    picture.save(QString("%1/restore-%2_%3x%4-%5.png")
                                     .arg(qEnvironmentVariable("OSKELUND_SHOTS"), language)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(name));
            };
            look("start");

            struct Refusal {
                const char* name;
                QString email;
                QString confirmation;
                bool online;
                bool restore; // or Next
            };
            for (const Refusal& refusal : {
                     Refusal{"nothing-typed", "", "", true, true},
                     Refusal{"not-an-address", "family@", "", true, true},
                     Refusal{"offline", "family@example.org", "", false, true},
                     Refusal{"not-the-same", "family@example.org", "family@example.com", true, true},
                     Refusal{"not-confirmed", "family@example.org", "", true, false},
                 }) {
                SCOPED_TRACE(refusal.name);
                screen.email = refusal.email;
                screen.confirmation = refusal.confirmation;
                app.device.online = refusal.online;
                app.click(refusal.restore ? "restore" : "next");
                ASSERT_EQ(openScreen(app), screenName::restoreFromEmail.toString());
                look(refusal.name);
                const QList<QRectF> after = places(app);
                for (int i = 0; i < controls.size(); ++i)
                    EXPECT_EQ(after[i], before[i])
                        << controls[i].toStdString() << " moved from " << before[i].y() << " to "
                        << after[i].y() << ", " << before[i].height() << " to " << after[i].height()
                        << " high";
            }
        }
    }
}

} // namespace
} // namespace oskelund::test
