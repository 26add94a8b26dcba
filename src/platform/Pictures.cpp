#include "platform/Pictures.h"

#include "platform/Ink.h"
#include "storage/Files.h"
#include "support/Log.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace oskelund {
namespace {

// Room for the background and pictures of the fullest puzzle (46 MB when twenty wooden toys are sorted), so
// that what was loaded during the praise is still here when the next puzzle is shown.
constexpr qsizetype cachedBytes = 48 << 20;
// The same as a window of 1024x768 shows them (12 MB). Apart, so that it fills within a few puzzles and a
// long day of play holds no more than its first hour.
constexpr qsizetype preloadedBytes = 12 << 20;
// Four read the home screen's pictures as soon as fifteen did, and each thread keeps a heap of its own, with
// what its pictures left free in it (about 200 kB).
constexpr int prefetchingThreads = 4;

bool differSharply(QRgb a, QRgb b)
{
    constexpr int sharp = 36;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
           sharp;
}

QImage read(const QString& packageDir, const QString& file)
{
    if (!staysInside(file)) {
        qCWarning(logApp).noquote() << "The picture" << file << "is outside the package";
        return {};
    }
    // Told that it is a PNG, the reader still asks every format plugin whether it can read the file (loading
    // them all, at start) unless it is told not to look at the contents.
    QImageReader reader(packageDir + '/' + file, "PNG");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QString prefetchKey(const QString& file, QSize shownSize)
{
    return file + '@' + QString::number(shownSize.width()) + 'x' + QString::number(shownSize.height());
}

} // namespace

// Smoothly, as the views' pictures are seldom shown at more than their size.
Pictures::Shown Pictures::fitted(const QImage& image, QSize shownSize)
{
    if (shownSize.isEmpty() || shownSize.width() >= image.width())
        return {image, image.size()};
    return {image.scaled(shownSize, Qt::KeepAspectRatio, Qt::SmoothTransformation), image.size()};
}

QSize Pictures::screenPixels(QSizeF size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (size * (screen ? screen->devicePixelRatio() : 1)).toSize();
}

Pictures::Pictures(QString packageDir)
    : m_packageDir(std::move(packageDir)), m_images(cachedBytes), m_preloaded(preloadedBytes)
{
    m_readers.setMaxThreadCount(prefetchingThreads);
}

QImage Pictures::image(const QString& file)
{
    const QMutexLocker lock(&m_mutex);
    if (const QImage* cached = m_images.object(file))
        return *cached;
    const QImage image = read(m_packageDir, file);
    if (!image.isNull())
        m_images.insert(file, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Pictures::shown(const QString& file, QSize shownSize, QSize* fileSize)
{
    std::shared_future<Shown> prefetched;
    std::optional<Shown> preloaded;
    QImage original;
    {
        const QMutexLocker lock(&m_mutex);
        const QString key = prefetchKey(file, shownSize);
        if (const auto found = m_prefetched.constFind(key); found != m_prefetched.cend()) {
            prefetched = *found;
            m_prefetched.erase(found);
        } else if (const Shown* kept = m_preloaded.object(key)) {
            preloaded = *kept;
        } else if (const QImage* cached = m_images.object(file)) {
            original = *cached;
        }
    }
    const Shown picture = prefetched.valid() ? prefetched.get()
                          : preloaded
                              ? *preloaded
                              : fitted(original.isNull() ? read(m_packageDir, file) : original, shownSize);
    if (fileSize)
        *fileSize = picture.fileSize;
    return picture.image;
}

void Pictures::preload(const QString& file, QSize shownSize)
{
    const QImage original = image(file);
    const QString key = prefetchKey(file, shownSize);
    {
        const QMutexLocker lock(&m_mutex);
        if (original.isNull() || m_preloaded.contains(key))
            return;
    }
    const Shown picture = fitted(original, shownSize);
    if (picture.image.size() == original.size())
        return; // the cache holds it as it is
    const QMutexLocker lock(&m_mutex);
    m_preloaded.insert(key, new Shown(picture), picture.image.sizeInBytes());
}

void Pictures::prefetch(const std::vector<std::pair<QString, QSize>>& pictures)
{
    const QMutexLocker lock(&m_mutex);
    m_prefetched.clear();
    for (const auto& [file, shownSize] : pictures) {
        auto reading =
            std::make_shared<std::packaged_task<Shown()>>([packageDir = m_packageDir, file, shownSize] {
                return fitted(read(packageDir, file), shownSize);
            });
        m_prefetched.insert(prefetchKey(file, shownSize), reading->get_future().share());
        m_readers.start([reading] { (*reading)(); });
    }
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
