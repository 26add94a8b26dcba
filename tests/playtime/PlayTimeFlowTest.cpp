/*
 * Walks the app from the start transition through the menus into a play time and out again, and
 * checks what is stored and handed over on the way. The fixture starts with the sound on and a
 * blank home screen, so the way back has somewhere to end. Tests open a screen, let app.wait move
 * the time, act through the screen's own methods or a key, and then read the open screen, the
 * preferences, the speaker or the handover. Menus are opened anew after a setting changes, before
 * their choices are read.
 */
#include "harness/Setup.h"
#include "platform/Handover.h"
#include "playtime/BalloonScreen.h"
#include "playtime/MenuScreen.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/Transitions.h"
#include "storage/VideoList.h"

#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

class PlayTimeFlow : public testing::Test {
protected:
    PlayTimeFlow()
    {
        skipFirstStart(app);
        app.preferences().set(keys::soundOn, true);
        addBlankScreens(app, {screenName::home});
    }

    // Needs a menu to be the open screen, and keeps the order of its tiles, so a position in this
    // list is the index that choose takes.
    QStringList titles()
    {
        QStringList shown;
        for (const QVariant& choice : app.screen<MenuScreen>().choices())
            shown << choice.toMap().value("title").toString();
        return shown;
    }

    TestApp app;
};

TEST_F(PlayTimeFlow, TheStartGreetsNotesTheStartAndOpensTheMenu)
{
    app.clock.set(QDateTime({2026, 3, 7}, {16, 5}));
    app.open(screenName::startPlayTime);
    // The start is kept as the minute of the day: 16:05 is 965.
    EXPECT_EQ(app.preferences().get(keys::playTimeStartMinute), 16 * 60 + 5);
    EXPECT_FALSE(app.screen<TransitionScreen>().swipeTipShown());
    app.wait(5s);
    EXPECT_TRUE(app.screen<TransitionScreen>().swipeTipShown());
    EXPECT_THAT(app.speaker.spoken, Contains("PlayTime_LetsPlay"));
    EXPECT_THAT(app.speaker.effects, Contains("giggle"));
    // 5 s and 7 s make 12 s, when the greeting is still open; by 12.5 s the menu has replaced it.
    // Other tests wait 12500 ms or 13 s for this reason.
    app.wait(7s);
    EXPECT_EQ(openScreen(app), screenName::startPlayTime);
    app.wait(500ms);
    EXPECT_EQ(openScreen(app), screenName::selectPlayTime);
}

// At every size of the window the tip keeps its words on one line where they fit, and wraps them inside the
// window where they do not.
TEST_F(PlayTimeFlow, TheSwipeTipFitsItsWordsAtEverySize)
{
    for (const Language language : {Language::EN, Language::DE}) {
        app.services().translator = Translator(language);
        Window& window = app.showWindow();
        window.resize(1024, 768);
        app.open(screenName::startPlayTime);
        // The tip is hidden when the screen opens and is there after 5 s, so its size cannot be
        // checked earlier.
        app.wait(5s);
        // The first size comes again at the end, which shows that the tip also recovers from
        // having been narrow.
        for (const QSize size : {QSize(1024, 768), QSize(768, 1024), QSize(1400, 800), QSize(640, 480),
                                 QSize(900, 900), QSize(500, 700), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << languageCode(language).toStdString() << " at " << size.width()
                                            << "x" << size.height());
            window.resize(size);
            // The scene takes on the new size some time after resize returns; measuring before
            // that would judge the old layout.
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.rootObject()->size() == QSizeF(size); }));
            const QImage picture = window.grabWindow();
            if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
                picture.save(QString("%1/swipe-tip-%2_%3x%4.png")
                                 .arg(qEnvironmentVariable("OSKELUND_SHOTS"), languageCode(language))
                                 .arg(size.width())
                                 .arg(size.height()));
            const QQuickItem* tip = app.item("swipeTip");
            const QQuickItem* words = app.item("swipeTipWords");
            ASSERT_TRUE(tip && words);
            // In scene coordinates, so that the comparison with the window holds wherever the tip
            // sits among its parents.
            const QRectF place = tip->mapRectToScene(tip->boundingRect());
            EXPECT_TRUE(QRectF(QPointF(), window.rootObject()->size()).contains(place));
            // One pixel of tolerance, as the measured text width can be a fraction.
            EXPECT_LE(words->property("contentWidth").toReal(), words->width() + 1);
            if (words->property("lineCount").toInt() > 1) {
                // Wrapped words are accepted only if the tip already takes more than 80 % of the
                // width: above 400 in a window 500 wide, above 1120 in one 1400 wide.
                EXPECT_GT(place.width(), window.rootObject()->width() * 0.8)
                    << "the words wrap although the window has room";
            }
        }
    }
}

