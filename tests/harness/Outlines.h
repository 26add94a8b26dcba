#pragma once

#include "platform/Pictures.h"
#include "testing/Folders.h"

#include <map>

namespace oskelund::test {

// Keeps all that it learns of each picture, where the app's cache would decode the same files over and over.
class Outlines final : public PictureShapes {
public:
    std::optional<Shape> shape(const QString& file) override { return m_pictures.shape(file); }

    bool hasInk(const QString& file, QPoint point) override
    {
        QImage& mask = m_masks[file];
        if (mask.isNull())
            mask = m_pictures.image(file).convertToFormat(QImage::Format_Alpha8);
        return mask.valid(point) && mask.constScanLine(point.y())[point.x()] >= Pictures::inkAlpha;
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
    Pictures m_pictures{packageDir()};
    QHash<QString, QImage> m_masks;
    std::map<std::tuple<QString, int, int, int, int>, double> m_details;
    QHash<QString, std::uint32_t> m_edgeColors;
};

} // namespace oskelund::test
