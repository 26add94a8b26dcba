#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <source_location>
#include <vector>

namespace oskelund::packager {

class Node;

// Where a drawing goes in a box that it does not fill, as fractions of the spare width and height.
struct Align {
    double x = 0.5;
    double y = 0.5;
};

inline constexpr Align centred{0.5, 0.5};
inline constexpr Align standing{0.5, 1};
inline constexpr Align hanging{0.5, 0};

// An immutable description of something to be seen, on a plane of logical pixels with y growing downward.
// It is cheap to make and to copy: nothing is read or painted until a picture that uses it is out of date.
//
// Its *frame* is the box it was drawn in (an SVG's viewBox, where it lies until it is moved); its *ink*
// is the smallest box around what shows.
//
//     rectangle(boxOf(size), "#f6f1e7", 12) + noto("dog").mirrored().fit(boxOf(size, 10), standing)
class Drawing {
public:
    Drawing(); // nothing
    explicit Drawing(std::shared_ptr<const Node> node);

    // Placing. The box becomes the frame.

    // As large as its ink fits in the box.
    Drawing fit(const QRectF& box, Align align = centred) const;
    // As large as its frame fits in the box, so that drawings with one viewBox stay in register.
    Drawing placed(const QRectF& box, Align align = centred) const;
    // With its ink filling the box, out of proportion if need be.
    Drawing stretched(const QRectF& box) const;

    // Moving. The pivot is a point of the frame: its centre, or its foot if `standing`.

    Drawing moved(double dx, double dy) const;
    Drawing moved(QPointF offset) const;
    Drawing scaled(double factor, Align pivot = centred) const;
    Drawing scaled(double xFactor, double yFactor, Align pivot = centred) const;
    Drawing rotated(double degreesClockwise, Align pivot = centred) const;
    Drawing mirrored() const; // left for right
    Drawing flipped() const;  // top for bottom
    Drawing transformed(const QTransform& transform) const;

    // Restyling the SVG within. Of two styles for the same part, the one applied first holds.

    // Colours the classes <part>, <part>-light, <part>-dark (fills and gradient stops), <part>-line
    // (a dark stroke) and <part>-stroke (a stroke in the colour itself).
    Drawing tinted(QColor colour, const QString& part = "tint") const;
    // Recolours the shapes with these fills, as spelled in the SVG ("#f44336"). The first becomes `colour`,
    // and the others stay as much lighter or darker as they were.
    Drawing recoloured(QColor colour, const QStringList& fills) const;
    // Leaves out what a CSS selector matches: ".hat", "path:nth-of-type(3)", "[fill='#fff']".
    Drawing without(const QString& selector) const;
    Drawing styled(const QString& css) const;

    // Effects on the whole.

    // In shades of one colour, keeping its light and dark.
    Drawing recoloured(QColor colour) const;
    Drawing silhouette(QColor colour) const;
    Drawing faded(double opacity) const;
    Drawing blurred(double radius) const;
    Drawing outlined(QColor colour, double width) const;
    Drawing shadowed(double radius = 3, QPointF offset = {0, 2}, double opacity = 0.25) const;
    // Only what lies under the mask's ink, or in the box; the frame becomes theirs.
    Drawing clipped(const Drawing& mask) const;
    Drawing clipped(const QRectF& box) const;
    // With a hole in the shape of the other's ink.
    Drawing cutOut(const Drawing& hole) const;

    // Lays another drawing on top.
    Drawing operator+(const Drawing& above) const;
    Drawing& operator+=(const Drawing& above);

    const Node& node() const { return *m_node; }

private:
    std::shared_ptr<const Node> m_node;
};

// content/art/<name>.svg
Drawing art(const QString& name, std::source_location where = std::source_location::current());
// A Noto Emoji by its Iconify name, in the frame 0 0 128 128.
Drawing noto(const QString& name, std::source_location where = std::source_location::current());
// SVG elements without the <svg> around them. What lies outside the frame is cut off.
Drawing svg(const QRectF& frame, const QString& elements,
            std::source_location where = std::source_location::current());

// The first is at the back.
Drawing layers(std::vector<Drawing> drawings);

// The box of a picture of this size, less a margin all round.
constexpr QRectF boxOf(QSizeF size, double margin = 0)
{
    return {margin, margin, size.width() - 2 * margin, size.height() - 2 * margin};
}

constexpr QRectF boxAround(QPointF centre, QSizeF size)
{
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

constexpr QRectF inset(const QRectF& box, double margin)
{
    return box.adjusted(margin, margin, -margin, -margin);
}

} // namespace oskelund::packager
