#pragma once

#include "support/PictureShapes.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>

namespace oskelund {

// The package's picture files. The rules and the views share it, so that a picture is decoded once.
class Pictures final : public PictureShapes {
public:
    // Anything fainter, such as a soft shadow, does not count as ink.
    static constexpr int inkAlpha = 64;

    explicit Pictures(QString packageDir);

    // A null image if the file is missing or unreadable. May be called from any thread.
    QImage image(const QString& file);
    // The same for a view, which keeps its own: from the cache if a rule or a preload put it there, else
    // read without keeping it.
    QImage shown(const QString& file);

    void preload(const QString& file) override { image(file); }
    std::optional<Shape> shape(const QString& file) override;
    bool hasInk(const QString& file, QPoint point) override;
    double detail(const QString& file, const QRect& area) override;
    std::uint32_t edgeColor(const QString& file) override;

private:
    QImage read(const QString& file) const;

    QString m_packageDir;
    QMutex m_mutex;
    QCache<QString, QImage> m_images;
    QHash<QString, Shape> m_shapes;
};

} // namespace oskelund