TEST_F(PlayTimeFlow, AMenuOpeningUnderAFingerTakesItsTapOnlyOnceSettled)
{
    app.showWindow();
    app.open(screenName::startPlayTime);
    // Stops just after the greeting has given way, so the first click below meets a menu that is
    // only now opening.
    app.wait(12500ms);
    for (const QStringView menu : {screenName::selectPlayTime, screenName::funMenu}) {
        SCOPED_TRACE(menu.toString().toStdString());
        ASSERT_EQ(openScreen(app), menu);
        app.click("choice1");
        EXPECT_EQ(openScreen(app), menu) << "a tap as the menu opens chooses nothing";
        // After a second the menu accepts taps. The click that follows opens the fun menu, which
        // the next round again finds newly opened.
        app.wait(1s);
        if (menu == screenName::selectPlayTime)
            app.click("choice1"); // the fun games
    }
}

TEST_F(PlayTimeFlow, TransitionsAreSilentWhileTheSoundIsOff)
{
    app.preferences().set(keys::soundOn, false);
    app.open(screenName::startPlayTime);
    // 13 s and 7 s outlast the two transitions, so any sound they make would be in the speaker's
    // lists by the checks.
    app.wait(13s);
    app.open(screenName::endPlayTime);
    app.wait(7s);
    EXPECT_TRUE(app.speaker.spoken.isEmpty());
    EXPECT_TRUE(app.speaker.effects.isEmpty());
}

TEST_F(PlayTimeFlow, ASurpriseIsDrawnOnlyAmongBuiltGamesOfItsSetting)
{
    for (int level = 1; level <= 9; ++level)
        addBlankScreens(app, {QStringLiteral("STK_Level%1").arg(level)});
    for (const int setting : {2, 1}) {
        app.preferences().set(keys::playTimeSurprise, setting);
        QSet<QString> opened;
        for (int i = 0; i < 150; ++i) { // fifteen choices: each comes up in 150 draws
            // Set again before each draw, so that the 0 expected below must come from this draw
            // and not from an earlier one.
            app.preferences().set(keys::towerGameOvers, 3);
            app.open(screenName::startPlayTime);
            app.wait(12500ms);
            const QString name = openScreen(app);
            // The nine tower levels count as one choice, since a draw may open any one of them.
            opened << (name.startsWith("STK_Level") ? "STK_Level" : name);
            if (name.startsWith("STK_Level")) {
                EXPECT_EQ(app.preferences().get(keys::towerGameOvers), 0);
                EXPECT_EQ(app.preferences().get(keys::lastPlayTimeName), "BuildTowers");
            }
        }
        const QSet<QString> themes = {"PlayTime_Dino",    "PlayTime_Space", "PlayTime_Transport",
                                      "PlayTime_Animals", "PlayTime_Kids",  "PlayTime_Food"};
        const QSet<QString> built = themes + QSet<QString>{"Albums"};
        // With the six themes and the albums these eight make the fifteen choices. If they were
        // equally likely, a given one would be missed by all 150 draws with a chance of
        // (14/15)^150, about 0.003 %.
        const QSet<QString> games = {"STK_Level", "BasketBallShooting", "SFGGame",    "SGTGame", "CSGGame",
                                     "ECCGame",   "ECCGameTerrain",     "ECCGameCity"};
        // Comparing whole sets catches both a choice that never came up and one that its setting
        // rules out: 2 keeps to themes and albums, 1 adds the games.
        EXPECT_EQ(opened, setting == 2 ? built : built + games) << setting;
    }
}

