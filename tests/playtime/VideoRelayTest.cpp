/*
 * Checks how pictures set on the relay's sink by a player reach the sink of a page, here a View
 * that lists what arrives. One test hands over pictures on its own thread; the other does so from
 * a second thread while pages come and go. In both, the view gets a picture only once the test's
 * thread processes its events.
 */
#include "playtime/VideoRelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

QVideoFrame pictureAt(qint64 time)
{
    // The start time serves as the picture's number, by which a test tells which one arrived.
    QVideoFrame frame(QVideoFrameFormat({8, 8}, QVideoFrameFormat::Format_RGBA8888));
    frame.setStartTime(time);
    return frame;
}

// The sink of a page's output, keeping each picture that reaches it.
struct View {
    View()
    {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged,
                         [this](const QVideoFrame& frame) { shown << frame; });
    }
    QVideoSink sink;
    QList<QVideoFrame> shown;
};

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    // Asked once more, so a condition met by the last round of events still counts after the five
    // seconds.
    return done();
}

TEST(VideoRelay, AViewGetsTheNewestPictureOnceItsThreadIsFree)
{
    VideoRelay relay;
    View view;
    relay.showIn(&view.sink);
    for (qint64 time = 1; time <= 50; ++time)
        relay.sink()->setVideoFrame(pictureAt(time));
    EXPECT_TRUE(view.shown.isEmpty()) << "nothing reaches the view on the player's call";
    QCoreApplication::processEvents();
    // Fifty pictures set before the events run come down to one, the last.
    ASSERT_EQ(view.shown.size(), 1);
    EXPECT_EQ(view.shown.front().startTime(), 50);
}

// A page ends while its video plays, at any moment of the player's handing over a picture.
TEST(VideoRelay, ViewsMayEndWhileThePlayerHandsOverPictures)
{
    VideoRelay relay;
    std::atomic<bool> playing = true;
    std::thread player([&] {
        for (qint64 time = 0; playing; ++time)
            relay.sink()->setVideoFrame(pictureAt(time));
    });
    for (int page = 0; page < 100; ++page) {
        auto view = std::make_unique<View>();
        // The view dies at the end of each pass with the relay still showing in it.
        relay.showIn(&view->sink);
        EXPECT_TRUE(waitFor([&] { return !view->shown.isEmpty(); })) << "page " << page;
    }
    relay.showIn(nullptr);
    // The flag must fall before the join, or the player's loop would never end.
    playing = false;
    player.join();
}

} // namespace
} // namespace oskelund::test
