/*
 * Makes the effects that change pixels rather than shapes. Each method wraps the drawing in a
 * Filtered or Masked node, which does its work only when painted: it paints its part alone on a
 * transparent image, alters that, and puts the result back pixel for pixel. The pixel loops rely
 * on premultiplied colours of four bytes. The filter function is not part of a node's key, so the
 * settings given to keyOf must tell different results apart.
 */
#include "drawing/Colours.h"
#include "drawing/Node.h"
#include "drawing/Shapes.h"
#include "drawing/Studio.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <span>

namespace oskelund::packager {
namespace {

std::span<QRgb> pixels(QImage& image)
{
    // Rows of four-byte pixels have no padding between them, so the whole image is one run. The
    // span must not outlive the image.
    return {reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.width()) * image.height()};
}

// Paints a node by itself, on an image that stands for `area` of the canvas.
QImage isolate(const Node& node, const Canvas& canvas, const QRect& area)
{
    QImage image = transparentImage(area.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift follows the canvas's own transform, so it counts in pixels: for an area at (40,
    // 30), canvas pixel (40, 30) lands on (0, 0).
    painter.setTransform(canvas.painter.transform() * QTransform::fromTranslate(-area.x(), -area.y()));
    node.paint({canvas.studio, painter, canvas.css});
    painter.end();
    return image;
}

void flood(QImage& image, QColor colour, QPainter::CompositionMode mode)
{
    QPainter painter(&image);
    painter.setCompositionMode(mode);
    painter.fillRect(image.rect(), colour);
}

// The mean grey, weighted by opacity, becomes `colour` itself. An opaque pixel of grey 60 and one
// of grey 180 at alpha 51 (36 when premultiplied) give 96 / 1.2 = 80.
void recolour(QImage& image, QColor colour)
{
    double greys = 0;
    double weight = 0;
    for (QRgb pixel : pixels(image)) {
        greys += qGray(pixel); // premultiplied, so already weighted
        weight += qAlpha(pixel) / 255.0;
    }
    if (weight == 0)
        return;

    std::array<QRgb, 256> shades;
    // The table saves working out a shade for each pixel. Its alpha is masked off, so pixels keep
    // their own and that of `colour` has no effect.
    for (int grey = 0; grey < 256; ++grey)
        shades[grey] = reshaded(colour, grey, qRound(greys / weight)).rgb() & RGB_MASK;
    for (QRgb& pixel : pixels(image))
        pixel = qPremultiply(shades[qGray(qUnpremultiply(pixel))] | (pixel & ~RGB_MASK));
}

// Averages along the rows and swaps rows for columns, so that a second call does the other direction.
QImage blurAndTranspose(const QImage& image, int radius)
{
    const int width = image.width();
    QImage result(image.size().transposed(), image.format());
    uchar* out = result.bits();
    const qsizetype stride = result.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int channel = 0; channel < 4; ++channel) {
            const auto at = [&](int x) { return x >= 0 && x < width ? row[4 * x + channel] : 0; };
            // A running sum of the 2 * radius + 1 pixels around x: each step adds the one that
            // enters and drops the one that leaves. Starting at -radius fills it before the first
            // pixel is written. With radius 1, the row 0 90 0 becomes 30 30 30.
            int sum = 0;
            for (int x = -radius; x < width; ++x) {
                sum += at(x + radius) - at(x - radius - 1);
                if (x >= 0)
                    out[x * stride + 4 * y + channel] = uchar((sum + radius) / (2 * radius + 1));
            }
        }
    }
    return result;
}

void blur(QImage& image, double radius)
{
    // The number of passes must be even, or the image would end up transposed. Four average each
    // direction twice: a radius of 6 takes two averages of radius 3 each way.
    for (int pass = 0; pass < 4; ++pass)
        image = blurAndTranspose(image, qRound(radius / 2));
}

void thicken(QImage& image, double distance)
{
    constexpr int directions = 24;
    const QImage original = image.copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The ring at half the distance fills the gap that a thin shape would leave inside the outer
    // ring.
    for (double share : {0.5, 1.0}) {
        for (int i = 0; i < directions; ++i) {
            const double angle = 2 * std::numbers::pi * i / directions;
            painter.drawImage(QPointF(std::cos(angle), std::sin(angle)) * distance * share, original);
        }
    }
}

// Changes the pixels of a drawing, up to `spread` beyond its ink.
class Filtered final : public Node {
public:
    using Filter = std::function<void(QImage& image, double spreadInPixels)>;

