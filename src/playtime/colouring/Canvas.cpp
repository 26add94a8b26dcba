/*
 * Paints a page by regions: each colour in the regions image marks one area, and paint lands only
 * on pixels of the area first touched. Fills, strokes and clearing change one colouring image, and
 * each saves a copy first for undo. A stroke runs from beginStroke through strokeTo to endStroke,
 * which share the region, colour, radius and last point.
 */
#include "playtime/colouring/Canvas.h"

#include "support/Error.h"

#include <QPainter>

#include <cmath>

namespace oskelund {
namespace {

constexpr QRgb lineRegion = 0;

quint32 regionOf(const QImage& regions, int x, int y)
{
    // Drops the alpha byte, so that black is 0, the line region.
    return reinterpret_cast<const QRgb*>(regions.constScanLine(y))[x] & 0xffffff;
}

} // namespace

ColouringCanvas::ColouringCanvas(QImage regions, QImage colouring)
    : m_regions(regions.convertToFormat(QImage::Format_RGB32)), m_colouring(std::move(colouring))
{
    // A null image means a page not coloured yet.
    if (m_colouring.isNull()) {
        m_colouring = QImage(m_regions.size(), QImage::Format_ARGB32);
        m_colouring.fill(Qt::transparent);
    }
    if (m_colouring.size() != m_regions.size())
        throw Error("A page's colouring does not have the size of its regions");
    // The painting below writes pixels as QRgb, which needs this format.
    m_colouring = m_colouring.convertToFormat(QImage::Format_ARGB32);
}

quint32 ColouringCanvas::regionAt(QPoint point) const
{
    // Points off the page count as lines, so they start no fill or stroke.
    if (!m_regions.rect().contains(point))
        return lineRegion;
    return regionOf(m_regions, point.x(), point.y());
}

bool ColouringCanvas::fill(QPoint point, const QColor& colour)
{
    const quint32 region = regionAt(point);
    if (region == lineRegion)
        return false;
    // Saved only after the region check, so a tap on a line leaves no empty undo step.
    remember();
    const QRgb value = colour.rgba();
    for (int y = 0; y < m_regions.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(m_colouring.scanLine(y));
        // Matches by region colour, not by touching pixels, so separate parts of one region fill
        // together.
        for (int x = 0; x < m_regions.width(); ++x)
            if (regionOf(m_regions, x, y) == region)
                out[x] = value;
    }
    return true;
}

bool ColouringCanvas::beginStroke(QPoint point, const QColor& colour, int radius)
{
    m_strokeRegion = regionAt(point);
    if (m_strokeRegion == lineRegion)
        return false;
    // Saved once here and not in strokeTo, so one undo takes back the whole stroke.
    remember();
    m_strokeColour = colour.rgba();
    m_strokeRadius = std::max(1, radius);
    m_last = point;
    dab(point);
    return true;
}

void ColouringCanvas::strokeTo(QPoint point)
{
    if (m_strokeRegion == lineRegion)
        return;
    // Dabs a third of the brush apart, so that a quick stroke leaves no gaps.
    const QPoint delta = point - m_last;
    const double length = std::hypot(delta.x(), delta.y());
    // With a radius of 9, a move of 30 pixels takes 10 dabs, 3 apart; the last falls on `point`.
    const int dabs = std::max(1, int(std::ceil(length / std::max(1.0, m_strokeRadius / 3.0))));
    for (int i = 1; i <= dabs; ++i)
        dab(m_last + delta * (double(i) / dabs));
    m_last = point;
}

void ColouringCanvas::endStroke()
{
    m_strokeRegion = lineRegion;
}

void ColouringCanvas::dab(QPoint centre)
{
    const int r = m_strokeRadius;
    // Clipped to the page, so that no row or pixel outside it is touched.
    const QRect box = QRect(centre - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)).intersected(m_regions.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(m_colouring.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const int dx = x - centre.x(), dy = y - centre.y();
            if (dx * dx + dy * dy <= r * r && regionOf(m_regions, x, y) == m_strokeRegion)
                out[x] = m_strokeColour;
        }
    }
}

void ColouringCanvas::undo()
{
    if (m_undo.empty())
        return;
    m_colouring = std::move(m_undo.back());
    m_undo.pop_back();
}

void ColouringCanvas::clear()
{
    remember();
    m_colouring.fill(Qt::transparent);
}

void ColouringCanvas::remember()
{
    m_undo.push_back(m_colouring.copy());
    // Beyond undoDepth the oldest copy goes, which bounds the memory used.
    if (m_undo.size() > undoDepth)
        m_undo.pop_front();
}

QImage ColouringCanvas::picture(const QImage& outline) const
{
    QImage result(size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, m_colouring);
    // Drawn last to keep the lines above the paint, and scaled to the page's size.
    painter.drawImage(QRect(QPoint(), size()), outline);
    return result;
}

} // namespace oskelund
