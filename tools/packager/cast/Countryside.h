#pragma once

#include "drawing/Drawing.h"

#include <QPainterPath>

// Parts of outdoor backgrounds. They are drawn in stage pixels, to go with the games' layouts.

namespace oskelund::packager {

// Halves a drawing in stage pixels to the logical ones of a background.
Drawing fromStage(const Drawing& scene);

// Sky, clouds and distant hills, with a meadow from the horizon down.
Drawing countryside(double horizon);

Drawing tree(QPointF foot, double height);

// Marks the ground where a piece is to stand.
Drawing standingPlace(QPointF foot, QSizeF size);

QPainterPath curveThrough(const QList<QPointF>& points);

// All that lies under a line that crosses the stage from left to right.
QPainterPath groundUnder(QPainterPath skyline);

} // namespace oskelund::packager
