#pragma once

#include "drawing/Drawing.h"

namespace oskelund::packager {

// Square cells for `count` things, in even rows centred in the box, with a little room between them.
// They are the size that `capacity` things would get, so that fewer need not look bigger.
std::vector<QRectF> cells(int count, const QRectF& box, int capacity = 0);

// Copies of a drawing in those cells.
Drawing counted(const Drawing& drawing, int count, const QRectF& box, int capacity = 0);

// From left to right, each fitted in an equal share of the box.
Drawing sideBySide(const std::vector<Drawing>& drawings, const QRectF& box, double gap = 0,
                   Align align = centred);

} // namespace oskelund::packager
