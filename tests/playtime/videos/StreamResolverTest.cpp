#include "playtime/videos/StreamResolver.h"

#include "testing/Folders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

namespace oskelund {

// Set in the environment of the test's own app: the program that its resolver runs.
extern const char* const resolvingOwner = "RESOLVING_OWNER_PROGRAM";

namespace {

QString standInPath()
{
    return test::sourceDir() + "/tests/playtime/videos/stand-in-resolver.py";
}

const QString standIn = standInPath();
const QString flooder = test::sourceDir() + "/tests/playtime/videos/flooding-resolver.sh";

// Whether a process still runs (one that has ended but is not yet reaped does not), and its session.
struct Living {
    bool running = false;
    qint64 session = 0;
};

// After the name in brackets, which may hold anything: the state, the parent, the group, the session...
QList<QByteArray> statOf(const QString& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

Living living(const QString& pid)
{
    const QList<QByteArray> fields = statOf(pid);
    return {fields.value(0) != "Z" && fields.value(0) != "X" && !fields.isEmpty(),
            fields.value(3).toLongLong()};
}

// The parent of a process, or 0 once it has gone.
qint64 parentOf(const QString& pid)
{
    return statOf(pid).value(1).toLongLong();
}

// The flooding resolver's pids, once it has written them: its own, its child's and the one in a session of
// its own.
QStringList pidsIn(const QString& file, const QElapsedTimer& clock)
{
    while (clock.elapsed() < 5000) {
        QFile pids(file);
        const QByteArray text = pids.open(QIODevice::ReadOnly) ? pids.readAll() : QByteArray();
        if (text.endsWith('\n'))
            return QString::fromUtf8(text).trimmed().split(' ');
        QTest::qWait(10);
    }
    return {};
}

// Waits until none of them runs, and says whether that came before the time given; ends those left.
bool allEnd(const QStringList& pids, const QElapsedTimer& clock, int within)
{
    const auto anyRuns = [&] {
        return std::ranges::any_of(pids, [](auto& pid) { return living(pid).running; });
    };
    while (anyRuns() && clock.elapsed() < within)
        QTest::qWait(10);
    const bool ended = !anyRuns();
    for (const QString& pid : pids)
        if (living(pid).running)
            ::kill(pid_t(pid.toLongLong()), SIGKILL);
    return ended;
}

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

// However the resolver's request ends, whatever its program started ends too: a script leaves no child, not
// even one that has left its session.
TEST(StreamResolver, ResolverThatFloodsIsStoppedAndNothingOfItsProcessGroupRuns)
{
    enum class End { ByItself, Cancelled, Destroyed };
    const struct {
        const char* what;
        const char* id;
        End end;
    } cases[] = {
        {"floods its output", "floodfloodf", End::ByItself},
        {"answers and ends", "answeranswe", End::ByItself},
        {"is cancelled", "quietquieta", End::Cancelled},
        {"ends with its owner", "quietquieta", End::Destroyed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        QTemporaryDir dir;
        const QString pidsFile = dir.filePath("pids");
        qputenv("FLOODING_RESOLVER_PIDS", pidsFile.toUtf8());
        auto resolver = std::make_unique<StreamResolver>(flooder, false, 20'000);
        QElapsedTimer clock;
        clock.start();
        Resolved result;
        resolver->resolve(each.id, [&](const QUrl& address) {
            ++result.calls;
            result.address = address;
        });
        const QStringList pids = pidsIn(pidsFile, clock);
        ASSERT_EQ(pids.size(), 3) << "the resolver did not start";
        // It may be gone by now, and rightly.
        if (const Living other = living(pids[2]); other.running) {
            EXPECT_EQ(other.session, pids[2].toLongLong()) << "the fixture leads a session of its own";
        }

        if (each.end == End::Cancelled)
            resolver->cancel();
        if (each.end == End::Destroyed)
            resolver.reset();
        while (result.calls == 0 && resolver && clock.elapsed() < 5000)
            QTest::qWait(10);
        if (resolver) {
            EXPECT_EQ(result.calls, 1);
            EXPECT_TRUE(result.address.isEmpty());
        }
        EXPECT_TRUE(allEnd(pids, clock, 8000)) << "the resolver's time-out is 20 s";
    }
    qunsetenv("FLOODING_RESOLVER_PIDS");
}

// A keeper killed on its own, the one that the app started or the one that the program runs under: the
// program and all it started end with it, long before the request's time-out, and the request ends empty.
TEST(StreamResolver, NothingOfTheResolverOutlivesAKilledKeeper)
{
    for (const bool outermost : {true, false}) {
        SCOPED_TRACE(outermost ? "the keeper that the app started" : "the keeper over the program");
        QTemporaryDir dir;
        const QString pidsFile = dir.filePath("pids");
        qputenv("FLOODING_RESOLVER_PIDS", pidsFile.toUtf8());
        StreamResolver resolver(flooder, false, 60'000);
        QElapsedTimer clock;
        clock.start();
        Resolved result;
        resolver.resolve("quietquieta", [&](const QUrl& address) {
            ++result.calls;
            result.address = address;
        });
        const QStringList pids = pidsIn(pidsFile, clock);
        ASSERT_EQ(pids.size(), 3) << "the resolver did not start";
        qint64 keeper = parentOf(pids[0]);
        while (outermost && keeper > 1 &&
               parentOf(QString::number(keeper)) != QCoreApplication::applicationPid())
            keeper = parentOf(QString::number(keeper));
        ASSERT_GT(keeper, 1);
        ::kill(pid_t(keeper), SIGKILL);
        clock.restart();
        while (result.calls == 0 && clock.elapsed() < 5000)
            QTest::qWait(10);
        EXPECT_EQ(result.calls, 1);
        EXPECT_TRUE(result.address.isEmpty());
        EXPECT_TRUE(allEnd(pids, clock, 5000)) << "the request's time-out is 60 s";
    }
    qunsetenv("FLOODING_RESOLVER_PIDS");
}

// The app killed while it waits for an answer: the resolver and all it started end with it.
TEST(StreamResolver, NothingOfTheResolverOutlivesTheKilledApp)
{
    QTemporaryDir dir;
    const QString pidsFile = dir.filePath("pids");
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FLOODING_RESOLVER_PIDS", pidsFile);
    environment.insert(resolvingOwner, flooder);
    app.setProcessEnvironment(environment);
    app.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(app.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    const QStringList pids = pidsIn(pidsFile, clock);
    ASSERT_EQ(pids.size(), 3) << "the resolver did not start";
    ::kill(pid_t(app.processId()), SIGKILL);
    ASSERT_TRUE(app.waitForFinished());
    clock.restart();
    EXPECT_TRUE(allEnd(pids, clock, 5000));
}

} // namespace

// The app of the test above: a resolver that waits for a program that never answers.
int resolveForEver()
{
    StreamResolver resolver(qEnvironmentVariable(resolvingOwner));
    resolver.resolve("quietquieta", [](const QUrl&) { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

} // namespace oskelund
