/*
 * Shows the latest video frame: the sink's signal stores each frame as an image and asks for a
 * repaint, and paint() draws it.
 */
#include "playtime/VideoPicture.h"

#include <QPainter>
#include <QVideoFrame>

namespace oskelund {

VideoPicture::VideoPicture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        m_picture = frame.toImage();
        update();
    });
}

void VideoPicture::paint(QPainter* painter)
{
    if (m_picture.isNull())
        return;
    // Fitted whole and centred: 1600 by 900 in an 800 by 600 item becomes 800 by 450, 75 from the
    // top.
    const QSizeF shown = QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatio);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(QPointF(width() - shown.width(), height() - shown.height()) / 2, shown),
                       m_picture);
}

} // namespace oskelund
