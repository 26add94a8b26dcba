#include "Measure.h"

#include "app/Application.h"
#include "home/HomeScreen.h"
#include "platform/Device.h"
#include "platform/Memory.h"
#include "platform/audio/AudioPlayer.h"
#include "puzzle/PuzzleScreen.h"
#include "support/Error.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <ctime>
#include <sys/prctl.h>
#include <thread>

namespace oskelund::bench {
namespace {

using namespace std::chrono_literals;

double mainThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The real player, timed in what each instruction costs the thread that draws the screen.
class TimedSpeaker final : public Speaker {
public:
    Duration speak(const QStringList& files) override
    {
        Duration length{};
        const double start = mainThreadMilliseconds();
        wallTimes.push_back(milliseconds([&] { length = m_player.speak(files); }));
        times.push_back(mainThreadMilliseconds() - start);
        if (keepSpoken)
            spoken.push_back(files);
        return length;
    }
    void stopSpeech() override { m_player.stopSpeech(); }
    void playEffect(const QString& file) override { m_player.playEffect(file); }
    void playAlteredEffect(const QString& file, double volume, double pitch) override
    {
        m_player.playAlteredEffect(file, volume, pitch);
    }
    void playMusic(const QString& file) override { m_player.playMusic(file); }
    void stopMusic() override { m_player.stopMusic(); }
    std::optional<Duration> length(const QString& file) override { return m_player.length(file); }

    std::vector<double> times; // on the thread's own clock
    std::vector<double> wallTimes;
    // Only for a measurement that asks: the bench's own memory of every instruction would count as the app's.
    bool keepSpoken = false;
    std::vector<QStringList> spoken;

private:
    AudioPlayer m_player{packageDir()};
};

// The real app and window, on a clock that skips the pauses.
class Player {
public:
    // `settings` go into the data folder's "oskelund.ini".
    explicit Player(const QByteArray& settings = {})
        : m_settingsWritten(writeSettings(m_dataDir.path(), settings)),
          m_application({packageDir(), m_dataDir.path()}, {m_clock, m_random, m_speaker, m_device})
    {
        m_application.services().preferences.set(keys::puzzleTipsClosed, true);
        m_application.window().show();
        if (!QTest::qWaitForWindowExposed(&m_application.window()))
            throw Error("the window did not open");
    }

    void beginVisit(const Game& game, int level)
    {
        Services& services = m_application.services();
        m_application.screens().close();
        services.visit = GameVisit::begin(Student::current(services.preferences), game, services.scenes);
        services.visit->jumpToLevel(level);
        m_application.screens().open(screenName::puzzles);
        m_application.screens().settle();
        awaitFrame();
    }

    // As a returning user finds it, with the day's path.
    void showHome()
    {
        Preferences& preferences = m_application.services().preferences;
        preferences.set(keys::startingDifficulty, 1);
        preferences.set(keys::homeTipsFinished, 1);
        m_application.screens().open(screenName::home);
        m_application.screens().settle();
        if (auto* home = qobject_cast<HomeScreen*>(m_application.screens().current()))
            home->panel()->hide(); // the tip of the day
        awaitFrame();
    }

    Application& application() { return m_application; }
    TimedSpeaker& speaker() { return m_speaker; }

    Play& play() { return *qobject_cast<PuzzleScreen*>(m_application.screens().current())->play(); }

    // Returns the time from the end of the praise to the drawn puzzle.
    double solveAndShowNext()
    {
        play().solve();
        double time = 0;
        while (!play().inPlay()) {
            m_clock.advance(100ms);
            time = milliseconds([this] { m_application.screens().current()->runDueTimers(); });
        }
        return time + milliseconds([this] { awaitFrame(); });
    }

    // Records the main thread's work for each frame, and how many frames lagged behind the pointer.
    void dragAround(std::vector<double>& work, int& lateFrames)
    {
        m_clock.advance(30s);
        m_application.screens().current()->runDueTimers();
        awaitFrame();

        Window* window = &m_application.window();
        QPoint pointer = (play().stage()->poses().back().box.center() / 2).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, pointer);
        for (int step = 0; step < 20; ++step) {
            const QList<QPointF> before = positionsInView();
            const double start = mainThreadMilliseconds();
            QTest::mouseMove(window, pointer += QPoint(-2, -1));
            lateFrames += positionsInView() == before;
            awaitFrame();
            work.push_back(mainThreadMilliseconds() - start);
        }
        play().cancelDrag();
        QTest::mouseRelease(window, Qt::LeftButton, {}, pointer);
    }

private:
    // What the next frame will draw.
    QList<QPointF> positionsInView()
    {
        QList<QPointF> positions;
        for (const QQuickItem* picture : m_application.window().findChild<QQuickItem*>("stage")->childItems())
            positions << picture->position();
        return positions;
    }

