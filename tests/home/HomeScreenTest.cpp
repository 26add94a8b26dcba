/*
 * Plays through the home screen: its first-use tips, daily panels and messages, session path, gate
 * for adults, reminders, music and developer panel. A test sets preferences, moves the manual
 * clock and opens the screen, then reads what the screen shows or what the fake device and speaker
 * recorded. Opening matters, because much of the daily business is decided then; a test therefore
 * opens again after changing a preference or the date. GoogleTest builds a new fixture for each
 * test, so the tests share no app and no data.
 */
#include "home/HomeScreen.h"

#include "harness/Setup.h"
#include "home/EvaluationReminder.h"
#include "home/HomeKeys.h"

#include <QUrlQuery>

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class Home : public testing::Test {
protected:
    // Tests that want the first-use tips back remove homeTipsFinished again.
    Home() { skipFirstStart(app); }

    HomeScreen& open()
    {
        // Added on each opening, because a test may have restarted the app since, which drops the
        // earlier ones.
        addBlankScreens(app, {screenName::parentCorner, screenName::parentTour, screenName::startPlayTime,
                              screenName::evaluationLanguage});
        app.open(screenName::home);
        return home();
    }

    // With the tip of the day and the new session's message out of the way.
    HomeScreen& openQuietly()
    {
        // The first opening uses up what the day has to show, and the second finds nothing new.
        open();
        return open();
    }

    HomeScreen& home() { return app.screen<HomeScreen>(); }
    Panel& panel() { return *home().panel(); }
    QString message() { return home().message()->text(); }

    // Words 0 and 2 of the question are its factors. With 7 and 8, the keys 5 and 6 are pressed,
    // and with an error of 1 the keys 5 and 7. A digit's character code is also its Qt key code.
    void answerGate(int error = 0)
    {
        const QStringList words = home().gate()->question().split(' ');
        for (const QChar digit : QString::number(words[0].toInt() * words[2].toInt() + error))
            app.pressKey(Qt::Key(digit.unicode()));
    }

    // Developer mode, without which developerPanel() is null.
    TestApp app{true};
};

TEST_F(Home, FirstUseTipsComeInTurnAndHoldBackEverythingElse)
{
    app.preferences().remove(keys::homeTipsFinished);
    // Shown while tips are up, so it must be kept back. The loop sees no message at any tip, and
    // showHeld() brings it out after the last.
    open().messages().show("held", 5);
    for (const auto tip : {HomeScreen::PathTip, HomeScreen::TourTip, HomeScreen::AdaptingTip,
                           HomeScreen::SettingsTip, HomeScreen::ThinkingTip}) {
        EXPECT_EQ(home().tip(), tip);
        EXPECT_FALSE(panel().isOpen());
        EXPECT_EQ(message(), "");
        home().nextTip();
    }
    EXPECT_EQ(home().tip(), HomeScreen::NoTip);
    EXPECT_EQ(open().tip(), HomeScreen::NoTip);
    home().messages().showHeld();
    EXPECT_EQ(message(), "held");
}

