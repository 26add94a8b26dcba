#pragma once

#include "drawing/Drawing.h"

#include <QBrush>
#include <QPainterPath>
#include <QPolygonF>

namespace oskelund::packager {

// A colour ("#f6f1e7" will do), a gradient, or with {} nothing.
struct Fill {
    Fill() = default;
    Fill(QColor colour) : brush(colour) {}
    Fill(Qt::GlobalColor colour) : brush(colour) {}
    Fill(const char* colour) : brush(QColor(colour)) {}
    Fill(const QGradient& gradient) : brush(gradient) {}

    QBrush brush;
};

// Gradients span the shape that they fill.
Fill verticalGradient(QColor top, QColor bottom);
Fill horizontalGradient(QColor left, QColor right);
Fill radialGradient(QColor centre, QColor rim);

// With round ends and corners.
struct Stroke {
    QColor colour;
    double width = 0;
    bool dashed = false;
};

Drawing rectangle(const QRectF& box, const Fill& fill, double cornerRadius = 0, const Stroke& stroke = {});
Drawing ellipse(const QRectF& box, const Fill& fill, const Stroke& stroke = {});
Drawing circle(QPointF centre, double radius, const Fill& fill, const Stroke& stroke = {});
Drawing polygon(const QList<QPointF>& corners, const Fill& fill, const Stroke& stroke = {});
Drawing line(QPointF from, QPointF to, const Stroke& stroke);
Drawing shape(const QPainterPath& path, const Fill& fill, const Stroke& stroke = {});

} // namespace oskelund::packager
