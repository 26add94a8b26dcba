/*
 * Walks through the parents' tour of the games: a paged list, an introduction to one game, and the
 * start of that game's tour as a visit. The fixture opens the screen, and the tests then turn
 * pages or call introduce before startIntroduced, which begins the visit for the game just
 * introduced.
 */
#include "parents/ParentTour.h"
#include "harness/Setup.h"
#include "progress/GameTexts.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class Tour : public testing::Test {
protected:
    Tour()
    {
        skipFirstStart(app);
        app.open(screenName::parentTour);
    }

    ParentTour& tour() { return app.screen<ParentTour>(); }

    QStringList titles()
    {
        QStringList titles;
        // Keeps what stands before the first dot, so "78. Name" gives 78 and the checks do not
        // depend on the games' names.
        for (const QVariant& row : tour().rows())
            titles << row.toMap()["title"].toString().section('.', 0, 0);
        return titles;
    }

    TestApp app;
};

TEST_F(Tour, ListsAllGamesSevenToAPageAndOpensOnTheLastPageShown)
{
    EXPECT_EQ(app.preferences().get(keys::homeTipNumber), 1);
    EXPECT_EQ(titles(), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    tour().showPage(11);
    EXPECT_EQ(titles(), (QStringList{"78", "79"}));
    // 12 is past the end and leaves page 11. From there -1 goes to page 0, so a low number is
    // clamped, not ignored.
    tour().showPage(12);
    EXPECT_EQ(tour().page(), 11);
    tour().showPage(-1);
    EXPECT_EQ(tour().page(), 0);
    tour().showPage(4);
    app.open(screenName::home);
    app.open(screenName::parentTour);
    EXPECT_EQ(tour().page(), 4);
}

TEST_F(Tour, ASwipeOfATenthOfTheWindowTurnsAPage)
{
    struct Case {
        double upwards, windowHeight;
        int page;
    };
    // From page 3. Low windows swipe 50 pixels.
    const std::vector<Case> cases = {
        {76, 768, 3}, {76.5, 768, 4}, {-76.5, 768, 2}, {51, 480, 4},
        {50, 480, 3}, {190, 1920, 3}, {193, 1920, 4},
    };
    // The distance must be exceeded: 76 of 768 stays and 76.5 turns, which fits a tenth cut to
    // whole pixels. At 480 a tenth would be 48, but the least is 50, so 50 stays and 51 turns.
    for (const auto& [upwards, height, page] : cases) {
        tour().showPage(3);
        tour().swipe(upwards, height);
        EXPECT_EQ(tour().page(), page) << upwards << " of " << height;
    }
    tour().showPage(0);
    tour().swipe(-400, 768);
    EXPECT_EQ(tour().page(), 0);
}

TEST_F(Tour, ARowSaysWhetherItsTourWasPlayedToTheEnd)
{
    const Game& second = *gameAtDisplayIndex(1);
    app.preferences().set(keys::gameTourFinished(second), true);
    // Shown again after the write, so that the rows take it in.
    tour().showPage(0);
    EXPECT_FALSE(tour().rows()[0].toMap()["completed"].toBool());
    EXPECT_TRUE(tour().rows()[1].toMap()["completed"].toBool());
}

TEST_F(Tour, AnIntroductionShowsTheGameAndStartsItsTourOnce)
{
    tour().showPage(0);
    const Game& game = *gameAtDisplayIndex(2);
    tour().introduce(2);
    const QVariantMap introduction = tour().introduction();
    EXPECT_EQ(introduction["title"].toString(), "3. " + QString(game.name));
    EXPECT_TRUE(introduction["description"].toString().startsWith(gameDescription(game).left(20)));
    const QVariantList samples = introduction["samples"].toList();
    ASSERT_EQ(samples.size(), 4);
    const Legend& first = gameLegends(game)[0];
    EXPECT_EQ(samples[0].toMap()["caption"].toString(),
              QString("Level %1/%2: %3").arg(first.level).arg(game.maxLevel).arg(first.caption));

    // Both taps come before the screen changes.
    ParentTour& screen = tour();
    screen.startIntroduced();
    ASSERT_TRUE(app.services().visit);
    EXPECT_TRUE(app.services().visit->isTour());
    EXPECT_EQ(&app.services().visit->game(), &game);
    // Dropping the visit makes a second start visible: had the second tap begun one, visit would
    // be set again.
    app.services().visit.reset();
    screen.startIntroduced();
    EXPECT_FALSE(app.services().visit);
    EXPECT_EQ(openScreen(app), screenName::puzzles);
}

TEST_F(Tour, BackClosesTheIntroductionBeforeLeaving)
{
    tour().introduce(0);
    tour().back();
    EXPECT_TRUE(tour().introduction().isEmpty());
    EXPECT_EQ(openScreen(app), screenName::parentTour);
    tour().back();
    EXPECT_EQ(openScreen(app), screenName::home);
}

} // namespace
} // namespace oskelund::test
