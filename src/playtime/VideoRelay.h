#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace oskelund {

// Stands between a player and the view that shows its pictures. The player hands its pictures to a sink of
// the relay's own, from a thread of its own; the relay passes the newest one on to the view's sink on the
// relay's thread. So a view may end at any moment, even while the player is handing over a picture: its sink
// is only ever touched on the thread that ends it. A player must let go of the relay before the relay ends.
class VideoRelay : public QObject {
    Q_OBJECT

public:
    VideoRelay();
    ~VideoRelay() override;
    Q_DISABLE_COPY_MOVE(VideoRelay)

    // What the player draws into.
    QVideoSink* sink() { return &m_sink; }

    // A video output, or an item with a sink of its own; none to show nothing.
    void showIn(QObject* output);

private:
    void pass();

    QPointer<QVideoSink> m_shown;
    QMutex m_mutex; // guards the two below, written on the player's thread
    QVideoFrame m_newest;
    bool m_passing = false;
    QVideoSink m_sink;
};

} // namespace oskelund