TEST_F(Home, TheTourTipSaysWhichGamesTheStartChoseForTheStudentsAge)
{
    app.preferences().remove(keys::homeTipsFinished);
    // 7.5 * 365 is cut to 2737, and one more day makes 2738, just under seven and a half years.
    // The stored date then takes the 15th of that month, which moves the age by up to about two
    // weeks either way. That is why the pattern below accepts both 7.4 and 7.5.
    const QDate born = app.clock.today().addDays(-int(7.5 * 365) - 1);
    app.student().set(keys::birthDate, QString("%1/15/%2").arg(born.month()).arg(born.year()));
    const std::tuple<std::optional<StartSet>, QString> cases[] = {
        {StartSet::B, " years old, 7 games have been selected"},
        {StartSet::A, " years old, 5 easy games have been selected"},
        {StartSet::C, " years old, all games have been selected"},
        {StartSet::D, ""},
        {std::nullopt, ""},
    };
    open().showTip(HomeScreen::TourTip);
    for (const auto& [set, ending] : cases) {
        // An empty case removes the key, to cover a student for whom no start set was stored. Like
        // set D, it must leave the sentence about the age out.
        set ? app.student().set(keys::startSet, *set) : app.student().remove(keys::startSet);
        const QString text = home().tipText();
        EXPECT_TRUE(text.startsWith(
            "We invite you to take a tour of all games by clicking the TOUR ALL GAMES button."));
        EXPECT_EQ(text.contains("Since your child is "), !ending.isEmpty()) << text.toStdString();
        if (!ending.isEmpty()) {
            EXPECT_TRUE(text.contains(QRegularExpression("Since your child is 7\\.[45]" + ending)))
                << text.toStdString();
        }
    }
    // The adult start stores no birth date: an age read from nothing would be a made-up figure.
    app.student().set(keys::startSet, StartSet::B);
    app.student().remove(keys::birthDate);
    EXPECT_FALSE(home().tipText().contains("Since your child is "));
}

// The message of a new session is whole in each language, with its numbers where the language puts them.
TEST_F(Home, TheNewSessionsMessageIsOneTextOfEachLanguage)
{
    // Korean and Chinese name the 41 before the 8, English and French the other way round, so a
    // text with its numbers filled in by position would fail here.
    const std::pair<const char*, QString> cases[] = {
        {"EN", "A new Daily Session has been created. 8 games were randomly chosen from 41 games that are "
               "currently set ON in Settings"},
        {"KR", "새 일일 훈련을 만들었습니다. 현재 설정에서 켜 둔 게임 41개 중에서 8개를 무작위로 골랐습니다"},
        {"CN", "已创建新的每日训练。已从当前在“设置”中开启的 41 个游戏里随机选出 8 个。"},
        {"FR", "Une nouvelle séance quotidienne a été créée. 8 jeux ont été choisis au hasard parmi les 41 "
               "jeux activés dans les Réglages"},
    };
    for (const auto& [language, text] : cases) {
        app.preferences().set(keys::appLanguage, QString(language));
        // The restart makes the app start in the new language, and the day that passes makes a new
        // session due. Without that day, later rounds would have no message to compare.
        app.restart();
        app.clock.advance(24h);
        open();
        // A panel holds the message back, so it is closed first if the day brought one.
        if (panel().isOpen())
            panel().press("close");
        EXPECT_EQ(message(), text) << language;
    }
}

TEST_F(Home, JumpingToTheLastTipMarksTheTipsAsReadButShowsIt)
{
    app.preferences().remove(keys::homeTipsFinished);
    // There is nothing before the first tip, so going back stays on it.
    open().previousTip();
    EXPECT_EQ(home().tip(), HomeScreen::PathTip);
    // Reaching the last tip is enough to store that the tips were read, though it is still on
    // show.
    home().showTip(HomeScreen::ThinkingTip);
    EXPECT_TRUE(app.preferences().has(keys::homeTipsFinished));
    EXPECT_EQ(home().tip(), HomeScreen::ThinkingTip);
    home().previousTip();
    EXPECT_EQ(home().tip(), HomeScreen::NoTip) << "going back after the tips are read ends them";
}

TEST_F(Home, EachDayBringsTheNextTipAndThenTheSessionsMessage)
{
    // Fixes which tip comes first, so that the texts of this day and the next are known.
    app.preferences().set(keys::tipOfTheDayCounter, 60);
    open();
    EXPECT_TRUE(panel().content().body.startsWith("Be patient"));
    EXPECT_EQ(message(), "");
    panel().press("close");
    EXPECT_FALSE(panel().isOpen()) << "there is no news";
    EXPECT_EQ(message(), "A new Daily Session has been created. 8 games were randomly chosen from 41 games "
                         "that are currently set ON in Settings");
    // A second opening on the same day brings no tip.
    EXPECT_FALSE(open().panel()->isOpen());

    app.clock.advance(24h);
    EXPECT_TRUE(open().panel()->content().body.startsWith("The benefits"));
}

