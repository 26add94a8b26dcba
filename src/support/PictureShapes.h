#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace oskelund {

// What the rules need to know of the package's picture files, in the files' own pixels.
class PictureShapes {
public:
    virtual ~PictureShapes() = default;

    struct Shape {
        QSize size;
        QRect ink; // the part that is not transparent margin
    };

    // A hint that the picture is about to be shown.
    virtual void preload(const QString& /*file*/) {}

    // None if the file is missing or unreadable.
    virtual std::optional<Shape> shape(const QString& file) = 0;
    virtual bool hasInk(const QString& file, QPoint point) = 0;
    // The share of an area, from 0 to 1, that is taken up by sharp changes of colour.
    virtual double detail(const QString& file, const QRect& area) = 0;
    // The mean colour along the picture's edges, as 0xRRGGBB.
    virtual std::uint32_t edgeColor(const QString& file) = 0;
};

} // namespace oskelund
