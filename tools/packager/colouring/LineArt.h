#pragma once

#include <QImage>

// A colouring page made from one of our drawings: its lines, and which closed shape each pixel belongs to.
namespace oskelund::packager {

struct LineArt {
    QImage outline; // black lines on transparent
    QImage regions; // one colour per closed shape, black (0) on the lines
    int shapes = 0;
};

// Lines go where the drawing's colour changes sharply, so a dark patch is a shape like any other; small gaps
// in a line, as between dashes, are closed; a shape smaller than `smallestShape` pixels becomes line, since
// no finger could colour it. A drawing rendered `factor` times larger gives a page of its size divided by
// that, with smooth lines.
LineArt lineArt(const QImage& drawing, int smallestShape = 80, int factor = 1);

// The icon of an uncoloured page: its lines on paper.
QImage pageIcon(const LineArt& art, QSize size);

} // namespace oskelund::packager
