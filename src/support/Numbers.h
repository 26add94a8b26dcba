#pragma once

#include <QPointF>

#include <span>

namespace oskelund {

// Stops at the limits of int.
int saturatingSum(int a, int b);

// 0 for no values.
int meanRoundedUp(std::span<const int> values);
// Never below 0.
int largestOrZero(std::span<const int> values);

struct LineFit {
    double intercept;
    double slope;
    double interceptError; // standard errors; not finite for fewer than three points
    double slopeError;
    double squaredResiduals;
};

// Least squares of y on x. Nothing is finite if all points share one x.
LineFit fitLine(std::span<const QPointF> points);

} // namespace oskelund
