#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVideoSink>

namespace oskelund {

// A video's pictures, painted whole in the middle of the item as a video output shows them. Qt Quick's
// software adaptation cannot draw a video output, so there a player shows its video through this sink.
class VideoPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VideoPicture(QQuickItem* parent = nullptr);

    // What a player asks of its output.
    Q_INVOKABLE QVideoSink* videoSink() { return &m_sink; }

    void paint(QPainter* painter) override;

private:
    QVideoSink m_sink;
    QImage m_picture;
};

} // namespace oskelund
