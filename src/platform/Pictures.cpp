#include "platform/Pictures.h"

#include "platform/Ink.h"
#include "storage/Files.h"
#include "support/Log.h"

namespace oskelund {
namespace {

// Room for the background and pictures of the fullest puzzle (46 MB when twenty wooden toys are sorted), so
// that what was loaded during the praise is still here when the next puzzle is shown.
constexpr qsizetype cachedBytes = 48 << 20;

bool differSharply(QRgb a, QRgb b)
{
    constexpr int sharp = 36;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
           sharp;
}

} // namespace

Pictures::Pictures(QString packageDir) : m_packageDir(std::move(packageDir)), m_images(cachedBytes) {}

QImage Pictures::image(const QString& file)
{
    const QMutexLocker lock(&m_mutex);
    if (const QImage* cached = m_images.object(file))
        return *cached;
    const QImage image = read(file);
    if (!image.isNull())
        m_images.insert(file, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Pictures::shown(const QString& file)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (const QImage* cached = m_images.object(file))
            return *cached;
    }
    return read(file);
}

QImage Pictures::read(const QString& file) const
{
    if (!staysInside(file)) {
        qCWarning(logApp).noquote() << "The picture" << file << "is outside the package";
        return {};
    }
    QImage image(m_packageDir + '/' + file, "PNG");
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

std::optional<PictureShapes::Shape> Pictures::shape(const QString& file)
{
    if (const auto known = m_shapes.constFind(file); known != m_shapes.cend())
        return *known;
    const QImage picture = image(file);
    if (picture.isNull())
        return std::nullopt;
    return m_shapes[file] = {picture.size(), inkBox(picture, inkAlpha)};
}

bool Pictures::hasInk(const QString& file, QPoint point)
{
    const QImage picture = image(file);
    return picture.valid(point) && qAlpha(picture.pixel(point)) >= inkAlpha;
}

double Pictures::detail(const QString& file, const QRect& area)
{
    constexpr int step = 8;
    const QImage picture = image(file);
    const QRect within = area & picture.rect().adjusted(0, 0, -step, -step);
    int changes = 0;
    for (int y = within.top(); y < within.bottom(); y += step) {
        for (int x = within.left(); x < within.right(); x += step)
            changes += differSharply(picture.pixel(x, y), picture.pixel(x + step, y + step));
    }
    return changes == 0 ? 0 : double(changes) * step * step / (within.width() * within.height());
}

std::uint32_t Pictures::edgeColor(const QString& file)
{
    const QImage picture = image(file);
    if (picture.isNull())
        return 0xffffff;
    constexpr int samples = 16;
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    int red = 0, green = 0, blue = 0;
    for (int i = 0; i < samples; ++i) {
        const int x = right * i / (samples - 1);
        const int y = bottom * i / (samples - 1);
        for (const QPoint point : {QPoint(x, 0), QPoint(x, bottom), QPoint(0, y), QPoint(right, y)}) {
            const QRgb pixel = picture.pixel(point);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    constexpr int count = 4 * samples;
    return qRgba(red / count, green / count, blue / count, 0);
}

} // namespace oskelund