TEST_F(PlayTimeFlow, TheMenuOffersOnlyWhatIsBuiltAndHomeRecordsNothing)
{
    app.open(screenName::selectPlayTime);
    EXPECT_EQ(titles(), QStringList({"Pop Balloons", "Fun Games", "Art Playground"}));
    EXPECT_EQ(app.screen<MenuScreen>().note(), "");
    app.screen<MenuScreen>().goHome();
    EXPECT_EQ(openScreen(app), screenName::home);
    // Going home from the menu is not a play time, so neither a name nor a mark for syncing may be
    // left behind.
    EXPECT_FALSE(app.preferences().has(keys::lastPlayTimeName));
    EXPECT_FALSE(app.preferences().get(keys::playTimeToSync));

    addBlankScreens(app, {u"Albums", u"PlaytimeVideo", u"ECCGame"});
    app.open(screenName::selectPlayTime);
    // The video screen now exists, but without a stored id the menu still leaves its entry out.
    EXPECT_EQ(titles(), QStringList({"Pop Balloons", "Fun Games", "Art Playground"})) << "no videos yet";
    storeVideoIds(app.preferences(), {"abcdefghijk"});
    app.open(screenName::selectPlayTime);
    EXPECT_EQ(titles(), QStringList({"Pop Balloons", "Fun Games", "Art Playground", "Videos*"}));
    app.open(screenName::funMenu);
    EXPECT_EQ(titles(), QStringList({"Basketball", "Fly", "Shooting", "Build Towers", "Car Chase 1",
                                     "Car Chase 2", "Car Chase 3", "Jump: Same Color"}));
    // Any value but 0 would do; it makes the reset on choosing the game visible.
    app.preferences().set(keys::carChaseGameOvers, 5);
    // Indexes start at 0, so 5 is the sixth title, "Car Chase 2", which opens the terrain variant.
    app.screen<MenuScreen>().choose(5);
    EXPECT_EQ(openScreen(app), "ECCGameTerrain");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeName), "CarChaseHillyTerrain");
    EXPECT_EQ(app.preferences().get(keys::carChaseGameOvers), 0);
}

TEST_F(PlayTimeFlow, ChoosingAThemeNotesItsNameAndBackReturnsToTheKinds)
{
    app.open(screenName::balloonMenu);
    EXPECT_EQ(titles().size(), 6);
    app.screen<MenuScreen>().choose(2);
    EXPECT_EQ(openScreen(app), "PlayTime_Transport");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeName), "Popping_Transport");
    app.open(screenName::balloonMenu);
    // Escape goes up one level from the themes, not out to the home screen.
    app.pressKey(Qt::Key_Escape);
    EXPECT_EQ(openScreen(app), screenName::selectPlayTime);
}

TEST_F(PlayTimeFlow, TheSurpriseHintShowsOnTheFirstFiveMenus)
{
    int shown = 0;
    for (int i = 0; i < 7; ++i) {
        app.open(screenName::selectPlayTime);
        shown += app.screen<MenuScreen>().message()->text().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 5);
    // With the counter back at 0 the limit of five cannot be why the hint is missing, so the
    // surprise setting must be. The counter also has to stay at 0, as nothing was shown.
    app.preferences().set(keys::surpriseHintsShown, 0);
    app.preferences().set(keys::playTimeSurprise, 1);
    app.open(screenName::selectPlayTime);
    EXPECT_EQ(app.screen<MenuScreen>().message()->text(), "") << "never while the play time is a surprise";
    EXPECT_EQ(app.preferences().get(keys::surpriseHintsShown), 0);
}

