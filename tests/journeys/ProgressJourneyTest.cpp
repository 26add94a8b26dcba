#include "harness/Setup.h"
#include "parents/ParentCorner.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// A caregiver pages the table by a swipe, taps a game's name for what it trains, and explains a total.
TEST(ProgressJourney, ASwipeTurnsThePageAndANameOpensItsGame)
{
    TestApp app;
    skipFirstStart(app);
    app.preferences().set(keys::parentCornerTipsDone, true);
    app.showWindow();
    app.open(screenName::parentCorner);
    app.click("tab0");
    app.click("period7");
    const QString label = app.screen<ParentCorner>().progress()->periodLabel();

    swipeFrom(app, "game2", 200);
    ProgressTab& tab = *app.screen<ParentCorner>().progress();
    EXPECT_EQ(tab.page(), 1);
    EXPECT_EQ(tab.periodLabel(), label);
    app.click("game1");
    EXPECT_TRUE(app.screen<ParentCorner>().gameInfo()->isOpen());
    EXPECT_EQ(app.screen<ParentCorner>().gameInfo()->displayPosition(), 6);
    app.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(app.screen<ParentCorner>().gameInfo()->isOpen());

    swipeFrom(app, "game3", -200);
    EXPECT_EQ(tab.page(), 0);
    app.click("explain2");
    EXPECT_TRUE(app.screen<ParentCorner>().information()->text().contains("94%"));
}

} // namespace
} // namespace oskelund::test