    void awaitFrame() { bench::awaitFrame(m_application.window()); }

    static bool writeSettings(const QString& dataDir, const QByteArray& settings)
    {
        QFile file(dataDir + "/oskelund.ini");
        return file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size();
    }

    QTemporaryDir m_dataDir;
    bool m_settingsWritten;
    ManualClock m_clock;
    Random m_random{1};
    TimedSpeaker m_speaker;
    Desktop m_device;
    Application m_application;
};

// A peer of the cloud tests on loopback, which ends when this object does.
class Peer {
public:
    explicit Peer(const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("/usr/bin/python3", QStringList{SOURCE_DIR "/tests/cloud/peers.py"} + arguments);
        // A line may come in pieces: only whole ones are read.
        while (m_port == 0 && (m_process.canReadLine() || m_process.waitForReadyRead(20'000))) {
            if (!m_process.canReadLine())
                continue;
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith("port "))
                m_port = line.section(' ', 1).toInt();
        }
        if (m_port == 0)
            throw Error("the cloud peer " + arguments.join(' ') + " did not start");
    }
    ~Peer()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(2'000);
    }

    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(m_port) + "/"; }
    QString port() const { return QString::number(m_port); }

private:
    QProcess m_process;
    int m_port = 0;
};

// One level of each game, the same in every run.
std::vector<int> chooseLevels()
{
    Random levels(7);
    std::vector<int> levelOfGame;
    for (const Game& game : catalogue())
        levelOfGame.push_back(levels.between(1, game.maxLevel));
    return levelOfGame;
}

} // namespace