TEST_F(Home, NewsSkipsEntriesWithoutALinkAndLeavesNothingCovered)
{
    // Only two entries have a link, so the news of three days must be the first, the second and
    // the first again.
    deploy(app, "[links]\nspeechApp=https://example.org/app\nscience=https://example.org/science\n");
    for (const char* link :
         {"https://example.org/app", "https://example.org/science", "https://example.org/app"}) {
        app.clock.advance(24h);
        // Closing the tip of the day uncovers the news. The session's message has to wait for that
        // panel too, and comes once the link is followed.
        open().panel()->press("close");
        EXPECT_EQ(message(), "");
        panel().press("follow");
        // Taken out of the list, so that the next round can't pass on an old link.
        EXPECT_EQ(app.device.links.takeLast(), QUrl(link));
        EXPECT_FALSE(panel().isOpen());
        EXPECT_NE(message(), "");
    }
}

TEST_F(Home, AQueuedMessageFollowsTheCurrentOneOnce)
{
    openQuietly().messages().show("first", 3);
    home().messages().queue("second", 2);
    // The first message ends after its 3 seconds and the queued one takes over for its 2. After
    // that the line stays empty, as neither comes back.
    app.wait(3s);
    EXPECT_EQ(message(), "second");
    app.wait(2s);
    EXPECT_EQ(message(), "");
}

TEST_F(Home, FocusStartsANewSessionOnlyWhenOneIsDue)
{
    // Two minutes before midnight. The loop below takes 4 * 29 = 116 seconds and ends at 23:59:56,
    // still on the same day, so gaining the focus must leave the steps and the checklist alone.
    app.clock.set({{2026, 3, 7}, {23, 58}});
    open();
    app.preferences().set(keys::currentGameStep, 2);
    const QVariantList steps = open().path()->steps();
    app.student().set(keys::currentChecklist, "0123");
    for (const bool focused : {false, true, false, true}) {
        app.screens().setFocused(focused);
        app.wait(29s);
    }
    EXPECT_EQ(home().path()->steps(), steps);
    EXPECT_TRUE(app.student().has(keys::currentChecklist));

    open();
    app.wait(5s); // past midnight
    app.screens().setFocused(true);
    // On the new day the session is replaced 15 seconds after the focus comes: at 14 the old step
    // still stands, and one second later it is 0.
    app.wait(14s);
    EXPECT_EQ(app.preferences().get(keys::currentGameStep), 2);
    app.wait(1s);
    EXPECT_EQ(app.preferences().get(keys::currentGameStep), 0);
    EXPECT_EQ(panel().title(), "Tip of the Day");
}

TEST_F(Home, ACompletedPathReportsOffersPlayTimeAndANewSession)
{
    // Steps 0 to 7 are the games and 8 is the play time, which does not open while games are left.
    openQuietly().path()->play(8);
    EXPECT_EQ(openScreen(app), screenName::home) << "play time must be earned";

    app.preferences().set(keys::currentGameStep, 8);
    app.student().set(keys::sessionProgressScore, 85);
    // At this count the report still has its hint, whereas the report read further down has an
    // empty third line.
    app.preferences().set(keys::reportHintsShown, 10);
    EXPECT_EQ(open().path()->report(), QStringList({"Daily Progress Score: 85/100", "",
                                                    "Go to SETTINGS > PROGRESS for more information"}));
    panel().press("close");
    home().path()->play(8);
    EXPECT_EQ(openScreen(app), screenName::startPlayTime);

    // With today's play time used up, the same step asks a question instead. Answering yes clears
    // the report and makes the first game current again.
    app.preferences().set(keys::todayPlayTimeCompleted, 1);
    app.student().set(keys::lastActivityMinutes, minutesFromMidnight(app.clock.now().time()));
    EXPECT_EQ(open().path()->report(), QStringList({"Daily Progress Score: 85/100", "", ""}));
    home().path()->play(8);
    panel().press("yes");
    EXPECT_TRUE(home().path()->report().isEmpty());
    EXPECT_TRUE(home().path()->steps()[0].toMap()["current"].toBool());
}

