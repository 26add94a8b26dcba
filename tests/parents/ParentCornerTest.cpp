/*
 * Checks how the parents' corner is entered and left and what its shared windows show, from the
 * adult gate and the stored tab to the new session request, the game information and the links
 * out. Most tests prepare preferences, the handover or the deployed settings first and open the
 * corner afterwards, because it takes them in when it opens. Links that leave the app are read
 * back from the device's list.
 */
#include "parents/ParentCorner.h"

#include "harness/Setup.h"
#include "home/HomeScreen.h"
#include "platform/Handover.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class Corner : public testing::Test {
protected:
    Corner() { skipFirstStart(app); }

    // Opens the corner anew on each call. The test for an unregistered student uses app.open where
    // the way ends on a different screen, since no corner is then showing.
    ParentCorner& open()
    {
        app.open(screenName::parentCorner);
        return corner();
    }

    ParentCorner& corner() { return app.screen<ParentCorner>(); }

    TestApp app;
};

TEST_F(Corner, TheHomeScreenOpensItOnlyBehindTheAdultGate)
{
    app.open(screenName::home);
    HomeScreen& home = app.screen<HomeScreen>();
    home.panel()->hide();
    home.openSettings();
    EXPECT_EQ(openScreen(app), screenName::home);
    ASSERT_TRUE(home.gate()->isOpen());
    // The first and third words are the factors. With 6 and 7 there, 42 is typed as Key_4 and
    // Key_2, for Qt gives digit keys the code of their character. The last digit opens the corner
    // without a confirming key.
    const QStringList words = home.gate()->question().split(' ');
    for (const QChar digit : QString::number(words[0].toInt() * words[2].toInt()))
        app.pressKey(Qt::Key(digit.unicode()));
    EXPECT_EQ(openScreen(app), screenName::parentCorner);
}

TEST_F(Corner, OpensTheStoredTabAndTryAllGamesForAnythingElse)
{
    // Pairs of stored and shown tab. 0 and 3 are the ends of the range and stand; 4 and -1 lie
    // just outside and give 2, which also replaces the stored value.
    const std::pair<std::optional<int>, int> cases[] = {
        {std::nullopt, ParentCorner::TryAllGamesPage}, {0, 0}, {3, 3}, {4, 2}, {-1, 2},
    };
    for (const auto& [stored, shown] : cases) {
        stored ? app.preferences().set(keys::parentCornerTab, *stored)
               : app.preferences().remove(keys::parentCornerTab);
        EXPECT_EQ(open().tab(), shown) << stored.value_or(99);
        EXPECT_EQ(app.preferences().get(keys::parentCornerTab), shown);
    }
    // Puts text under the name of a number's key, so the reading of the tab meets something that
    // is not a number.
    app.preferences().set(Key<QString>{keys::parentCornerTab.name}, "two");
    EXPECT_EQ(open().tab(), ParentCorner::TryAllGamesPage);
    corner().showTab(ParentCorner::AboutPage);
    // There is no tab 7, so the call is passed over and About is still the tab on the next
    // opening.
    corner().showTab(7);
    EXPECT_EQ(open().tab(), ParentCorner::AboutPage);
}

TEST_F(Corner, TheNewSessionLabelFollowsARequestMadeElsewhere)
{
    app.services().handover.startNewDailySession = true;
    EXPECT_TRUE(open().newSessionRequested()) << "a change of student asked for it";
    // The request came in as true, so the first toggle cancels it and the second makes it again,
    // which brings the message.
    corner().toggleNewSession();
    EXPECT_FALSE(corner().newSessionRequested());
    corner().toggleNewSession();
    EXPECT_EQ(corner().message()->text(),
              "A new Daily Session will be started. Tap Undo to cancel a new Daily Session.");

    // An old date that the new session must replace. Going home uses up the request, hence the
    // flag is down again afterwards.
    app.preferences().set(keys::sessionDate, "1/1/2026");
    corner().goHome();
    EXPECT_EQ(openScreen(app), screenName::home);
    EXPECT_FALSE(app.services().handover.startNewDailySession);
    EXPECT_NE(app.preferences().get(keys::sessionDate), "1/1/2026") << "the home screen began a new session";
}

TEST_F(Corner, LeavingWithoutARequestKeepsTheDaysSession)
{
    app.open(screenName::home);
    const QString day = app.preferences().get(keys::sessionDate);
    open().goHome();
    EXPECT_EQ(openScreen(app), screenName::home);
    EXPECT_EQ(app.preferences().get(keys::sessionDate), day);
}

TEST_F(Corner, AStudentWithoutASessionLengthIsRegisteredFirst)
{
    addBlankScreens(app, {screenName::startingDifficulty});
    open();
    EXPECT_EQ(openScreen(app), screenName::parentCorner)
        << "the first student is registered at the first start";

    // Student 4 has no stored session length, so opening the corner leads to the starting
    // difficulty and stores 5 skips on the way. Once a length is set, the same student gets in.
    app.preferences().set(keys::currentStudent, 4);
    app.open(screenName::parentCorner);
    EXPECT_EQ(openScreen(app), screenName::startingDifficulty);
    EXPECT_EQ(app.student().get(keys::skipsLeft), 5);
    EXPECT_TRUE(app.student().has(keys::skipsLeft));

    app.student().set(keys::gamesBeforePlay, 6);
    EXPECT_EQ(open().tab(), ParentCorner::TryAllGamesPage);
}