TEST_F(PlayTimeFlow, TheVideoCountFollowsTheSettingAndTheDaysScore)
{
    // Setting, score, videos. Under setting 1 the score decides: 59 gives one video, 60 gives two
    // and 100 three, while -1 still gives one. Settings 4, 0 and 2 give three, none and one
    // whatever the score in these cases.
    const std::tuple<int, int, int> cases[] = {{1, 100, 3}, {1, 60, 2},  {1, 59, 1}, {1, -1, 1},
                                               {4, 0, 3},   {0, 100, 0}, {2, 100, 1}};
    for (const auto& [setting, score, videos] : cases)
        EXPECT_EQ(videosToPlay(setting, score), videos) << setting << ' ' << score;

    addBlankScreens(app, {u"PlaytimeVideo"});
    app.preferences().set(keys::videosAllowed, 1);
    // A score of 80 under setting 1 falls in the range for two videos, the number handed over
    // below.
    app.student().set(keys::sessionProgressScore, 80);
    app.open(screenName::selectPlayTime);
    EXPECT_THAT(app.screen<MenuScreen>().note().toStdString(),
                testing::HasSubstr("No videos have been found"));
    // Being offline changes the explanation: the note then speaks of the connection instead of
    // missing videos.
    app.device.online = false;
    app.open(screenName::selectPlayTime);
    EXPECT_THAT(app.screen<MenuScreen>().note().toStdString(),
                testing::HasSubstr("connected to the internet"));
    storeVideoIds(app.preferences(), {"abcdefghijk"});
    app.open(screenName::selectPlayTime);
    EXPECT_EQ(app.services().handover.videosToPlay, 2);
    // Setting 0 outweighs both the stored video and the score, and the note says so.
    app.preferences().set(keys::videosAllowed, 0);
    app.open(screenName::selectPlayTime);
    EXPECT_EQ(app.services().handover.videosToPlay, 0);
    EXPECT_THAT(app.screen<MenuScreen>().note().toStdString(), testing::HasSubstr("disabled"));
}

TEST_F(PlayTimeFlow, APlayTimeFromTenToMidnightToTenPastStoresTwentyMinutes)
{
    app.clock.set(QDateTime({2026, 3, 7}, {23, 50}));
    app.open(screenName::startPlayTime);
    app.wait(13s);
    app.screen<MenuScreen>().choose(0);
    // The chosen menu has to be in place before the next choice, or the second index would be
    // meant for the wrong menu.
    app.screens().settle();
    app.screen<MenuScreen>().choose(0);
    // The 13 s spent on the greeting are taken off, so exactly 20 minutes lie between the start at
    // 23:50 and the Escape at 00:10.
    app.wait(20min - 13s);
    ASSERT_EQ(openScreen(app), "PlayTime_Dino"); // nobody burst anything: it waits
    app.pressKey(Qt::Key_Escape);
    EXPECT_EQ(openScreen(app), screenName::endPlayTime);
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeDuration), "20");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeExit), "m");
    // The player left by hand, and that counts towards the day here because the play time lasted
    // at least five minutes.
    EXPECT_EQ(app.preferences().get(keys::todayPlayTimeCompleted), 1);
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeName), "Popping_Dino");
    app.wait(7s);
    EXPECT_EQ(openScreen(app), screenName::home);
}

