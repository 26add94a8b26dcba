#include "playtime/videos/StreamResolver.h"

#include "testing/Folders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace oskelund {
namespace {

QString standInPath()
{
    return test::sourceDir() + "/tests/playtime/videos/stand-in-resolver.py";
}

const QString standIn = standInPath();

struct Resolved {
    bool called = false;
    int calls = 0;
    QUrl address;
};

Resolved resolve(StreamResolver& resolver, const QString& id)
{
    Resolved result;
    resolver.resolve(id, [&](const QUrl& address) {
        result.called = true;
        ++result.calls;
        result.address = address;
    });
    QElapsedTimer waited;
    waited.start();
    while (!result.called && waited.elapsed() < 10'000)
        QTest::qWait(10);
    QTest::qWait(50); // a second call back would come now
    return result;
}

TEST(StreamResolver, RunsTheProgramWithItsArgumentsAndPlaysThe720LineAacStream)
{
    QTemporaryDir dir;
    qputenv("STAND_IN_STREAM", "https://videos.example.org/clip.mp4");
    qputenv("STAND_IN_CALLS", (dir.path() + "/calls").toUtf8());
    StreamResolver resolver(standIn);
    const Resolved result = resolve(resolver, "dQw4w9WgXcQ");
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.address, QUrl("https://videos.example.org/clip.mp4"));

    qunsetenv("STAND_IN_CALLS");
    QFile calls(dir.path() + "/calls");
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    EXPECT_EQ(calls.readAll(),
              "--ignore-config --no-update --no-playlist --no-warnings --dump-single-json -- "
              "dQw4w9WgXcQ\n");
}

TEST(StreamResolver, FallsBackToTheTallestStreamWithSoundUpTo720Lines)
{
    qputenv("STAND_IN_STREAM", "https://videos.example.org/clip.mp4");
    StreamResolver resolver(standIn);
    EXPECT_EQ(resolve(resolver, "noaacnoaacn").address, QUrl("https://videos.example.org/clip.mp4?form=247"));
}

TEST(StreamResolver, GivesAnEmptyAddressForWhatCannotBePlayed)
{
    qputenv("STAND_IN_STREAM", "https://videos.example.org/clip.mp4");
    StreamResolver resolver(standIn, false, 1000);
    QElapsedTimer clock;
    clock.start();
    for (const QString id : {"failfailfai", "plainhttpxx", "slowslowslo", "-rm -rf x", "--exec=a b"}) {
        const Resolved result = resolve(resolver, id);
        EXPECT_EQ(result.calls, 1) << id.toStdString();
        EXPECT_TRUE(result.address.isEmpty()) << id.toStdString();
    }
    EXPECT_LT(clock.elapsed(), 8000) << "the slow one ends with its time-out";

    StreamResolver missing("/nonexistent/resolver");
    EXPECT_TRUE(resolve(missing, "dQw4w9WgXcQ").address.isEmpty());
}

TEST(StreamResolver, TakesLoopbackAddressesOnlyWhenAllowed)
{
    const QByteArray answer = R"({"formats": [{"height": 720, "acodec": "mp4a.40.2", "vcodec": "avc1",
                                   "url": "http://127.0.0.1:8080/clip.mp4"}]})";
    EXPECT_EQ(chooseStream(answer, true), QUrl("http://127.0.0.1:8080/clip.mp4"));
    EXPECT_TRUE(chooseStream(answer, false).isEmpty());
    EXPECT_TRUE(chooseStream("not json", true).isEmpty());
    const QByteArray elsewhere = QByteArray(answer).replace("127.0.0.1", "10.0.0.1");
    EXPECT_TRUE(chooseStream(elsewhere, true).isEmpty());
    const QByteArray file = QByteArray(answer).replace("http://127.0.0.1:8080", "file://");
    EXPECT_TRUE(chooseStream(file, true).isEmpty());
}

TEST(StreamResolver, ANewRequestEndsTheOneUnderWay)
{
    StreamResolver resolver(standIn);
    Resolved first;
    resolver.resolve("slowslowslo", [&](const QUrl& address) {
        first.called = true;
        first.address = address;
    });
    qputenv("STAND_IN_STREAM", "https://videos.example.org/clip.mp4");
    const Resolved second = resolve(resolver, "dQw4w9WgXcQ");
    EXPECT_TRUE(first.called);
    EXPECT_TRUE(first.address.isEmpty());
    EXPECT_FALSE(second.address.isEmpty());
}

} // namespace
} // namespace oskelund
