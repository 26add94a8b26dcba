#pragma once

#include "drawing/ArtLibrary.h"
#include "drawing/Drawing.h"

#include <QCache>
#include <QImage>

#include <functional>

namespace oskelund::packager {

// Turns drawings into pixels, remembering what it has measured and rasterised. Safe between threads.
// Text needs a QGuiApplication, for its fonts.
class Studio {
public:
    Studio(const QString& artFolder, const QString& notoFolder);

    // At two pixels to each logical pixel.
    QImage render(const Drawing& drawing, QSize logicalSize);
    // Changes whenever the rendered picture would.
    Key key(const Drawing& drawing, QSize logicalSize);
    QRectF ink(const Node& node);

    ArtLibrary& library() { return m_library; }
    QImage remembered(const Key& key, const std::function<QImage()>& make);

private:
    QImage paint(const Node& node, const QRectF& area, QSize pixels);
    QRectF measure(const Node& node, const QRectF& area);

    ArtLibrary m_library;
    std::mutex m_mutex;
    QHash<Key, QRectF> m_inks;
    QCache<Key, QImage> m_images;
};

QImage transparentImage(QSize size);
// The smallest box around the pixels that show.
QRect inkOf(const QImage& image);
// The pixels of the painter's image that a box of the drawing touches.
QRect pixelsOf(const QRectF& box, const QPainter& painter);
// Paints pixel for pixel, whatever the painter's transform.
void paintPixels(QPainter& painter, QPoint topLeft, const QImage& image);

} // namespace oskelund::packager
