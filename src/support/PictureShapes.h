#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oskelund {

// What the rules need to know of the package's picture files, in the files' own pixels.
class PictureShapes {
public:
    virtual ~PictureShapes() = default;

    struct Shape {
        QSize size;
        QRect ink; // the part that is not transparent margin
    };

    // A hint that the picture is about to be shown, at most at `shownSize` pixels if that is not empty.
    virtual void preload(const QString& /*file*/, QSize /*shownSize*/) {}
    // A hint that a view is about to show these pictures once, each at most the size given with it (any, if
    // that is empty). It replaces the hints of an earlier call that nothing took up.
    virtual void prefetch(const std::vector<std::pair<QString, QSize>>& /*pictures*/) {}

    // None if the file is missing or unreadable.
    virtual std::optional<Shape> shape(const QString& file) = 0;
    virtual bool hasInk(const QString& file, QPoint point) = 0;
    // The share of an area, from 0 to 1, that is taken up by sharp changes of colour.
    virtual double detail(const QString& file, const QRect& area) = 0;
    // The mean colour along the picture's edges, as 0xRRGGBB.
    virtual std::uint32_t edgeColor(const QString& file) = 0;
};

} // namespace oskelund
