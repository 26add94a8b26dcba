/*
 * Takes each frame on the thread that delivers it, keeps the newest under the mutex, and lets one
 * queued pass() set it on the shown sink.
 */
#include "playtime/VideoRelay.h"

namespace oskelund {

VideoRelay::VideoRelay()
{
    // A view slower than the video gets the newest picture, not a queue of all it missed.
    connect(
        &m_sink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            const QMutexLocker lock(&m_mutex);
            m_newest = frame;
            // Three frames arriving before pass() runs queue one call, which shows the third.
            if (!std::exchange(m_passing, true))
                QMetaObject::invokeMethod(this, &VideoRelay::pass, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

VideoRelay::~VideoRelay()
{
    m_sink.disconnect(this);
}

void VideoRelay::showIn(QObject* output)
{
    QVideoSink* sink = qobject_cast<QVideoSink*>(output);
    if (!sink && output)
        QMetaObject::invokeMethod(output, "videoSink", Q_RETURN_ARG(QVideoSink*, sink));
    m_shown = sink;
}

void VideoRelay::pass()
{
    QVideoFrame frame;
    {
        // The lock ends before setVideoFrame(), so a slow view does not hold up the player's
        // thread.
        const QMutexLocker lock(&m_mutex);
        frame = std::exchange(m_newest, {});
        m_passing = false;
    }
    if (m_shown)
        m_shown->setVideoFrame(frame);
}

} // namespace oskelund