// Or on a tap and a press that began within the second, however long it lasts; a press that began before the
// first tap holds nothing.
TEST_F(Home, QuitsOnlyOnTwoTapsWithinASecond)
{
    // The second tap comes 1100 ms after the first, too late, and so counts as a new first tap.
    // The third comes 900 ms after that one and quits.
    openQuietly().tapExit();
    app.wait(1100ms);
    home().tapExit();
    EXPECT_FALSE(app.device.hasQuit);
    app.wait(900ms);
    home().tapExit();
    EXPECT_TRUE(app.device.hasQuit);

    app.device.hasQuit = false;
    TapToConfirm& confirmation = *openQuietly().exitConfirmation();
    home().tapExit();
    app.wait(500ms);
    // Pressed at 500 ms and held until 1500 ms, past the second that a lone tap would have had.
    // The tap after the release still quits.
    confirmation.hold(true);
    app.wait(1s);
    EXPECT_TRUE(confirmation.asking()) << "a press holds the question past its second";
    confirmation.hold(false);
    home().tapExit();
    EXPECT_TRUE(app.device.hasQuit);

    app.device.hasQuit = false;
    TapToConfirm& later = *openQuietly().exitConfirmation();
    // This press is older than the tap, so it does not keep the question open: at 1100 ms it is
    // gone, and the next tap only asks again.
    later.hold(true);
    home().tapExit();
    app.wait(1100ms);
    EXPECT_FALSE(later.asking()) << "the press of the first tap";
    later.hold(false);
    app.wait(0ms);
    home().tapExit();
    EXPECT_FALSE(app.device.hasQuit);
}

TEST_F(Home, MelodyFollowsTheSettingsAndTheSoundButton)
{
    const std::tuple<int, bool, bool, QString> cases[] = {
        // Setting, sound on, button hidden.
        {0, false, false, ""},
        {0, false, true, "Music_UIscreens"},
        {3, true, false, ""},
        {2, true, false, "music_fly"},
    };
    for (const auto& [setting, soundOn, buttonHidden, music] : cases) {
        app.preferences().set(keys::backgroundMusic, setting);
        app.preferences().set(keys::soundOn, soundOn);
        app.preferences().set(keys::muteButtonHidden, buttonHidden);
        open();
        EXPECT_EQ(app.speaker.music, music);
    }
    // Goes on from the last case, where music_fly is playing. Ten seconds later it must still be
    // silent.
    home().toggleSound();
    app.wait(10s);
    EXPECT_EQ(app.speaker.music, "");
}

TEST_F(Home, EveryQuestionOfTheGateCanBeTypedOnItsKeys)
{
    addBlankScreens(app, {screenName::otherApps});
    // Many rounds, because the questions vary, with calculatorOptions switching between 0 and 1.
    // The assertion stops at the first question that fails and prints it.
    for (int round = 0; round < 200; ++round) {
        app.preferences().set(keys::calculatorOptions, round % 2);
        open().gate()->open(AdultGate::Action::OtherApps);
        const QString question = home().gate()->question();
        answerGate();
        ASSERT_EQ(openScreen(app), screenName::otherApps) << question.toStdString();
    }
}

TEST_F(Home, AWrongAnswerClosesTheGateOnceAndIgnoresFurtherDigits)
{
    AdultGate& gate = *openQuietly().gate();
    gate.open(AdultGate::Action::Tour);
    answerGate(1);
    app.wait(500ms);
    // The right answer, typed while the gate says "wrong", must change nothing. The gate closes
    // one second after the wrong answer, not after these digits.
    answerGate();
    EXPECT_TRUE(gate.incorrect());
    app.wait(500ms);
    EXPECT_FALSE(gate.isOpen());

    gate.open(AdultGate::Action::Tour);
    answerGate(1);
    // Closed by hand before its second is up. The gate opened next must not be shut by what the
    // wrong answer left pending, nor keep its digits, so the wait is longer than that second.
    home().back();
    gate.open(AdultGate::Action::Tour);
    app.wait(2s);
    EXPECT_TRUE(gate.isOpen());
    EXPECT_EQ(gate.input(), "");
}

