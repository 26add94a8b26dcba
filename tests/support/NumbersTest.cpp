/*
 * Checks the rounding and the empty case of the small integer helpers, and a line fit against
 * values worked out by hand.
 */
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace oskelund {
namespace {

TEST(Numbers, MeansRoundUpAndMaximaStopAtZero)
{
    EXPECT_EQ(meanRoundedUp(std::array{4, 4, 5}), 5);
    // Up means toward the larger number: -1.5 becomes -1.
    EXPECT_EQ(meanRoundedUp(std::array{-1, -2}), -1);
    EXPECT_EQ(meanRoundedUp({}), 0);
    EXPECT_EQ(largestOrZero(std::array{3, 8, 1}), 8);
    EXPECT_EQ(largestOrZero(std::array{-3, -1}), 0);
}

TEST(Numbers, FitsALine)
{
    // y = 1 + 2x, off by +1, -1, -1 and +1.
    const LineFit fit = fitLine(std::vector<QPointF>{{0, 2}, {1, 2}, {2, 4}, {3, 8}});
    EXPECT_DOUBLE_EQ(fit.intercept, 1);
    EXPECT_DOUBLE_EQ(fit.slope, 2);
    EXPECT_DOUBLE_EQ(fit.squaredResiduals, 4);
    // The variance is 4 / (4 - 2) = 2 and the x values spread by 5 around 1.5, so the slope has 2
    // / 5 and the intercept 2 * (1/4 + 2.25/5) = 1.4.
    EXPECT_DOUBLE_EQ(fit.slopeError, std::sqrt(0.4));
    EXPECT_DOUBLE_EQ(fit.interceptError, std::sqrt(1.4));
}

} // namespace
} // namespace oskelund
