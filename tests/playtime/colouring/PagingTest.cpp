/*
 * Checks how the picture grid scrolls by pages, with time passed in by hand through advance(). The
 * position runs from 0 to 1 over the whole scrollable width, and page k of n rests at k / n.
 * next() and previous() change the page number at once, while the position follows as time is
 * advanced, so the two may differ in the middle of a move or after a drag.
 */
#include "playtime/colouring/Paging.h"

#include <gtest/gtest.h>

using namespace oskelund;

namespace {

// With 16 items there are 3 pages, so at the default width a page is 667 pixels, about 0.13 s at
// 5000 pixels a second: long enough for a test to stop midway.
ScrollPaging grid(int items, double width = 2000)
{
    ScrollPaging paging;
    paging.setScrollableWidth(width);
    paging.setItemCount(items);
    return paging;
}

// Runs the move at 60 frames a second. The bound of 1000 frames, nearly 17 s, makes a move that
// never ends fail the caller's check instead of hanging the test.
double finish(ScrollPaging& paging)
{
    for (int i = 0; i < 1000 && paging.moving(); ++i)
        paging.advance(1.0 / 60);
    return paging.position();
}

} // namespace

// The pages counted are the steps beyond the first view, which holds nine items; every further
// three, even begun, add one. So 13 items give 5 - 3 = 2, and nine or fewer give 0, where next()
// must stay put.
TEST(ScrollPaging, CountsPagesOfThreeRows)
{
    // Five to nine items used to divide by zero.
    for (const auto& [items, pages] :
         {std::pair{0, 0}, {5, 0}, {7, 0}, {9, 0}, {10, 1}, {12, 1}, {13, 2}, {16, 3}}) {
        ScrollPaging paging = grid(items);
        EXPECT_EQ(paging.pages(), pages) << items;
        EXPECT_EQ(paging.hasNext(), pages > 0) << items;
        EXPECT_FALSE(paging.hasPrevious());
        paging.next();
        EXPECT_EQ(paging.page(), std::min(pages, 1)) << items;
        EXPECT_EQ(finish(paging), pages > 0 ? 1.0 / pages : 0.0) << items;
    }
}

TEST(ScrollPaging, EasesToTheRightEndAndBack)
{
    ScrollPaging paging = grid(16);
    paging.next();
    EXPECT_TRUE(paging.moving());
    const double early = paging.advance(0.02);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1.0 / 3);
    finish(paging);
    paging.next();
    // Pressed again before any time has passed: both presses count, which leads to page 3 and the
    // right end.
    paging.next();
    EXPECT_DOUBLE_EQ(finish(paging), 1);
    EXPECT_FALSE(paging.hasNext());
    paging.next();
    EXPECT_EQ(paging.page(), 3);
    paging.previous();
    EXPECT_NEAR(finish(paging), 2.0 / 3, 1e-9);
    EXPECT_TRUE(paging.hasPrevious());
}

TEST(ScrollPaging, ASecondPressAimsOnePageFurtherFromWhereTheViewIs)
{
    ScrollPaging paging = grid(16);
    paging.next();
    const double midway = paging.advance(0.03);
    paging.next();
    EXPECT_EQ(paging.page(), 2);
    // The press itself must not make the view jump: it goes on from where it was.
    EXPECT_DOUBLE_EQ(paging.position(), midway);
    EXPECT_NEAR(finish(paging), 2.0 / 3, 1e-9);
}

TEST(ScrollPaging, AShortMoveJumpsAtOnce)
{
    // 1/3 of 300 pixels at 5000 pixels a second takes 0.02 s: the page counter and the view stay together.
    ScrollPaging paging = grid(16, 300);
    paging.next();
    EXPECT_FALSE(paging.moving());
    EXPECT_NEAR(paging.position(), 1.0 / 3, 1e-9);
}

TEST(ScrollPaging, ADragStopsTheMoveAndKeepsItsPage)
{
    ScrollPaging paging = grid(16);
    paging.next();
    paging.advance(0.02);
    paging.dragged(0.1);
    EXPECT_FALSE(paging.moving());
    // The page stays 1 although 0.1 is nearer to the start than to 1/3: a drag moves the view, not
    // the counter.
    EXPECT_EQ(paging.page(), 1);
    EXPECT_DOUBLE_EQ(paging.advance(0.5), 0.1);
}

TEST(ScrollPaging, ANewItemCountGoesBackToTheFirstPageWithoutMovingTheView)
{
    ScrollPaging paging = grid(16);
    paging.next();
    const double there = finish(paging);
    paging.setItemCount(16);
    EXPECT_EQ(paging.page(), 1) << "the same count changes nothing";
    // 15 items make 2 pages instead of 3. The counter starts again at 0 while the view stays at
    // 1/3.
    paging.setItemCount(15);
    EXPECT_EQ(paging.page(), 0);
    EXPECT_EQ(paging.position(), there);
    EXPECT_FALSE(paging.moving());
}
