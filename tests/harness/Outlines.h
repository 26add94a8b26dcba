#pragma once

#include "platform/Pictures.h"
#include "testing/Folders.h"

#include <QCache>

#include <map>

namespace oskelund::test {

// Keeps what it learns of each picture, where the app's cache would decode the same files over and over.
// Where the pictures have ink is kept within a budget, one bit a pixel: a year of play touches most of the
// package, whose masks took 560 MB at a byte a pixel.
class Outlines final : public PictureShapes {
public:
    std::optional<Shape> shape(const QString& file) override { return m_pictures.shape(file); }

    bool hasInk(const QString& file, QPoint point) override
    {
        const QImage* ink = m_inks.object(file);
        if (!ink) {
            auto* made = new QImage(inkOf(m_pictures.image(file)));
            m_inks.insert(file, made, made->sizeInBytes()); // the largest picture's takes 400 kB
            ink = made;
        }
        return ink->valid(point) && ink->pixelIndex(point) == 1;
    }

    double detail(const QString& file, const QRect& area) override
    {
        const auto [known, isNew] =
            m_details.try_emplace({file, area.x(), area.y(), area.width(), area.height()});
        if (isNew)
            known->second = m_pictures.detail(file, area);
        return known->second;
    }

    std::uint32_t edgeColor(const QString& file) override
    {
        if (!m_edgeColors.contains(file))
            m_edgeColors[file] = m_pictures.edgeColor(file);
        return m_edgeColors[file];
    }

private:
    // One bit a pixel: whether it has ink.
    static QImage inkOf(const QImage& picture)
    {
        const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
        QImage ink(alpha.size(), QImage::Format_Mono);
        ink.fill(0);
        for (int y = 0; y < alpha.height(); ++y) {
            const uchar* from = alpha.constScanLine(y);
            uchar* to = ink.scanLine(y);
            for (int x = 0; x < alpha.width(); ++x) {
                if (from[x] >= Pictures::inkAlpha)
                    to[x >> 3] |= 0x80 >> (x & 7);
            }
        }
        return ink;
    }

    Pictures m_pictures{packageDir()};
    QCache<QString, QImage> m_inks{64 << 20};
    std::map<std::tuple<QString, int, int, int, int>, double> m_details;
    QHash<QString, std::uint32_t> m_edgeColors;
};

} // namespace oskelund::test
