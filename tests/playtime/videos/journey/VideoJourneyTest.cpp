/*
 * Runs whole video play times through the app with a real player, a clip made by ffmpeg and served
 * on loopback, and a resolver script named in the deployed settings. The fixture sets up the
 * servers, environment variables and settings before a test opens a screen. Tests then move time
 * in two ways: play() lets real time and the app's clock run together, which the player and child
 * processes need, while app.wait() moves the app's clock for timeouts and pauses. Most end by
 * checking the exit that was recorded. The machine needs ffmpeg and /usr/bin/python3.
 */
#include "harness/Setup.h"
#include "parents/ParentCorner.h"
#include "platform/Handover.h"
#include "platform/Window.h"
#include "playtime/MenuScreen.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/RecordedOnce.h"
#include "playtime/VideoScreen.h"
#include "playtime/videos/SearchServer.h"
#include "storage/VideoList.h"
#include "testing/Folders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// Goes into the deployed settings, and the journey with a fetched list checks at its end that this
// text is nowhere in the log.
constexpr char apiKey[] = "AIzaSyD-test_KEY_0123456789abcdefghijklm";

// Serves one clip on loopback, from any byte on, as a web server does. It answers on a thread of its own,
// since the player opens an address on the thread that asks it to.
class ClipServer {
public:
    explicit ClipServer(QByteArray clip) : m_clip(std::move(clip))
    {
        // Moved before the thread starts and before it listens, so that the sockets it creates
        // belong to that thread too.
        m_server.moveToThread(&m_thread);
        // With the server as context object the lambda runs on the server's thread, not on the one
        // that made the connection. The loop takes every connection that is waiting.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                // The sockets are children of the server; this frees each one when it closes
                // instead of at the end of the test.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_thread.start();
        // Blocks until the server listens, so that address() has a port as soon as the constructor
        // returns. No port is asked for, so the system picks a free one and runs side by side do
        // not clash.
        QMetaObject::invokeMethod(
            &m_server, [this] { m_server.listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
    }
    ~ClipServer()
    {
        // The server is closed on its own thread while that still runs an event loop; after quit()
        // this blocking call would never return.
        QMetaObject::invokeMethod(
            &m_server, [this] { m_server.close(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        // The members are destroyed next, so no answer may still be running, and a QThread must
        // not be destroyed while it runs.
        m_thread.wait();
    }
    Q_DISABLE_COPY_MOVE(ClipServer)

    QUrl address() const { return QUrl(QString("http://127.0.0.1:%1/clip.mp4").arg(m_server.serverPort())); }

private:
    void answer(QTcpSocket* socket)
    {
        // Only peeks, so that a request that comes in pieces stays in the buffer until its blank
        // line is there; the next readyRead then looks at all of it again.
        const QByteArray head = socket->peek(8192);
        if (!head.contains("\r\n\r\n"))
            return;
        socket->readAll();
        static const QRegularExpression range("Range: bytes=(\\d+)-",
                                              QRegularExpression::CaseInsensitiveOption);
        const auto match = range.match(QString::fromLatin1(head));
        const qint64 size = m_clip.size();
        // A request for "bytes=300-" of a 1000 byte clip gives from = 300: status 206,
        // "Content-Range: bytes 300-999/1000" and a length of 700. Without a range, or from 0, the
        // whole clip goes out with status 200. An end after the dash is ignored.
        const qint64 from = std::min(match.hasMatch() ? match.captured(1).toLongLong() : 0, size);
        QByteArray reply = from > 0 ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " +
                                          QByteArray::number(from) + '-' + QByteArray::number(size - 1) +
                                          '/' + QByteArray::number(size) + "\r\n"
                                    : QByteArray("HTTP/1.1 200 OK\r\n");
        reply += "Content-Type: video/mp4\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(size - from) + "\r\n\r\n";
        socket->write(reply + m_clip.mid(from));
        // Closes only after the written bytes have gone out, and keeps the promise of "Connection:
        // close": one answer for each connection.
        socket->disconnectFromHost();
    }

    const QByteArray m_clip;
    QThread m_thread;
    QTcpServer m_server;
};

// A short clip with picture and sound, in the form that the service streams: H.264 and AAC in MP4.
QByteArray makeClip(const QString& folder, double seconds)
{
    const QString file = folder + "/clip.mp4";
    const QString length = QString::number(seconds);
    QProcess ffmpeg;
    // The option faststart puts the index of the MP4 before its media data, so that a player can
    // begin without first fetching the end of the file.
    ffmpeg.start(
        "ffmpeg",
        {"-hide_banner", "-loglevel", "error",     "-y",
         "-f",           "lavfi",     "-i",        "testsrc2=size=320x180:rate=25:duration=" + length,
         "-f",           "lavfi",     "-i",        "sine=frequency=440:duration=" + length,
         "-c:v",         "libx264",   "-preset",   "ultrafast",
         "-pix_fmt",     "yuv420p",   "-c:a",      "aac",
         "-b:a",         "64k",       "-shortest", "-movflags",
         "+faststart",   file});
    // These expectations do not stop the test: if ffmpeg fails to start or to write the file, an
    // empty clip is returned and the failure shows up here first.
    EXPECT_TRUE(ffmpeg.waitForFinished(30'000)) << "ffmpeg did not finish";
    QFile clip(file);
    EXPECT_TRUE(clip.open(QIODevice::ReadOnly)) << ffmpeg.readAllStandardError().toStdString();
    return clip.readAll();
}

// Every line that the app logs, from any thread, also passed on as before.
class LogLines {
public:
    // A message handler is a plain function without an object, so the lines, the earlier handler
    // and the mutex are static. Hence only one LogLines may exist at a time, and each new one
    // starts with no lines.
    LogLines() : m_before(qInstallMessageHandler(keep))
    {
        const QMutexLocker lock(&mutex());
        previous() = m_before;
        lines().clear();
    }
    ~LogLines() { qInstallMessageHandler(m_before); }
    Q_DISABLE_COPY_MOVE(LogLines)

    QString all() const
    {
        const QMutexLocker lock(&mutex());
        return lines().join('\n');
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The earlier handler is called after the lock is released: if it logs something itself,
        // keep() is entered again on the same thread, and the mutex is not recursive.
        QtMessageHandler before = nullptr;
        {
            const QMutexLocker lock(&mutex());
            lines() << message;
            before = previous();
        }
        if (before)
            before(type, context, message);
    }
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QMutex& mutex()
    {
        static QMutex lock;
        return lock;
    }

    QtMessageHandler m_before;
};

// The app with sound on, a video list server, a clip server and a resolver script. Tests either go
// through the menu or set the handover themselves and open the video screen directly.
class VideoJourney : public ::testing::Test {
protected:
    explicit VideoJourney(bool developer = false) : app(developer)
    {
        // Made here and not in the initializer list, since the clip is first written into the
        // temporary folder. At 2.5 seconds it is long enough to pause and short enough to play
        // through.
        clip = std::make_unique<ClipServer>(makeClip(folder.path(), 2.5));
        // Both variables must be set before the app starts a resolver, because a child process
        // gets a copy of the environment as it is at its start.
        qputenv("STAND_IN_STREAM", clip->address().toEncoded());
        qputenv("STAND_IN_CALLS", (folder.path() + "/calls").toUtf8());
        skipFirstStart(app);
        app.preferences().set(keys::soundOn, true);
        deploy(app, "[videos]\naddress=" + search.address().toEncoded() + "\nkey=" + apiKey +
                        "\nchannel=UCabcdefghijklmnopqrstuv\nresolver=" + test::sourceDir().toUtf8() +
                        "/tests/playtime/videos/stand-in-resolver.py\n");
    }
    ~VideoJourney() override
    {
        // The environment belongs to the whole test process, so later tests would otherwise find
        // these values, or the one that a test put in their place.
        qunsetenv("STAND_IN_STREAM");
        qunsetenv("STAND_IN_CALLS");
    }

    VideoScreen& videos() { return app.screen<VideoScreen>(); }
    QStringList titles()
    {
        QStringList shown;
        for (const QVariant& choice : app.screen<MenuScreen>().choices())
            shown << choice.toMap().value("title").toString();
        return shown;
    }

    // Real time passes for the player and the stand-ins, and the app's clock keeps pace.
    void play(
        Duration time, const std::function<bool()>& until = [] { return false; })
    {
        // The condition is asked before each turn, so one that already holds costs no time. The
        // return does not tell whether it was met or the time ran out; callers check that
        // afterwards.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < time.count() && !until()) {
            QTest::qWait(20);
            app.wait(20ms);
        }
    }
    // The name of the open screen is compared first, so the video screen is not asked for once the
    // app has left it.
    bool playing() { return openScreen(app) == screenName::videos && videos().showing(); }

    QStringList resolverCalls()
    {
        // The file holds one line for each call. If it does not exist, no call was made, and the
        // list is empty.
        QFile calls(folder.path() + "/calls");
        return calls.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

    void photograph(const QString& name)
    {
        // Pictures are saved only when the variable names a folder; window must then be set, which
        // each test does after showing it.
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            window->grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + '/' + name + ".png");
    }

    QTemporaryDir folder;
    // Not owned; null until a test stores the address of what app.showWindow() returns.
    Window* window = nullptr;
    std::unique_ptr<ClipServer> clip;
    oskelund::testing::SearchServer search;
    // Declared last, so that it is destroyed first, while the servers and the folder it uses still
    // exist.
    TestApp app;
};

// A caregiver fetches the channel's list; the menu then offers videos, and both picked videos play to their
// end through the real player before the play time ends by itself.
TEST_F(VideoJourney, AFetchedListPlaysToItsEndAndIsRecordedOnce)
{
    const LogLines log;
    app.open(screenName::selectPlayTime);
    EXPECT_THAT(app.screen<MenuScreen>().note().toStdString(), ::testing::HasSubstr("No videos"));
    EXPECT_FALSE(titles().contains("Videos*")) << "no videos without a list";

    // The first page has 21 videos and names "two" as the next; that one has 4 more, numbered from
    // 21. Only a refresh that follows the page token ends up with 21 + 4 = 25 ids.
    search.pages[""] = {.videos = 21, .next = "two"};
    search.pages["two"] = {.videos = 4, .firstVideo = 21};
    app.open(screenName::parentCorner);
    app.screen<ParentCorner>().playTime()->videos()->refresh();
    play(10s, [&] { return !app.screen<ParentCorner>().playTime()->videos()->running(); });
    const QStringList ids = loadVideoIds(app.preferences());
    ASSERT_EQ(ids.size(), 25);

    app.preferences().set(keys::videosAllowed, 3); // two videos
    window = &app.showWindow();
    app.open(screenName::startPlayTime);
    app.wait(12500ms);
    ASSERT_EQ(openScreen(app), screenName::selectPlayTime);
    EXPECT_EQ(app.services().handover.videosToPlay, 2);
    ASSERT_TRUE(titles().contains("Videos*"));
    app.wait(1s); // until the menu takes a press
    app.click("choice" + QString::number(titles().indexOf("Videos*")));
    ASSERT_EQ(openScreen(app), screenName::videos);
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeName), "Video");
    photograph("videos-loading");

    // Each video: its address comes, it plays from start to end, then the pause. The first plays through; the
    // second is paused for a while, then moved on to its end on the track.
    for (int video = 0; video < 2; ++video) {
        play(15s, [&] { return playing(); });
        ASSERT_TRUE(playing()) << "video " << video;
        // Measures real time from the moment the video shows, to prove below that it was neither
        // cut short nor left hanging.
        QElapsedTimer shown;
        shown.start();
        play(1200ms);
        if (video == 0)
            photograph("videos-playing");
        // The point lies in the middle of the width and a third of the way down, within the
        // picture; a player that runs without drawing would leave it black.
        const QImage frame = window->grabWindow();
        EXPECT_NE(frame.pixelColor(frame.width() / 2, frame.height() / 3), QColor(Qt::black))
            << "a picture shows";
        if (video == 1) {
            app.click("pauseVideo");
            play(300ms);
            EXPECT_TRUE(videos().paused());
            // Read only after 300 ms, so that the pause has taken effect; from then on the
            // position must not move at all.
            const double at = videos().position();
            play(2500ms);
            EXPECT_EQ(videos().position(), at) << "it waits while paused";
            app.click("pauseVideo");
            const QQuickItem* track = app.item("videoTrack");
            // A press at 99 % of the track's width jumps almost to the end, so the rest of the
            // clip takes only a moment. The track's own coordinates are turned into those of the
            // window first.
            QTest::mouseClick(window, Qt::LeftButton, {},
                              track->mapToScene({track->width() * 0.99, track->height() / 2}).toPoint());
        }
        play(15s, [&] { return !playing(); });
        EXPECT_GE(shown.elapsed(), 2000) << "the whole clip was played";
        // The second video may take longer: it stands at 1.2 + 0.3 + 2.5 = 4 seconds before it
        // goes on, hence 8 seconds where the first has 6.
        EXPECT_LT(shown.elapsed(), video == 0 ? 6000 : 8000);
        EXPECT_FALSE(videos().failed());
    }
    play(3s, [&] { return openScreen(app) != screenName::videos; });
    expectRecordedOnce(app, ExitType::Finished);

    // One call of the resolver for each video, with an id of the list after "--".
    const QStringList calls = resolverCalls();
    ASSERT_EQ(calls.size(), 2);
    for (const QString& call : calls) {
        EXPECT_TRUE(call.startsWith("--ignore-config --no-update ")) << call.toStdString();
        // Takes all that follows the first "-- ". Options such as "--no-update" do not match, as
        // no space follows their dashes, so the rest must be exactly one id and nothing more.
        EXPECT_TRUE(ids.contains(call.section("-- ", 1))) << call.toStdString();
    }
    EXPECT_FALSE(log.all().contains(apiKey));
    EXPECT_FALSE(log.all().contains(clip->address().toString()));
}

// Each way out gets its own play time in the same app and is used while the video plays. The start
// and the handover are set by hand, as no menu is passed.
TEST_F(VideoJourney, TheCloseButtonEscapeAndADragEachLeaveAtOnce)
{
    storeVideoIds(app.preferences(), {"abcdefghijk"});
    window = &app.showWindow();
    for (const QString way : {"close", "escape", "drag"}) {
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.services().handover.videosToPlay = 1;
        app.open(screenName::videos);
        play(15s, [&] { return playing(); });
        ASSERT_TRUE(playing()) << way.toStdString();
        play(300ms);
        if (way == "close") {
            photograph("videos-close-button");
            app.click("closeVideos");
        } else if (way == "escape") {
            app.pressKey(Qt::Key_Escape);
        } else {
            // A nearly level drag from x = 100 to 980, with one move on the way, as a finger would
            // make it.
            QTest::mousePress(window, Qt::LeftButton, {}, {100, 400});
            QTest::mouseMove(window, {500, 420});
            QTest::mouseRelease(window, Qt::LeftButton, {}, {980, 430});
        }
        app.wait(0ms);
        expectRecordedOnce(app, ExitType::LeftByUser);
    }
}

// A resolver that never answers: after its time the video counts as played, and the play time ends.
TEST_F(VideoJourney, AResolverThatNeverAnswersGivesUpInTime)
{
    const ExpectedWarnings warnings;
    storeVideoIds(app.preferences(), {"slowslowslo"});
    window = &app.showWindow();
    markPlayTimeStart(app.preferences(), app.clock.now());
    app.services().handover.videosToPlay = 1;
    app.open(screenName::videos);
    // Real time, so that the resolver process can start; the timeouts below then pass on the app's
    // clock.
    play(500ms);
    EXPECT_TRUE(videos().loading());
    app.wait(VideoScreen::resolveTimeout);
    EXPECT_TRUE(videos().failed()) << "it tells that the video cannot be played";
    photograph("videos-cannot-play");
    app.wait(VideoScreen::pause);
    expectRecordedOnce(app, ExitType::Finished);
    EXPECT_TRUE(warnings.messages().join("\n").contains("no address in time"));
}

// A host on loopback that takes each connection and closes it in the midst of the TLS handshake, as a
// stream host that refuses the player does. Ends with this object.
class ClosingHost {
public:
    ClosingHost()
    {
        // Port 0 lets the system choose, and the script prints its choice as a line such as "port
        // 50123". A second thread reads standard input and ends the process when that closes, so
        // the host does not outlive the test even if the test process dies.
        m_host.start("/usr/bin/python3", {"-c", R"(
import os, socket, sys, threading
listener = socket.create_server(("127.0.0.1", 0))
print("port", listener.getsockname()[1], flush=True)
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
while True:
    connection, _ = listener.accept()
    connection.recv(4096)
    connection.close()
)"});
        // Waits for a whole line, not just some bytes. If the script ends or stays silent for 10
        // seconds, the line is empty, the port becomes 0 and the expectation fails.
        while (!m_host.canReadLine() && m_host.waitForReadyRead(10'000)) {
        }
        m_port = QString::fromLatin1(m_host.readLine()).section(' ', 1).trimmed().toInt();
        EXPECT_GT(m_port, 0);
    }
    ~ClosingHost()
    {
        // Closing standard input is what makes the script end; kill() is only for the case that it
        // has not done so after 5 seconds.
        m_host.closeWriteChannel();
        if (!m_host.waitForFinished(5000))
            m_host.kill();
    }
    Q_DISABLE_COPY_MOVE(ClosingHost)

    QUrl address() const { return QUrl(QString("https://127.0.0.1:%1/clip.mp4").arg(m_port)); }

private:
    QProcess m_host;
    int m_port = 0;
};

// Each video's stream is cut off before it opens: each counts as one that cannot be played, the next one is
// tried after the pause, and the play time ends as it does after videos that played.
TEST_F(VideoJourney, AStreamWhoseHostClosesTheConnectionCountsAsSeenAndThePlayTimeGoesOn)
{
    const ExpectedWarnings warnings;
    const ClosingHost host;
    // Replaces the clip's address that the fixture set, before the screen opens and a resolver
    // starts.
    qputenv("STAND_IN_STREAM", host.address().toEncoded());
    storeVideoIds(app.preferences(), {"abcdefghijk", "bcdefghijkl"});
    window = &app.showWindow();
    markPlayTimeStart(app.preferences(), app.clock.now());
    app.services().handover.videosToPlay = 2;
    app.open(screenName::videos);
    for (int video = 0; video < 2; ++video) {
        play(15s, [&] {
            return openScreen(app) == screenName::videos && videos().failed() && !videos().showing();
        });
        ASSERT_EQ(openScreen(app), screenName::videos) << "video " << video;
        EXPECT_TRUE(videos().failed()) << "video " << video;
        EXPECT_FALSE(videos().showing()) << "video " << video;
        // Waits until the failure is cleared or the screen is left. Without this the next turn
        // would find the same failure still showing and count it for the second video.
        play(VideoScreen::pause + 500ms,
             [&] { return openScreen(app) != screenName::videos || !videos().failed(); });
    }
    play(3s, [&] { return openScreen(app) != screenName::videos; });
    expectRecordedOnce(app, ExitType::Finished);
    EXPECT_EQ(warnings.messages().filter("could not be played").size(), 2);
}

class DeveloperVideoJourney : public VideoJourney {
protected:
    DeveloperVideoJourney() : VideoJourney(true) {}
};

// The key is pressed 300 ms after the screen opens, without waiting for a video to show.
TEST_F(DeveloperVideoJourney, TheSpaceBarLeavesWithTheDevelopersExit)
{
    storeVideoIds(app.preferences(), {"abcdefghijk"});
    window = &app.showWindow();
    markPlayTimeStart(app.preferences(), app.clock.now());
    app.services().handover.videosToPlay = 1;
    app.open(screenName::videos);
    play(300ms);
    app.pressKey(Qt::Key_Space);
    expectRecordedOnce(app, ExitType::DeveloperKey);
}

TEST(VideoPicks, DrawEachVideoOnItsOwnFromTheWholeList)
{
    Random random(7);
    // At most as many are picked as the list holds: three asked of two give two, and three asked
    // of one give one.
    EXPECT_EQ(pickVideos({"aaaaaaaaaaa", "bbbbbbbbbbb"}, 3, random).size(), 2);
    EXPECT_EQ(pickVideos({"aaaaaaaaaaa"}, 3, random), QStringList{"aaaaaaaaaaa"});
    EXPECT_TRUE(pickVideos({}, 3, random).isEmpty());
    EXPECT_TRUE(pickVideos({"aaaaaaaaaaa"}, 0, random).isEmpty());

    const QStringList five = {"a0000000000", "a1111111111", "a2222222222", "a3333333333", "a4444444444"};
    QSet<QString> seen;
    bool repeated = false;
    // Three separate draws from five are all different with a chance of 5·4·3 / 125 = 48 %, so 100
    // rounds are ample to see a repeat as well as each of the five ids.
    for (int i = 0; i < 100; ++i) {
        const QStringList picked = pickVideos(five, 3, random);
        seen += QSet<QString>(picked.begin(), picked.end());
        repeated = repeated || QSet<QString>(picked.begin(), picked.end()).size() < 3;
    }
    EXPECT_EQ(seen.size(), 5) << "the last one too";
    EXPECT_TRUE(repeated) << "a video may come twice";
}

} // namespace
} // namespace oskelund::test