// A game may change the pace and the loudness while it runs, and plays its own music.
TEST_F(PlayTimeFlow, EveryWayOutRecordsOnceAndLeavesTheTimeScaleVolumeAndMusicAsFound)
{
    Handover& handover = app.services().handover;
    for (const int way : {0, 1, 2}) {
        // The day's count goes back to 0 for each way, so the 1 expected below belongs to this way
        // alone.
        app.preferences().set(keys::todayPlayTimeCompleted, 0);
        handover.timeScale = 1;
        handover.volume = 0.8;
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(u"PlayTime_Space");
        auto& game = app.screen<BalloonScreen>();
        EXPECT_EQ(app.speaker.music, "music_space");
        // Stands for a game that changes both values; leaving must bring back the 1 and 0.8 set
        // before the screen opened.
        handover.timeScale = 2.5;
        handover.volume = 0.3;
        // Above the five minutes that a play time left by hand needs to count, so each of the
        // three ways is expected to add one.
        app.wait(6min);
        if (way == 0)
            app.pressKey(Qt::Key_Escape);
        else if (way == 1)
            game.leave();
        else
            game.end(ExitType::Finished);
        // The first way out has already recorded; if this one recorded as well, the day's count
        // would be 2.
        game.leave(); // a second way out in the same instant
        EXPECT_EQ(openScreen(app), screenName::endPlayTime);
        EXPECT_EQ(handover.timeScale, 1);
        EXPECT_EQ(handover.volume, 0.8);
        EXPECT_EQ(app.speaker.music, "");
        // The handover holds 1 for a finished play time and 2 for one the player left, which
        // covers both Escape and leave().
        EXPECT_EQ(handover.playTimeExitType, way == 2 ? 1 : 2);
        EXPECT_EQ(app.preferences().get(keys::todayPlayTimeCompleted), 1) << way;
        app.wait(7s);
        EXPECT_EQ(openScreen(app), screenName::home);
        // Checked again at home, because the end transition in between must not add a second
        // record.
        EXPECT_EQ(app.preferences().get(keys::todayPlayTimeCompleted), 1) << way;
    }
}

// Builds its own app for each pass, since the developer flag is given at construction and the
// fixture's app has none.
TEST(PlayTimeDeveloper, TheSpaceBarLeavesAsTheUserWouldOnlyForADeveloper)
{
    for (const bool developer : {false, true}) {
        TestApp app(developer);
        skipFirstStart(app);
        addBlankScreens(app, {screenName::home});
        app.open(u"PlayTime_Animals");
        app.pressKey(Qt::Key_Space);
        EXPECT_EQ(openScreen(app), developer ? screenName::endPlayTime : u"PlayTime_Animals");
        // Holds in both passes, so 2 is also the value while nothing has been left; the open
        // screen is what tells the passes apart.
        EXPECT_EQ(app.services().handover.playTimeExitType, 2);
    }
}

TEST_F(PlayTimeFlow, TheRulesFollowTheTimeScale)
{
    app.open(u"PlayTime_Food");
    auto& game = app.screen<BalloonScreen>();
    app.wait(1s);
    const std::int64_t atOne = game.ticks();
    EXPECT_EQ(atOne, 50);
    // At half pace 2 s of the app's time are 1 s for the rules, so 50 more ticks are due, as many
    // as in the first second at full pace.
    app.services().handover.timeScale = 0.5;
    app.wait(2s);
    EXPECT_EQ(game.ticks(), atOne + 50);
}

TEST_F(PlayTimeFlow, ASwipeLeavesOnlyWhenItIsLongAndLevel)
{
    // The thresholds are two thirds of the width and a fifth of the height: 1080 gives 720 and
    // 1920 gives 384. For a width of 400 two thirds would be 266, and 300 applies instead.
    EXPECT_EQ(PlayTimeScreen::swipeThresholds({1080, 1920}), QSizeF(720, 384));
    EXPECT_EQ(PlayTimeScreen::swipeThresholds({400, 800}), QSizeF(300, 160));
    const QSizeF window(1024, 768); // 682 to the side, 153 up or down
    // Both limits are strict and either direction works. 683 across leaves and 682 does not; with
    // 800 across, 152 down still leaves and 153 does not.
    const std::tuple<QPointF, QPointF, bool> cases[] = {
        {{100, 300}, {783, 300}, true},  {{900, 300}, {217, 400}, true}, {{100, 300}, {782, 300}, false},
        {{100, 300}, {900, 453}, false}, {{100, 300}, {900, 452}, true},
    };
    for (const auto& [from, to, leaves] : cases) {
        // A new screen for each case, because one that has ended would still say so for the next
        // swipe.
        app.open(u"PlayTime_Kids");
        auto& game = app.screen<BalloonScreen>();
        game.press(from, window);
        game.release(to, window);
        EXPECT_EQ(game.hasEnded(), leaves) << to.x() << ' ' << to.y();
    }
}

} // namespace
} // namespace oskelund::test
