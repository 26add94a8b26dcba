#pragma once

#include "support/PictureShapes.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QThreadPool>

#include <future>

namespace oskelund {

// The package's picture files. The rules and the views share it, so that a picture is decoded once.
class Pictures final : public PictureShapes {
public:
    // Anything fainter, such as a soft shadow, does not count as ink.
    static constexpr int inkAlpha = 64;

    explicit Pictures(QString packageDir);

    // The pixels that `size`, in the views' units, covers on the screen that the window opens on: the size at
    // which a view that draws a picture that large asks for it.
    static QSize screenPixels(QSizeF size);

    // A null image if the file is missing or unreadable. May be called from any thread.
    QImage image(const QString& file);
    // The same for a view, which keeps its own copy, scaled down to fit within `shownSize` if it is not
    // empty: as it was prefetched, or from the cache if a rule or a preload put it there, else read without
    // keeping it. Also gives the size of the file's own picture.
    QImage shown(const QString& file, QSize shownSize, QSize* fileSize = nullptr);

    // Reads the picture for the rules, and keeps a copy at the size shown for the view.
    void preload(const QString& file, QSize shownSize) override;
    // Read on the thread pool, for the first `shown` of each.
    void prefetch(const std::vector<std::pair<QString, QSize>>& pictures) override;
    std::optional<Shape> shape(const QString& file) override;
    bool hasInk(const QString& file, QPoint point) override;
    double detail(const QString& file, const QRect& area) override;
    std::uint32_t edgeColor(const QString& file) override;

private:
    struct Shown {
        QImage image;
        QSize fileSize;
    };

    static Shown fitted(const QImage& image, QSize shownSize);

    QString m_packageDir;
    QMutex m_mutex;
    QCache<QString, QImage> m_images;
    QHash<QString, std::shared_future<Shown>> m_prefetched; // by file and shown size
    QCache<QString, Shown> m_preloaded;                     // the same
    QHash<QString, Shape> m_shapes;
    QThreadPool m_readers; // for prefetching; last, so that it ends before what its readers fill
};

} // namespace oskelund