// The main thread's work in each frame of a drag while batches of statistics are uploaded.
void uploading()
{
    const Peer database({"database"}), identity({"identity"});
    if (QProcess::execute("/usr/bin/python3",
                          {SOURCE_DIR "/tests/cloud/peers.py", "tables", database.port()}) != 0)
        throw Error("the tables were not made");
    Player player(
        "[cloud]\ncollectStatistics=1\nidentityPool=us-east-1:00000000-0000-4000-8000-000000000000\n"
        "databaseRegion=us-east-1\nidentityEndpoint=" +
        identity.url() + "\ndatabaseEndpoint=" + database.url() + "\n");
    Statistics& statistics = player.application().statistics();
    for (int line = 0; line < 4000; ++line)
        statistics.flushOnePuzzleStatisticsToLocalFile(
            QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,%1").arg(line));
    std::vector<double> frames;
    int lateFrames = 0, uploads = 0;
    for (int visit = 0; visit < 20; ++visit) {
        player.beginVisit(catalogue()[visit * 17 % gameCount], 1);
        if (!statistics.syncBusy()) {
            statistics.sendStatisticsFromLocalFileToParse();
            ++uploads;
        }
        player.dragAround(frames, lateFrames);
    }
    report("main thread in a drag frame during uploads, 99th percentile", percentile(frames, 99), 4, "ms",
           QStringLiteral("%1 uploads of 200 lines begun").arg(uploads));
    // The uploads must have happened for the figure above to mean anything.
    report("statistics lines not uploaded", double(statistics.file().count()), 0, "");
}

void playing()
{
    constexpr int puzzlesPerVisit = 4;
    // The catalogue is played round after round, each game at the same level in every round. The first round
    // fills each game's caches; the second is held against the fourth, each as the median of all its puzzles,
    // since what a single puzzle holds varies by more than the budget.
    constexpr int round = gameCount * puzzlesPerVisit;
    constexpr int rounds = 4;
    Player player;
    const std::vector<int> levelOfGame = chooseLevels();

    std::vector<double> nextPuzzle, frames, memory;
    std::vector<double> heapInUse; // at the end of each round, in bytes
    int lateFrames = 0;
    // In steps of 17 through the catalogue, so that the first hundred puzzles are as varied as the rest.
    for (int visit = 0; visit < rounds * gameCount; ++visit) {
        const Game& game = catalogue()[visit * 17 % gameCount];
        player.beginVisit(game, levelOfGame[game.index]);
        if (visit < gameCount)
            player.dragAround(frames, lateFrames);
        for (int i = 0; i < puzzlesPerVisit; ++i) {
            nextPuzzle.push_back(player.solveAndShowNext());
            memory.push_back(megabytes(QCoreApplication::applicationPid(), "VmRSS"));
        }
        if ((visit + 1) % gameCount == 0)
            heapInUse.push_back(double(heapFigures().inUse));
    }

    // Rounds are counted from 0.
    const auto memoryOf = [&](int which) {
        return percentile({memory.begin() + which * round, memory.begin() + (which + 1) * round}, 50);
    };
    // What the allocator holds beside what is in use tells fragmentation from growth.
    const HeapFigures heap = heapFigures();
    constexpr double megabyte = 1 << 20;
    static_assert(rounds * round == 1264, "the figure's name below gives the puzzles played");
    report("memory growth, 2nd to 4th round of all games (to 1,264 puzzles)",
           100 * (memoryOf(3) / memoryOf(1) - 1), 5, "%",
           QString::asprintf(
               "%.0f MB to %.0f MB, the same games; the heap holds %.1f MB in use after the 2nd round and "
               "%.1f MB after the 4th, %.0f MB free at the end, and %.0f MB in mappings of their own",
               memoryOf(1), memoryOf(3), heapInUse[1] / megabyte, heapInUse[3] / megabyte,
               double(heap.free) / megabyte, double(heap.mapped) / megabyte));
    report("next puzzle drawn, 99th percentile", percentile(nextPuzzle, 99), 100, "ms",
           QString::asprintf("median %.0f ms", percentile(nextPuzzle, 50)));
    report("moves that missed the next frame", lateFrames, 0, "", QStringLiteral("of %1").arg(frames.size()));
    report("main thread in a drag frame, 99th percentile", percentile(frames, 99), 4, "ms");
}

// The processor time of a screen left alone, beside that of a window breathing one button in the same 30 s.
void atRest()
{
    QProcess yardstick;
    yardstick.start(program("empty_window"), {"--breathing"});
    if (!yardstick.waitForStarted())
        throw Error("the breathing button did not start");
    Player player;
    // In the event loop, as the app and the button wait: a test's wait polls it every 10 ms, and each poll
    // had the window draw a frame, about 100 a second rather than the 60 that the app draws.
    const auto rest = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const auto measure = [&](const char* what) {
        rest(3000); // until the first frames are drawn, and the animations run
        const qint64 ours = QCoreApplication::applicationPid(), theirs = yardstick.processId();
        const double ourStart = processorSeconds(ours), theirStart = processorSeconds(theirs);
        constexpr int seconds = 30;
        rest(seconds * 1000);
        const double ourTime = processorSeconds(ours) - ourStart,
                     theirTime = processorSeconds(theirs) - theirStart;
        report(what, ourTime / theirTime, 2, "x",
               QString::asprintf("%.2f cores; one breathing button %.2f", ourTime / seconds,
                                 theirTime / seconds));
    };
    player.showHome();
    measure("home screen at rest, beside one breathing button");
    player.beginVisit(catalogue().front(), 1);
    player.play().mascot()->play(Mascot::Idle, false); // it sways until the clock moves on, which it does not
    measure("puzzle screen at rest, beside one breathing button");
    yardstick.kill();
    yardstick.waitForFinished();
}

// While half the cores are busy with other work, as when a tablet updates its apps.
void playingBesideLoad()
{
    const unsigned busy = std::thread::hardware_concurrency() / 2;
    const Load load(busy);
    Player player;
    const std::vector<int> levelOfGame = chooseLevels();
    std::vector<double> nextPuzzle;
    for (int visit = 0; visit < 40; ++visit) {
        const Game& game = catalogue()[visit * 17 % gameCount];
        player.beginVisit(game, levelOfGame[game.index]);
        for (int i = 0; i < 3; ++i)
            nextPuzzle.push_back(player.solveAndShowNext());
    }
    report("next puzzle drawn, half the cores busy, 99th pct.", percentile(nextPuzzle, 99), 100, "ms",
           QString::asprintf("median %.0f ms, %u busy processes", percentile(nextPuzzle, 50), busy));
}

void speakingUnderLoad()
{
    const Load load;
    Player player;
    player.speaker().keepSpoken = true;
    for (int visit = 0; visit < gameCount; ++visit) {
        player.beginVisit(catalogue()[visit * 17 % gameCount], 1);
        for (int i = 0; i < 2; ++i)
            player.solveAndShowNext();
    }
    // What the same instructions cost to read and convert, which the decoder now does.
    std::vector<double> decoding;
    for (const QStringList& files : player.speaker().spoken)
        decoding.push_back(milliseconds([&] { joinClips(packageDir(), files); }));

    const TimedSpeaker& speaker = player.speaker();
    report("main thread to start speech, loaded, 99th pct.", percentile(speaker.times, 99), 4, "ms",
           QString::asprintf("%zu instructions, %u busy processes; longest %.2f ms (by the wall clock "
                             "%.1f ms); decoding on its own thread: median %.1f ms, longest %.1f ms",
                             speaker.times.size(), std::thread::hardware_concurrency(),
                             percentile(speaker.times, 100), percentile(speaker.wallTimes, 100),
                             percentile(decoding, 50), percentile(decoding, 100)));
}

} // namespace oskelund::bench
