/*
 * Draws many times from generators with fixed seeds and checks ranges and frequencies, so a run
 * gives the same counts each time.
 */
#include "support/Random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace oskelund {
namespace {

using testing::ElementsAre;

TEST(Random, DrawsReachBothEndsAndNothingBeyond)
{
    Random random(1);
    std::set<int> drawn, lower, upper;
    for (int i = 0; i < 300; ++i) {
        drawn.insert(random.between(-1, 2));
        // The pair is ordered and cannot coincide: the first comes from 0 and 1, the second from 2
        // to 4.
        const auto [low, high] = random.twoDifferent(0, 4);
        lower.insert(low);
        upper.insert(high);
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(lower, ElementsAre(0, 1));
    EXPECT_THAT(upper, ElementsAre(2, 3, 4));
}

TEST(Random, EveryOrderOfASampleIsEquallyLikely)
{
    Random random(2);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[random.sample(std::vector{7, 8, 9}, 2)];
    EXPECT_EQ(seen.size(), 6u);
    // Two out of three in order make 6 outcomes, so about 1000 each; 120 is some four standard
    // deviations.
    for (const auto& [order, times] : seen)
        EXPECT_NEAR(times, 1000, 120);
}

TEST(Random, ASingleRedrawMakesARepeatRareButPossible)
{
    Random random(3);
    int repeats = 0;
    // A 1 needs both the draw and the redraw to give 1: a quarter of 4000.
    for (int i = 0; i < 4000; ++i)
        repeats += random.betweenAvoiding(0, 1, 1);
    EXPECT_NEAR(repeats, 1000, 120);
}

TEST(Random, RefusesAnImpossibleDraw)
{
    Random random(4);
    EXPECT_THROW(random.below(0), std::invalid_argument);
    // Three different indexes cannot come from two.
    EXPECT_THROW(random.indexes(2, 3), std::invalid_argument);
    EXPECT_THROW(random.twoDifferent(5, 5), std::invalid_argument);
}

} // namespace
} // namespace oskelund
