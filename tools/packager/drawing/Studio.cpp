/*
 * Renders drawings and keeps what is costly to work out: the ink boxes of nodes and the images
 * that callers ask it to remember. Measuring ink means painting the node small and looking for
 * pixels that show. The mutex guards only the two stores and is never held while painting, because
 * a node being painted may ask for ink in turn.
 */
#include "drawing/Studio.h"

#include "drawing/Node.h"
#include "games/Puzzle.h"
#include "platform/Ink.h"

#include <QPainter>

namespace oskelund::packager {
namespace {

// Raise it when a change in this folder makes the same description look different.
constexpr int revision = 1;

constexpr int rememberedBytes = 128 << 20;
constexpr int measuringPixels = 384;
constexpr int faintestInk = 16; // of 255

} // namespace

Studio::Studio(const QString& artFolder, const QString& notoFolder)
    : m_library(artFolder, notoFolder), m_images(rememberedBytes)
{
}

QImage Studio::render(const Drawing& drawing, QSize logicalSize)
{
    return paint(drawing.node(), boxOf(logicalSize), logicalSize * globalScale);
}

Key Studio::key(const Drawing& drawing, QSize logicalSize)
{
    QCryptographicHash sources(QCryptographicHash::Md5);
    // The node's own key only names its files, so their contents are digested too; editing one
    // then changes the key.
    drawing.node().digestSources(*this, sources);
    return keyOf(revision, drawing.node().key(), sources.result(), logicalSize);
}

QRectF Studio::ink(const Node& node)
{
    // The lock ends with this statement. Two threads may then measure the same node, but they
    // store the same box.
    if (const std::lock_guard lock(m_mutex); m_inks.contains(node.key()))
        return m_inks.value(node.key());

    const QRectF reach = node.reach(*this);
    QRectF ink = measure(node, reach);
    // Something small in a large frame was seen through too few pixels.
    const double extent = std::max(reach.width(), reach.height());
    // In a reach 1000 wide a measuring pixel covers 2.6 units. Ink 100 wide is measured again in a
    // box 105.2 wide, at about 0.27 a pixel. The margin is one coarse pixel, by which the first
    // edges may be out.
    if (!ink.isEmpty() && std::max(ink.width(), ink.height()) < extent / 2)
        ink = measure(node, inset(ink, -extent / measuringPixels));

    const std::lock_guard lock(m_mutex);
    return *m_inks.insert(node.key(), ink);
}

QImage Studio::remembered(const Key& key, const std::function<QImage()>& make)
{
    if (const std::lock_guard lock(m_mutex); m_images.contains(key))
        return *m_images.object(key);

    const QImage image = make();
    const std::lock_guard lock(m_mutex);
    // The cost is in bytes, and QCache drops at once an image that exceeds its whole limit, so the
    // local copy is returned.
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Studio::paint(const Node& node, const QRectF& area, QSize pixels)
{
    QImage image = transparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    node.paint({*this, painter, {}});
    painter.end();
    return image;
}

QRectF Studio::measure(const Node& node, const QRectF& area)
{
    if (area.isEmpty())
        return {};
    const QSize pixels =
        area.size().scaled(measuringPixels, measuringPixels, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    const QRectF found = inkOf(paint(node, area, pixels));
    return QTransform::fromScale(area.width() / pixels.width(), area.height() / pixels.height())
        .mapRect(found)
        .translated(area.topLeft());
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRect inkOf(const QImage& image)
{
    return inkBox(image, faintestInk);
}

QRect pixelsOf(const QRectF& box, const QPainter& painter)
{
    // Rounded outward to whole pixels and cut to the viewport, so a box that is out of sight comes
    // back empty and its effect can be skipped.
    return painter.transform().mapRect(box).toAlignedRect() & painter.viewport();
}

void paintPixels(QPainter& painter, QPoint topLeft, const QImage& image)
{
    painter.save();
    painter.resetTransform();
    painter.drawImage(topLeft, image);
    painter.restore();
}

} // namespace oskelund::packager