TEST_F(Home, TheGateStaysInPlaceWhileItSaysAnAnswerIsWrong)
{
    app.preferences().set(keys::appLanguage, "DE"); // its call to act takes two lines, its "wrong" one
    app.restart();
    openQuietly();
    Window& window = app.showWindow();
    home().gate()->open(AdultGate::Action::Tour);
    const auto cardTop = [&] {
        window.grabWindow(); // lays the card out
        return app.item("dialogCard")->mapToScene({}).y();
    };
    const qreal asked = cardTop();
    answerGate(1);
    ASSERT_TRUE(home().gate()->incorrect());
    // Makes sure that the "wrong" text is really on show; otherwise comparing the two heights
    // would prove nothing.
    ASSERT_NE(app.item("incorrect"), nullptr);
    EXPECT_EQ(cardTop(), asked);
}

TEST_F(Home, SupportMailIsEscaped)
{
    deploy(app, "[support]\nmail=help@example.org\n");
    // Set after deploy(), whose restart makes new services. Left unescaped, "&" would start a
    // field called cc and "#" would cut off the rest; the test wants exactly two fields, each with
    // the whole text.
    app.services().version = "1 & cc=x#2";
    openQuietly().gate()->open(AdultGate::Action::SupportMail);
    answerGate();
    const QString reference = "KIVO_version1 & cc=x#2___" + app.services().playerHash.playerGuid();
    const QList<std::pair<QString, QString>> fields{{"subject", reference}, {"body", reference}};
    EXPECT_EQ(QUrlQuery(app.device.links.value(0)).queryItems(QUrl::FullyDecoded), fields);
    EXPECT_EQ(app.device.links.value(0).path(), "help@example.org");
}

TEST_F(Home, RemindsOfTheEvaluationOnceADayUntilTheSkipsRunOut)
{
    app.preferences().set(keys::totalSolvedPuzzles, 150);
    // Each day the first reminder opens a panel that can be skipped. The second on that day only
    // returns a text and opens nothing.
    for (int day = 0; day < 5; ++day) {
        app.clock.advance(24h);
        openQuietly().notices().remindOfEvaluation();
        panel().press("skip");
        EXPECT_NE(home().notices().remindOfEvaluation(), "");
        EXPECT_FALSE(panel().isOpen());
    }
    app.clock.advance(24h);
    openQuietly().notices().remindOfEvaluation();
    // On the sixth day, neither going back nor playing a game gets past the reminder: "evaluate"
    // can still be pressed, and no visit has begun.
    home().back();
    home().path()->play(0);
    panel().press("evaluate");
    answerGate();
    EXPECT_EQ(openScreen(app), screenName::evaluationLanguage);
    EXPECT_FALSE(app.services().visit);

    // The last checklist counts for 74 days; on the 75th day the reminder is due again.
    for (const int days : {74, 75}) {
        app.student().set(keys::lastChecklistDate, shortDateString(app.clock.today().addDays(-days)));
        EXPECT_EQ(evaluationReminder(app.student(), app.clock.now()) == EvaluationReminder::NotDue,
                  days == 74);
    }
}

TEST_F(Home, AsksForARatingAfterAWeekAndThenEveryElevenDays)
{
    app.preferences().set(keys::totalSolvedPuzzles, 201);
    std::vector<int> days;
    for (int day = 0; day <= 20; ++day, app.clock.advance(24h)) {
        open();
        // Reading the count also resets it, so a request is credited only to the day on which it
        // was made. The days found, 8 and 19, lie eleven apart.
        if (std::exchange(app.device.reviewRequests, 0) > 0)
            days.push_back(day);
    }
    EXPECT_THAT(days, testing::ElementsAre(8, 19));
}