TEST_F(Corner, TheGameInformationRefusesPlacesOutsideTheList)
{
    GameInfo& info = *open().gameInfo();
    for (const int position : {-1, 79, 1000})
        EXPECT_FALSE(info.open(position)) << position;
    EXPECT_FALSE(info.isOpen());
    ASSERT_TRUE(info.open(23));
    EXPECT_TRUE(info.heading().startsWith("24. "));
    EXPECT_FALSE(info.open(79));
    EXPECT_EQ(info.displayPosition(), 23) << "a refusal leaves the window as it was";
}

TEST_F(Corner, TheGameInformationShowsWordCardsInTheReadersLanguage)
{
    struct Case {
        const char* language;
        int displayPosition;
        const char* firstPicture;
    };
    // The writing game's cards are written in each language; the animals of the vocabulary are not.
    constexpr Case cases[] = {
        {"ES", 9, "images/Thumbnails/ES/game43_0.png"},
        {"BR", 9, "images/Thumbnails/BR/game43_0.png"},
        {"EN", 9, "images/Thumbnails/game43_0.png"},
        {"ES", 10, "images/Thumbnails/game48_0.png"},
    };
    for (const Case& each : cases) {
        app.preferences().set(keys::appLanguage, each.language);
        app.restart();
        GameInfo& info = *open().gameInfo();
        ASSERT_TRUE(info.open(each.displayPosition));
        // value(0) yields an empty string for an empty list, so a missing picture fails the
        // comparison and does not end the run.
        EXPECT_EQ(info.pictures().value(0), each.firstPicture) << each.language;
        EXPECT_EQ(info.pictures().size(), 4);
    }
}

TEST_F(Corner, TheInformationPanelSizesItselfByTheText)
{
    InformationPanel& panel = *open().information();
    // Both sides of each limit: below 40 characters is Short, 40 to 99 is Medium, and from 100 on
    // it is Long.
    const std::pair<int, InformationPanel::Size> cases[] = {
        {39, InformationPanel::Short},
        {40, InformationPanel::Medium},
        {99, InformationPanel::Medium},
        {100, InformationPanel::Long},
    };
    for (const auto& [length, size] : cases) {
        panel.show(QString(length, 'x'));
        EXPECT_EQ(panel.size(), size) << length;
    }
    corner().showInformationScreen("Rivedoz_Descr");
    EXPECT_TRUE(panel.text().startsWith("Oskelund is"));
}

TEST_F(Corner, OffersOnlyTheLinksThatTheInstallationHas)
{
    const auto names = [this] {
        QStringList names;
        for (const QVariant& link : open().links())
            names << link.toMap()["name"].toString();
        return names;
    };
    // The other apps' screen with nothing on it would lead straight home, out of the parents' area.
    deploy(app, "[links]\nstore=https://example.org/rate\n");
    addBlankScreens(app, {screenName::otherApps, screenName::profiles});
    EXPECT_EQ(names(), QStringList({"store", "students"}));

    deploy(app, "[links]\nstore=https://example.org/rate\ngames=https://example.org/games\n"
                "partner1=https://partner.example.org/\n");
    addBlankScreens(app, {screenName::otherApps, screenName::profiles});
    EXPECT_EQ(names(), QStringList({"store", "games", "students"}));
    EXPECT_FALSE(corner().hasContact());

    corner().follow("store");
    corner().follow("store");
    EXPECT_EQ(app.device.links, QList<QUrl>(2, QUrl("https://example.org/rate"))) << "never a faked review";
    EXPECT_EQ(app.preferences().get(Key<int>{"OnButtonRateThisApp_Clicked_FromParentsCorner"}), 2);

    // Without a stored checklist index the tap goes to the web page; with one, here 0, it leads to
    // the other apps' screen inside the app.
    corner().follow("games");
    EXPECT_EQ(app.device.links.last(), QUrl("https://example.org/games")) << "no evaluation to recommend by";
    app.preferences().set(keys::lastChecklistIndex, 0);
    corner().follow("games");
    EXPECT_EQ(openScreen(app), screenName::otherApps);
}

TEST_F(Corner, TheFeedbackMailIsEncodedForStrictMailPrograms)
{
    deploy(app, "[support]\nmail=help+parents@example.org\n");
    open().contactUs();
    ASSERT_EQ(app.device.links.size(), 1);
    // The encoded form is compared, since the escapes are what matters here. The plus becomes %2B,
    // because a bare one may be read as a space, and the subject's space becomes %20.
    const QByteArray link = app.device.links[0].toEncoded();
    EXPECT_TRUE(
        link.startsWith("mailto:help%2Bparents@example.org?subject=User%20Feedback&body=KIVO_version"))
        << link.toStdString();
    EXPECT_TRUE(link.endsWith("__Please_type_your_message_on_the_next_line"));
    EXPECT_FALSE(link.contains(' '));
}

} // namespace
} // namespace oskelund::test
