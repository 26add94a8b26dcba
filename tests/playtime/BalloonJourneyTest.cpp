/*
 * Plays the balloon screens through a real window with clicks, touches and keys, and then opens
 * the menus and transitions in several looks to check that their texts fit. The first fixture
 * opens the theme named by the test parameter, and its helpers turn shares of the view into window
 * points. Taps alternate with app.wait, which moves the app's time on, until the screen changes by
 * itself or the player leaves. Both parts save pictures when OSKELUND_SHOTS names a folder.
 */
#include "harness/Setup.h"
#include "platform/Handover.h"
#include "platform/Window.h"
#include "playtime/BalloonScreen.h"
#include "playtime/Choices.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/RecordedOnce.h"
#include "storage/VideoList.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// A balloon play time through the real window.
class BalloonJourney : public testing::TestWithParam<const char*> {
protected:
    // The parameter is already set while the fixture is built, so the theme is open before a test
    // body starts. The start is marked first, because the recorded duration is counted from it.
    BalloonJourney()
    {
        skipFirstStart(app);
        app.preferences().set(keys::soundOn, true);
        app.showWindow();
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(QString::fromLatin1(GetParam()));
        app.wait(0ms);
    }

    BalloonScreen& game() { return app.screen<BalloonScreen>(); }
    QQuickWindow& window() { return *app.item("balloonField")->window(); }

    // A point of the view, given as fractions of it, in the window.
    QPoint at(QPointF share)
    {
        // On a field of 1024 by 768 at the window's corner, {0.5, 0.5} becomes the point (512,
        // 384).
        const QQuickItem* field = app.item("balloonField");
        return field->mapToScene({share.x() * field->width(), share.y() * field->height()}).toPoint();
    }

    // Taps every object in view, nearest last, as a patient player does.
    void tapAll()
    {
        // The points are collected before the first click, because a burst changes the list of
        // balloons being walked through.
        std::vector<QPointF> targets;
        for (const BalloonField::Balloon& balloon : game().field().balloons()) {
            const BalloonField::Sight seen = game().field().sight(balloon);
            // Centres within 2 % of an edge are passed over; such an object gets its tap in a
            // later round, once it has drifted inwards.
            if (seen.inView && seen.centre.x() > 0.02 && seen.centre.x() < 0.98 && seen.centre.y() > 0.02 &&
                seen.centre.y() < 0.98)
                targets.push_back(seen.centre);
        }
        for (const QPointF target : targets) {
            QTest::mouseClick(&window(), Qt::LeftButton, {}, at(target));
            // A burst can end the play time. After that there is no balloon field to aim at, so
            // the remaining points are dropped.
            if (openScreen(app) != GetParam())
                return;
        }
    }

    void photograph(const QString& name)
    {
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            window().grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + '/' + name + ".png");
    }

    TestApp app;
};

TEST_P(BalloonJourney, APlayerWhoBurstsEverythingReachesTheEndByItself)
{
    Duration played{};
    // The 5 min limit stops a round that never ends; it then fails the check against 3 min instead
    // of hanging.
    while (openScreen(app) == GetParam() && played < 5min) {
        // A pause to look, so that the picture shows the field full.
        if (played == 20s)
            photograph(QStringLiteral("balloons-%1").arg(GetParam()));
        // No taps fall between 8 s and 20 s, so the field can fill. The picture is taken earlier
        // in the same round, before tapping resumes.
        if (played < 8s || played >= 20s)
            tapAll();
        app.wait(500ms);
        // Steps of 500 ms hit 20 s exactly after 40 rounds, which the comparison for the picture
        // relies on.
        played += 500ms;
    }
    EXPECT_GT(played, 1min);
    EXPECT_LT(played, 3min);
    expectRecordedOnce(app, ExitType::Finished);
}