    Filtered(const Drawing& drawing, const Key& settings, double spread, Filter filter)
        : Node(settings, {drawing}), m_spread(spread), m_filter(std::move(filter))
    {
    }

    QRectF reach(Studio& studio) const override { return inset(part().reach(studio), -m_spread); }

    void paint(const Canvas& canvas) const override
    {
        // From the drawing's units to pixels: a transform that doubles both ways has determinant
        // 4, so scale 2. Mirroring makes the determinant negative.
        const double spread = m_spread * std::sqrt(std::abs(canvas.painter.transform().determinant()));
        const QRect visible = pixelsOf(reach(canvas.studio), canvas.painter);
        if (visible.isEmpty())
            return;
        // Ink just beyond the visible part can still blur or thicken into it, so it has to be
        // painted too.
        const QRect area = visible + QMargins(1, 1, 1, 1) * int(std::ceil(spread));
        QImage image = isolate(part(), canvas, area);
        m_filter(image, spread);
        paintPixels(canvas.painter, area.topLeft(), image);
    }

private:
    double m_spread;
    Filter m_filter;
};

class Masked final : public Node {
public:
    enum Keep { Inside, Outside };

    Masked(const Drawing& drawing, const Drawing& mask, Keep keep)
        : Node(keyOf("masked", int(keep)), {drawing, mask}), m_keep(keep)
    {
    }

    QRectF frame(Studio& studio) const override { return part(m_keep == Inside ? 1 : 0).frame(studio); }
    QRectF reach(Studio& studio) const override { return part(m_keep == Inside ? 1 : 0).reach(studio); }

    void paint(const Canvas& canvas) const override
    {
        const QRect area = pixelsOf(reach(canvas.studio), canvas.painter);
        if (area.isEmpty())
            return;
        // Both images cover the same area, so their pixels line up. Only the mask's alpha counts,
        // and where it is partial the drawing is partly kept.
        QImage image = isolate(part(0), canvas, area);
        QPainter painter(&image);
        painter.setCompositionMode(m_keep == Inside ? QPainter::CompositionMode_DestinationIn
                                                    : QPainter::CompositionMode_DestinationOut);
        painter.drawImage(0, 0, isolate(part(1), canvas, area));
        painter.end();
        paintPixels(canvas.painter, area.topLeft(), image);
    }

private:
    Keep m_keep;
};

} // namespace

Drawing Drawing::recoloured(QColor colour) const
{
    return makeDrawing<Filtered>(*this, keyOf("recoloured", colour), 0,
                                 [colour](QImage& image, double) { recolour(image, colour); });
}

Drawing Drawing::silhouette(QColor colour) const
{
    return makeDrawing<Filtered>(*this, keyOf("silhouette", colour), 0, [colour](QImage& image, double) {
        // Keeps the drawing's alpha, multiplied by that of `colour`, which is how shadowed() gets
        // a translucent shadow.
        flood(image, colour, QPainter::CompositionMode_SourceIn);
    });
}

Drawing Drawing::faded(double opacity) const
{
    return makeDrawing<Filtered>(*this, keyOf("faded", opacity), 0, [opacity](QImage& image, double) {
        // Works on the flattened image, so overlapping parts do not start to show through each
        // other.
        flood(image, translucent(Qt::black, opacity), QPainter::CompositionMode_DestinationIn);
    });
}

Drawing Drawing::blurred(double radius) const
{
    return makeDrawing<Filtered>(*this, keyOf("blurred", radius), radius, blur);
}

Drawing Drawing::outlined(QColor colour, double width) const
{
    return makeDrawing<Filtered>(*this, keyOf("thickened", width), width, thicken).silhouette(colour) + *this;
}

Drawing Drawing::shadowed(double radius, QPointF offset, double opacity) const
{
    // The moved shadow counts towards the frame: one 100 high becomes 102 high with the default
    // offset.
    return silhouette(translucent(Qt::black, opacity)).blurred(radius).moved(offset) + *this;
}

Drawing Drawing::clipped(const Drawing& mask) const
{
    return makeDrawing<Masked>(*this, mask, Masked::Inside);
}

Drawing Drawing::clipped(const QRectF& box) const
{
    return clipped(rectangle(box, Qt::black));
}

Drawing Drawing::cutOut(const Drawing& hole) const
{
    return makeDrawing<Masked>(*this, hole, Masked::Outside);
}

} // namespace oskelund::packager
