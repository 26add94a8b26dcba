/*
 * Small calculations on whole numbers, and the fit of a straight line through points with its
 * standard errors.
 */
#include "support/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace oskelund {

int saturatingSum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped.
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, Limits::min(), Limits::max()));
}

int meanRoundedUp(std::span<const int> values)
{
    if (values.empty())
        return 0;
    // 1 and 2 have the mean 1.5 and give 2; -1 and -2 give -1.
    return int(std::ceil(std::accumulate(values.begin(), values.end(), 0.0) / double(values.size())));
}

int largestOrZero(std::span<const int> values)
{
    return values.empty() ? 0 : std::max(std::ranges::max(values), 0);
}

// For (0,1), (1,3), (2,5) the mean is (1,3), the spread 2 and the covariance 4, so the slope is 2
// and the intercept 3 - 2 * 1 = 1.
LineFit fitLine(std::span<const QPointF> points)
{
    const auto count = double(points.size());
    const QPointF sum = std::accumulate(points.begin(), points.end(), QPointF());
    const QPointF mean(sum.x() / count, sum.y() / count);

    double spread = 0;
    double covariance = 0;
    for (const QPointF& point : points) {
        const QPointF offset = point - mean;
        spread += offset.x() * offset.x();
        covariance += offset.x() * offset.y();
    }
    const double slope = covariance / spread;
    const double intercept = mean.y() - slope * mean.x();

    double squaredResiduals = 0;
    for (const QPointF& point : points)
        squaredResiduals += std::pow(point.y() - intercept - slope * point.x(), 2);
    // Two degrees of freedom go to the slope and the intercept; with two points this divides by
    // zero.
    const double variance = squaredResiduals / (count - 2);

    return {.intercept = intercept,
            .slope = slope,
            .interceptError = std::sqrt(variance * (1 / count + mean.x() * mean.x() / spread)),
            .slopeError = std::sqrt(variance / spread),
            .squaredResiduals = squaredResiduals};
}

} // namespace oskelund