TEST_P(BalloonJourney, ATouchSwipeAMouseDragAndEscapeEachLeave)
{
    // The first way uses the play time opened by the fixture. Each way ends it, so the next needs
    // a new start mark and a newly opened screen.
    for (const int way : {0, 1, 2}) {
        if (way > 0) {
            markPlayTimeStart(app.preferences(), app.clock.now());
            app.open(QString::fromLatin1(GetParam()));
        }
        app.wait(12s);
        // 85 % of the width and 5 % of the height: on 1024 by 768 about 870 across and 38 down,
        // long and level enough to count as a swipe.
        const QPoint from = at({0.1, 0.5}), to = at({0.95, 0.55});
        if (way == 0) {
            // Static, so that one touch device serves all themes instead of a new one being
            // registered for each.
            static QPointingDevice* finger = QTest::createTouchDevice();
            // The sequence is sent when the temporary object dies at the end of the statement, so
            // press, move and release arrive as three events.
            QTest::touchEvent(&window(), finger).press(0, from);
            QTest::touchEvent(&window(), finger).move(0, (from + to) / 2);
            QTest::touchEvent(&window(), finger).release(0, to);
        } else if (way == 1) {
            QTest::mousePress(&window(), Qt::LeftButton, {}, from);
            QTest::mouseMove(&window(), (from + to) / 2);
            QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
        } else {
            app.pressKey(Qt::Key_Escape);
        }
        expectRecordedOnce(app, ExitType::LeftByUser);
    }
}

// Each name is both the screen to open and the value the open screen is compared with, so both
// tests run once per theme.
INSTANTIATE_TEST_SUITE_P(EveryTheme, BalloonJourney,
                         testing::Values("PlayTime_Dino", "PlayTime_Space", "PlayTime_Transport",
                                         "PlayTime_Animals", "PlayTime_Kids", "PlayTime_Food"));

} // namespace
} // namespace oskelund::test

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// Every menu with everything it may offer, and the transitions, as a person sees them, in four scripts and
// Spanish, in the window's first size and a large one.
class PlayTimeLook : public testing::TestWithParam<Look> {};

TEST_P(PlayTimeLook, MenusAndTransitionsFitTheWindow)
{
    TestApp app;
    app.preferences().set(keys::appLanguage, GetParam().language);
    skipFirstStart(app);
    app.restart();
    // Menus offer a game only if its screen exists; blank ones are enough to fill them. The video
    // entry also needs the stored id below.
    addBlankScreens(app, {u"Albums", u"PlaytimeVideo", u"BasketBallShooting", u"SFGGame", u"SGTGame",
                          u"ECCGame", u"ECCGameTerrain", u"ECCGameCity", u"CSGGame"});
    for (int level = 1; level <= 9; ++level)
        addBlankScreens(app, {QStringLiteral("STK_Level%1").arg(level)});
    storeVideoIds(app.preferences(), {"abcdefghijk"});
    Window& window = app.showWindow();
    window.resize(GetParam().window);
    // The waits stop each transition midway: the start shows its swipe tip by 5 s and gives way to
    // the menu after 12 s, and the end is over within 7 s.
    const std::pair<QStringView, Duration> screens[] = {
        {screenName::selectPlayTime, 0ms}, {screenName::balloonMenu, 0ms}, {screenName::funMenu, 0ms},
        {screenName::startPlayTime, 6s},   {screenName::endPlayTime, 2s},
    };
    for (const auto& [screen, after] : screens) {
        SCOPED_TRACE(screen.toString().toStdString());
        app.open(screen);
        app.wait(after);
        // The picture is thrown away; drawing a frame brings the layout up to date before the
        // texts are measured.
        window.grabWindow();
        expectTextsFit(window.contentItem(), window);
        // A name wraps between its words, never inside one.
        for (int index = 0; QQuickItem* tile = app.item("choice" + QString::number(index)); ++index) {
            // Relies on the name being the second child of the tile's content; a child put before
            // it would be measured instead.
            const QQuickItem* name = tile->property("contentItem").value<QQuickItem*>()->childItems().at(1);
            const QString text = name->property("text").toString();
            // "Car Chase 1" has three words and may take three lines; a fourth would mean a break
            // inside a word.
            EXPECT_LE(name->property("lineCount").toInt(), text.split(' ', Qt::SkipEmptyParts).size())
                << text.toStdString();
        }
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            window.grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + "/playtime-" +
                                     QString::fromStdString(nameOf(GetParam())) + '-' + screen.toString() +
                                     ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, PlayTimeLook, testing::ValuesIn(looks()),
                         [](const testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

} // namespace
} // namespace oskelund::test