// An answer asks nothing more: the answers give way to what follows from it, and the close button comes once
// there has been time to read the answer, and stays.
TEST_F(Home, DeviceLockAdviceOffersWhatFitsTheAnswer)
{
    const auto buttons = [this] {
        QStringList names;
        for (const Panel::Button& button : panel().content().buttons)
            names << button.name;
        return names;
    };
    // For each answer, the buttons right after it and those two seconds later. Checking at 1999 ms
    // and again 1 ms later pins the moment at which "close" appears.
    const std::tuple<const char*, QStringList, QStringList> cases[] = {
        {"yes", {}, {"close"}},
        {"no", {"how"}, {"how", "close"}},
        {"how", {}, {"close"}},
    };
    for (const auto& [answer, whileReading, afterwards] : cases) {
        SCOPED_TRACE(answer);
        app.open(u"ParentalControlWindow");
        EXPECT_EQ(buttons(), QStringList({"yes", "no", "how"}));
        panel().press(answer);
        EXPECT_EQ(buttons(), whileReading);
        app.wait(1999ms);
        EXPECT_EQ(buttons(), whileReading);
        app.wait(1ms);
        EXPECT_EQ(buttons(), afterwards);
        home().back();
        EXPECT_FALSE(panel().isOpen());
    }
    // Asking how, once the answer could be closed, keeps it closable.
    app.open(u"ParentalControlWindow");
    panel().press("no");
    app.wait(2s);
    panel().press("how");
    EXPECT_EQ(buttons(), QStringList({"close"}));
    app.wait(5s);
    EXPECT_EQ(buttons(), QStringList({"close"}));
}

TEST_F(Home, DeviceLockAdviceClosesOnlyAfterAnAnswerWasRead)
{
    app.open(u"ParentalControlWindow");
    panel().press("yes");
    // Too early: going back is ignored until the two seconds for reading have passed.
    home().back();
    EXPECT_TRUE(panel().isOpen());
    app.wait(2s);
    home().back();
    EXPECT_FALSE(panel().isOpen());
    EXPECT_TRUE(app.preferences().get(keys::deviceLocked));

    app.open(u"ParentalControlWindow");
    panel().press("how");
    // A desktop has no lock of a phone's: the advice is how to keep the app in front here.
    EXPECT_EQ(panel().content().body, home().longText("About_LockDesktop"));
    EXPECT_TRUE(panel().content().body.contains("F11"));
}

TEST_F(Home, DeveloperPanelMovesLevelsWithinTheGameAndStartsAnyGame)
{
    // Chosen before the screen opens, so that the panel and app.student() below work on the same
    // student.
    app.preferences().set(keys::currentStudent, 2);
    DeveloperPanel& developer = *openQuietly().developerPanel();
    const auto level = keys::level(catalogue()[78]);
    // The level stays within 0 and 316 for this game. A stored 900 is brought down to 316 rather
    // than to 899.
    for (const auto& [before, change, after] :
         {std::tuple{5, 1, 6}, {0, -1, 0}, {316, 1, 316}, {900, -1, 316}}) {
        app.student().set(level, before);
        developer.changeLevel(78, change);
        EXPECT_EQ(app.student().get(level), after);
    }
    developer.startGame(48);
    EXPECT_EQ(openScreen(app), screenName::puzzles);
    EXPECT_EQ(app.services().visit->game().index, 48);

    // This also deletes the chosen language, so opening home leads to the language screen, as on a
    // first start.
    open().developerPanel()->run("Delete all preferences");
    app.open(screenName::home);
    EXPECT_EQ(openScreen(app), screenName::appLanguage);
}

// Not a test of the fixture, whose app is always in developer mode.
TEST(HomeForUsers, HasNoDeveloperPanel)
{
    TestApp app;
    skipFirstStart(app);
    app.open(screenName::home);
    EXPECT_EQ(app.screen<HomeScreen>().developerPanel(), nullptr);
}

} // namespace
} // namespace oskelund::test
