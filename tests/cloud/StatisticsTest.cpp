#include "cloud/Statistics.h"
#include "cloud/Backups.h"
#include "cloud/Peers.h"
#include "harness/Fakes.h"
#include "harness/TestApp.h"
#include "language/Translator.h"
#include "progress/Keys.h"
#include "puzzle/Scorecard.h"
#include "storage/Files.h"
#include "storage/PlayerHash.h"
#include "testing/Printing.h"
#include "ui/CloudWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <random>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace oskelund::test {
namespace {

using testing::ElementsAre;

QStringList numbered(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,%1").arg(i);
    return lines;
}

QStringList linesIn(const StatisticsFile& file)
{
    QFile text(file.path());
    if (!text.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(text.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The sockets that this process holds open.
int openSockets()
{
    int sockets = 0;
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::System | QDir::Files)) {
        char target[64] = {};
        const QByteArray path = ("/proc/self/fd/" + entry).toLocal8Bit();
        sockets +=
            readlink(path.constData(), target, sizeof target - 1) > 0 && qstrncmp(target, "socket:", 7) == 0;
    }
    return sockets;
}

// Every request is answered: the uploads', and those of the puzzle lines' own records.
bool answered(const Statistics& statistics, Duration limit = Duration(30'000))
{
    return waitUntil([&] { return !statistics.syncBusy() && !statistics.sendingPuzzleLine(); }, limit);
}

// Where a victim of killAtChange() works, and what it tells it.
constexpr char victimFolder[] = "OSKELUND_VICTIM_FOLDER";
constexpr char victimCase[] = "OSKELUND_VICTIM_CASE";

bool isVictim()
{
    return qEnvironmentVariableIsSet(victimFolder);
}

// Runs the current test again in a child process, with `folder` and `scenario` for it to work in, which is
// stopped just before its `change`-th change to the files of `folder` (a write, creation, cut, rename or
// removal) and killed there from outside. False if it ran to its end, and passed, before that change; a
// victim that ran to its end without the library that stops it, or past the change, fails the test. With
// `fullWhile`, every write to the folder fails as on a full disk while that file exists.
bool killAtChange(const QString& folder, int change, int scenario = 0, const QString& fullWhile = {})
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> settings;
    for (char** each = environ; *each; ++each)
        settings.emplace_back(*each);
    for (const std::string_view name : {"OSKELUND_STOP_FOLDER=", "OSKELUND_STOP_AT=", "OSKELUND_STOP_COUNT=",
                                        "OSKELUND_FULL_WHILE=", "LD_PRELOAD="})
        std::erase_if(settings, [&](const std::string& each) { return each.starts_with(name); });
    const std::string sanitizers = qEnvironmentVariable("ASAN_OPTIONS").toStdString();
    std::erase_if(settings, [](const std::string& each) { return each.starts_with("ASAN_OPTIONS="); });
    settings.push_back("ASAN_OPTIONS=verify_asan_link_order=0:" + sanitizers);
    settings.push_back(std::string("LD_PRELOAD=") + STOP_BEFORE_CHANGE);
    settings.push_back("OSKELUND_STOP_FOLDER=" + folder.toStdString());
    settings.push_back("OSKELUND_STOP_AT=" + std::to_string(change));
    const QTemporaryDir counted;
    const QString countFile = counted.filePath("changes");
    settings.push_back("OSKELUND_STOP_COUNT=" + countFile.toStdString());
    if (!fullWhile.isEmpty())
        settings.push_back("OSKELUND_FULL_WHILE=" + fullWhile.toStdString());
    settings.push_back(std::string(victimFolder) + '=' + folder.toStdString());
    settings.push_back(std::string(victimCase) + '=' + std::to_string(scenario));
    std::vector<char*> environment;
    for (std::string& each : settings)
        environment.push_back(each.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + std::string(test.test_suite_name()) + '.' + test.name();
    char* arguments[] = {program.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // OSKELUND_VICTIM_LOG=1 shows what the victims say.
    if (!qEnvironmentVariableIsSet("OSKELUND_VICTIM_LOG"))
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start the victim: " << std::strerror(spawned);
        return false;
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the victim failed at change " << change;
    QFile count(countFile);
    EXPECT_TRUE(count.open(QIODevice::ReadOnly)) << "the library that stops the victim was not loaded";
    const int changes = count.readAll().trimmed().toInt();
    EXPECT_TRUE(change == 0 || changes < change)
        << "the victim made " << changes << " changes and was not stopped before change " << change;
    return false;
}

// The files that a kill may leave half made, which the next start removes.
QStringList copiesIn(const QString& folder)
{
    return QDir(folder).entryList({"*.new"}, QDir::Files | QDir::System | QDir::Hidden);
}

class StatisticsTest : public testing::Test {
protected:
    // A victim of killAtChange() uses the peers of the test that started it.
    static void SetUpTestSuite()
    {
        if (!isVictim())
            peers = new CloudPeers;
    }
    static void TearDownTestSuite() { delete std::exchange(peers, nullptr); }

    void SetUp() override
    {
        if (!peers)
            return;
        peers->setMode("pass");
        start(peers->settings(requestTimeout));
    }

    void start(const CloudSettings& settings)
    {
        statistics.reset();
        cloud = std::make_unique<Serializable>(*http, settings, preferences, playerHash, clock);
        statistics = std::make_unique<Statistics>(Statistics::Surroundings{
            .cloud = *cloud,
            .preferences = preferences,
            .clock = clock,
            .device = {"machine", "model", "name"},
            .dataDir = folder.path(),
        });
        statistics->setReport(
            [this](const UploadOutcome& outcome) { reports << uploadNotice(outcome, translator).text; });
    }

    // As if the app were killed and started again: what was on its way is abandoned.
    void crash()
    {
        statistics.reset();
        cloud.reset();
        http = std::make_unique<LazyHttp>();
        start(peers->settings(requestTimeout));
    }

    // Days of play while the server refuses, stalls, cuts answers short or sends garbage at random moments,
    // and perhaps the app is killed now and then. Returns the lines that reached the table or wait in the
    // file.
    QStringList playDays(const QStringList& lines, bool withCrashes)
    {
        const quint32 seed = qEnvironmentVariableIntValue("OSKELUND_SEED");
        std::mt19937 random(seed);
        const QStringList modes{"pass", "pass", "pass", "refuse", "stall", "cut", "500", "400", "garbage"};
        preferences.set(keys::synchedDeviceInfo, true);
        for (const QString& line : lines) {
            if (random() % 5 == 0)
                peers->setMode(modes[qsizetype(random() % modes.size())]);
            if (withCrashes && random() % 25 == 0)
                crash();
            clock.advance(Duration(random() % 3'000'000));
            statistics->puzzleSolved(line);
            statistics->puzzleShown();
            waitUntil([] { return false; }, Duration(random() % 40));
        }
        peers->setMode("pass");
        settle();
        // A line held on its way whose resend failed goes again at the next start.
        if (inFlight()) {
            crash();
            settle();
        }
        while (!linesIn(statistics->file()).isEmpty()) {
            statistics->sendStatisticsFromLocalFileToParse();
            settle();
        }
        QStringList arrived;
        for (const char* kind : {"PUZZ", "FILE"})
            for (const QStringList& batch : sentBatches(kind))
                arrived += batch;
        std::sort(arrived.begin(), arrived.end());
        return arrived;
    }

    // What is missing from `arrived`, and what came more than once.
    static std::string differences(const QStringList& lines, const QStringList& arrived)
    {
        QStringList missing, repeated;
        for (const QString& line : lines) {
            const qsizetype count = arrived.count(line);
            (count == 0 ? missing : repeated) << (count > 1 ? line.section(',', -1) : QString());
            if (count == 0)
                missing.last() = line.section(',', -1);
        }
        repeated.removeAll(QString());
        return ("missing " + missing.join(' ') + "; repeated " + repeated.join(' ')).toStdString();
    }

    static int puzzlesOfADay() { return qEnvironmentVariableIsSet("OSKELUND_LONG_RUN") ? 1500 : 120; }

    void settle() { EXPECT_TRUE(answered(*statistics, requestTimeout + Duration(20'000))); }

    bool inFlight() const { return QFile::exists(statistics->file().path() + ".sending"); }

    void writeFile(const QStringList& lines)
    {
        StatisticsFile file(statistics->file().path());
        for (const QString& line : lines)
            file.append(line);
    }

    // Each FILE record's lines, and each PUZZ record's line, in the order of their identifiers.
    QList<QStringList> sentBatches(const QString& kind) const
    {
        return sentBatches(kind, playerHash.playerGuid());
    }
    static QList<QStringList> sentBatches(const QString& kind, const QString& player)
    {
        QMap<QString, QStringList> batches;
        for (const QJsonObject& item : peers->items("KIVOfull")) {
            const QString id = item.value("Id").toObject().value("S").toString();
            if (!id.startsWith(kind + "__" + player))
                continue;
            const QJsonObject payload =
                QJsonDocument::fromJson(item.value("Payload").toObject().value("S").toString().toUtf8())
                    .object();
            const QString list = payload.value(kind == "FILE" ? "MyList" : "P").toString();
            batches[id] =
                kind == "FILE" ? list.split(Statistics::delimiter, Qt::SkipEmptyParts) : QStringList{list};
        }
        return batches.values();
    }

    static inline CloudPeers* peers = nullptr;
    QTemporaryDir folder;
    ManualClock clock{QDateTime({2026, 5, 4}, {9, 0})};
    Preferences preferences;
    PlayerHash playerHash{folder.path(), {}, preferences};
    Translator translator;
    // Generous: on a busy machine even loopback is slow, and only a fault should end a request unanswered.
    Duration requestTimeout{10'000};
    std::unique_ptr<LazyHttp> http = std::make_unique<LazyHttp>();
    std::unique_ptr<Serializable> cloud;
    std::unique_ptr<Statistics> statistics;
    QStringList reports;
};

TEST_F(StatisticsTest, ThreeShowingsSendAFileOf450LinesNewestFirstUnderThreeIdentifiers)
{
    preferences.set(keys::synchedDeviceInfo, true);
    statistics->puzzleSolved("first of the day");
    settle();
    ASSERT_TRUE(statistics->canSyncOK());
    writeFile(numbered(1, 450));
    for (int showing = 0; showing < 3; ++showing) {
        statistics->puzzleShown();
        settle();
    }
    const QList<QStringList> batches = sentBatches("FILE");
    QStringList expected[3] = {numbered(251, 450), numbered(51, 250), numbered(1, 50)};
    for (QStringList& each : expected)
        std::reverse(each.begin(), each.end());
    EXPECT_THAT(batches, ElementsAre(expected[0], expected[1], expected[2]));
    EXPECT_TRUE(statistics->file().exists());
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre());
    EXPECT_EQ(preferences.get(keys::localFileLastSyncedOn), "5/4/2026");
    EXPECT_THAT(sentBatches("PUZZ"), ElementsAre(QStringList{"first of the day"}));
}

// The upload of three lines, during which a fourth is solved.
void uploadWhileALineIsSolved(Statistics& statistics)
{
    statistics.sendStatisticsFromLocalFileToParse();
    ASSERT_TRUE(statistics.syncBusy());
    statistics.flushOnePuzzleStatisticsToLocalFile(numbered(4, 4)[0]);
    EXPECT_TRUE(waitUntil([&] { return !statistics.syncBusy(); }, Duration(30'000)));
}

// In a victim: what `play` does in its folder, through the cloud of the test that started it.
void playInVictim(const std::function<void(Statistics&)>& play)
{
    const QString data = qEnvironmentVariable(victimFolder);
    QHash<QString, QString> values;
    for (const QString& line : qEnvironmentVariable("OSKELUND_VICTIM_CLOUD").split('\n'))
        if (line.contains('='))
            values["cloud/" + line.section('=', 0, 0)] = line.section('=', 1);
    Preferences preferences;
    PlayerHash playerHash(QFileInfo(data).path(), {}, preferences);
    ManualClock clock;
    LazyHttp http;
    Serializable cloud(http, CloudSettings::read(values), preferences, playerHash, clock);
    Statistics statistics({.cloud = cloud, .preferences = preferences, .clock = clock, .dataDir = data});
    play(statistics);
}

TEST_F(StatisticsTest, ALineSolvedDuringAnUploadStaysInTheFile)
{
    if (isVictim())
        return playInVictim(uploadWhileALineIsSolved);
    const QString meanwhile = numbered(4, 4)[0];
    writeFile(numbered(1, 3));
    uploadWhileALineIsSolved(*statistics);
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre(meanwhile));
    EXPECT_THAT(sentBatches("FILE").value(0),
                ElementsAre(numbered(3, 3)[0], numbered(2, 2)[0], numbered(1, 1)[0]));

    // Killed at each change to the files, the file is as it was or as it is after, and the next start sends
    // every line, and the one solved meanwhile once.
    qputenv("OSKELUND_VICTIM_CLOUD", peers->ini());
    int kills = 0;
    bool killed = true;
    for (int change = 1; killed; ++change) {
        SCOPED_TRACE("killed before change " + std::to_string(change));
        QTemporaryDir root;
        const QString data = root.filePath("data");
        QDir().mkpath(data);
        Preferences preferences;
        PlayerHash playerHash(root.path(), {}, preferences);
        playerHash.flush();
        StatisticsFile file(data + "/KIVOfull.csv");
        for (const QString& line : numbered(1, 3))
            file.append(line);
        killed = killAtChange(data, change);
        kills += killed;

        const QStringList left = linesIn(file);
        EXPECT_THAT(left, testing::AnyOf(ElementsAre(meanwhile), testing::ElementsAreArray(numbered(1, 3)),
                                         testing::ElementsAreArray(numbered(1, 4))));
        Serializable cloud(*http, peers->settings(requestTimeout), preferences, playerHash, clock);
        Statistics again({.cloud = cloud, .preferences = preferences, .clock = clock, .dataDir = data});
        EXPECT_THAT(copiesIn(data), ElementsAre());
        for (int upload = 0; upload < 3 && file.count() > 0; ++upload) {
            again.sendStatisticsFromLocalFileToParse();
            EXPECT_TRUE(waitUntil([&] { return !again.syncBusy(); }, requestTimeout + Duration(20'000)));
        }
        EXPECT_EQ(file.count(), 0);
        QStringList arrived;
        for (const QStringList& batch : sentBatches("FILE", playerHash.playerGuid()))
            arrived += batch;
        // A batch that went before the kill is known again by its identifier, and does not arrive twice.
        EXPECT_EQ(arrived.count(meanwhile), int(left.contains(meanwhile))) << arrived.join(' ').toStdString();
        for (const QString& line : numbered(1, 3))
            EXPECT_EQ(arrived.count(line), 1) << line.toStdString();
        EXPECT_EQ(arrived.size(), arrived.count(meanwhile) + 3);
    }
    EXPECT_GT(kills, 10);
    std::cout << "Figures: killed before each of " << kills << " changes to the files during an upload\n";
}

// A file that something else wrote into, or that a failing disk spoiled: only the puzzles' own lines go to
// the cloud and count, and the rest waits beside the file as it was.
TEST_F(StatisticsTest, LineThatIsNoStatisticsLineIsKeptAsideNeitherSentNorCounted)
{
    std::mt19937 random(4);
    QByteArray noise(4096, '\0');
    std::generate(noise.begin(), noise.end(), [&] { return char(random()); });
    const QByteArray valid = numbered(1, 1)[0].toLatin1();
    const QByteArray others[] = {
        noise + '\n',
        QByteArray(valid).replace(",5,", ",5 ,") + '\n',                            // a blank
        QByteArray(valid).replace(",5,", ",\"5\",") + '\n',                         // quotes
        valid + ",16\n",                                                            // a field too many
        QByteArray(valid).replace(",5,", ',' + QByteArray(3000, '5') + ',') + '\n', // far too long
        QByteArray(valid).replace(",5,", ",5\r,") + "\r\n",                         // a CR inside
    };
    QFile file(statistics->file().path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray aside;
    for (int line = 1; line <= 3; ++line) {
        file.write(numbered(line, line)[0].toLatin1() + '\n');
        file.write(others[line - 1] + others[line + 2]);
        aside += others[line - 1] + others[line + 2];
    }
    // From a file edited elsewhere, a statistics line all the same.
    file.write(numbered(4, 4)[0].toLatin1() + "\r\n");
    file.write(valid.chopped(3)); // cut short by the end of the file
    aside += valid.chopped(3) + '\n';
    file.close();

    preferences.set(keys::uploadStartedByUser, true);
    {
        const ExpectedWarnings setAside;
        statistics->sendStatisticsFromLocalFileToParse();
    }
    settle();
    EXPECT_THAT(sentBatches("FILE"),
                ElementsAre(ElementsAre(numbered(4, 4)[0], numbered(3, 3)[0], numbered(2, 2)[0], valid)));
    EXPECT_EQ(preferences.get(keys::puzzlesInLocalFile), 4);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("I have uploaded 4 puzzles.")) << reports[0].toStdString();
    EXPECT_EQ(statistics->file().count(), 0);
    QFile kept(statistics->file().asidePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), aside);
    EXPECT_TRUE(statistics->file().exists());
    EXPECT_EQ(QFileInfo(statistics->file().path()).size(), 0);
}

// Where the lines that are no puzzle lines cannot go aside (a folder in the place of their file, as a full
// disk would do), they stay in the file and the puzzles' lines are sent all the same; the caregiver who
// tapped the upload is told once, with the file that failed.
TEST_F(StatisticsTest, LinesThatCannotBeSetAsideStayInTheFileAndTheUploadSaysSo)
{
    writeFile(numbered(1, 2));
    QFile file(statistics->file().path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("not a puzzle line\n");
    file.close();
    ASSERT_TRUE(QDir().mkdir(statistics->file().asidePath()));
    Backups backups({*cloud, *statistics, preferences, clock});
    preferences.set(keys::synchedDeviceInfo, true);
    {
        const ExpectedWarnings notSetAside;
        backups.uploadOnRequest(true);
        settle();
    }
    EXPECT_THAT(sentBatches("FILE"), ElementsAre(ElementsAre(numbered(2, 2)[0], numbered(1, 1)[0])));
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre("not a puzzle line"));
    EXPECT_THAT(reports,
                ElementsAre("I am uploading data into the cloud...",
                            "I have uploaded 2 puzzles. Please tap the 'Upload Data and Evaluations' "
                            "button again to upload the rest of the data. Some lines of the "
                            "statistics file are not puzzle results and stay on this device, because "
                            "this file could not be written: " +
                                statistics->file().asidePath()));
    EXPECT_THAT(copiesIn(folder.path()), ElementsAre());

    // The next tap goes on to the backup.
    reports.clear();
    ASSERT_TRUE(QFile::remove(statistics->file().path()));
    preferences.set(keys::registrationEmail, "ada@example.org");
    backups.uploadOnRequest(true);
    settle();
    EXPECT_THAT(reports,
                ElementsAre("I am uploading data into the cloud...",
                            "I have uploaded account information. All data have been uploaded. Thank "
                            "you!"));
}

TEST_F(StatisticsTest, TheDaysFirstLineIsKeptOnDiskUntilTheCloudHasIt)
{
    peers->setMode("stall");
    statistics->puzzleSolved("on its way");
    EXPECT_EQ(preferences.get(keys::pingedInternetOn), "5/4/2026");
    EXPECT_TRUE(inFlight());
    // The app is killed before the answer: the next run finds the line.
    start(peers->settings());
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre("on its way"));
    EXPECT_FALSE(inFlight());

    // A failed send puts it in the file, and keeps the other uploads off for the run.
    peers->setMode("500");
    preferences.remove(keys::pingedInternetOn);
    statistics->puzzleSolved("refused");
    settle();
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre("on its way", "refused"));
    EXPECT_FALSE(statistics->canSyncOK());
    statistics->puzzleSolved("second of the day");
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre("on its way", "refused", "second of the day"));
}

// The day's first line, stored or refused by the cloud, arrives or goes into the file once, whatever change
// to the files a kill comes before: after the cloud has stored it too, when the next start sends it again
// under its own identifier. Refused again then, it stays on its way.
TEST_F(StatisticsTest, TheDaysFirstLineArrivesOrIsInTheFileOnceAfterAKillAtEveryStep)
{
    const QString line = numbered(1, 1)[0];
    if (isVictim()) {
        return playInVictim([&](Statistics& statistics) {
            const ExpectedWarnings refused;
            statistics.puzzleSolved(line);
            EXPECT_TRUE(waitUntil([&] { return !QFile::exists(statistics.file().inFlightPath()); },
                                  Duration(30'000)));
        });
    }
    qputenv("OSKELUND_VICTIM_CLOUD", peers->ini());
    for (const bool stored : {false, true}) {
        peers->setMode(stored ? "pass" : "500");
        int kills = 0;
        bool killed = true;
        for (int change = 1; killed; ++change) {
            SCOPED_TRACE((stored ? "stored, killed before change " : "refused, killed before change ") +
                         std::to_string(change));
            QTemporaryDir root;
            const QString data = root.filePath("data");
            QDir().mkpath(data);
            Preferences preferences;
            PlayerHash playerHash(root.path(), {}, preferences);
            playerHash.flush();
            killed = killAtChange(data, change);
            kills += killed;
            StatisticsFile file(data + "/KIVOfull.csv");
            const bool written = linesIn(file).contains(line) ||
                                 linesIn(StatisticsFile(file.inFlightPath())).join(' ').contains(line);
            const ExpectedWarnings refused;
            Serializable cloud(*http, peers->settings(requestTimeout), preferences, playerHash, clock);
            const Statistics again(
                {.cloud = cloud, .preferences = preferences, .clock = clock, .dataDir = data});
            EXPECT_TRUE(answered(again));
            const int expected = int(written || !killed);
            // Refused after a kill, it stays on its way, for it may have reached the cloud before.
            const int held = int(linesIn(StatisticsFile(file.inFlightPath())).join(' ').contains(line));
            EXPECT_EQ(linesIn(file).count(line) + held, stored ? 0 : expected);
            EXPECT_EQ(sentBatches("PUZZ", playerHash.playerGuid()).count({line}), stored ? expected : 0);
            EXPECT_FALSE(again.canSyncOK()) << "only the day's own first line opens the way for the uploads";
            EXPECT_THAT(copiesIn(data), ElementsAre());
        }
        EXPECT_GT(kills, 2);
    }
}

// Lines that an earlier run left on their way, or a batch: the next start sends them again under their own
// identifiers, and whatever change to the files a kill comes before, the start after that, or its upload
// steps once the cloud answers, bring every line to the cloud exactly once. A line whose resend fails stays
// on its way, however many there are, and a resend that finds another record under its identifier notes the
// next before it tries it there.
TEST_F(StatisticsTest, WhatAnEarlierRunLeftOnItsWayArrivesOnceAfterAKillAtEveryStep)
{
    if (isVictim()) {
        return playInVictim([](Statistics& statistics) {
            const ExpectedWarnings refused;
            EXPECT_TRUE(answered(statistics));
            statistics.sendStatisticsFromLocalFileToParse();
            EXPECT_TRUE(answered(statistics));
        });
    }
    enum Before { everyOther, another }; // under the identifiers: the same record for every other, or another
    struct Case {
        const char* name;
        int held; // lines on their way; none for a batch of three on its way
        Before before;
        const char* mode; // of the cloud at that start and the next, until the day's first line
    };
    const Case cases[] = {
        {"two lines, the first in the cloud, which is out of reach", 2, everyOther, "refuse"},
        {"nine lines, every other in the cloud", 9, everyOther, "pass"},
        {"a line whose identifier another record holds", 1, another, "pass"},
        {"a batch whose identifier another record holds", 0, another, "pass"},
    };
    qputenv("OSKELUND_VICTIM_CLOUD", peers->ini());
    for (const Case& each : cases) {
        int kills = 0;
        bool killed = true;
        for (int change = 1; killed; ++change) {
            SCOPED_TRACE(std::string(each.name) + ", killed before change " + std::to_string(change));
            QTemporaryDir root;
            const QString data = root.filePath("data");
            QDir().mkpath(data);
            Preferences preferences;
            preferences.set(keys::synchedDeviceInfo, true);
            PlayerHash playerHash(root.path(), {}, preferences);
            playerHash.flush();
            Serializable cloud(*http, peers->settings(requestTimeout), preferences, playerHash, clock);
            const auto store = [&](const QString& id, const char* name, const char* field,
                                   const QString& text) {
                SerializableObject record(name);
                record.addField(field, text);
                bool stored = false;
                cloud.saveAs(id, record, [&](const CloudError& error) { stored = !error; });
                ASSERT_TRUE(waitUntil([&] { return stored; }));
            };
            peers->setMode("pass");
            StatisticsFile file(data + "/KIVOfull.csv");
            const QStringList lines = numbered(1, each.held ? each.held : 3);
            if (each.held) {
                for (int i = 0; i < each.held; ++i) {
                    const StatisticsFile::InFlight held{cloud.nextId("PUZZ"), lines[i]};
                    file.holdInFlight(held);
                    if (each.before == another || i % 2 == 0)
                        store(held.id, "OnePuzzlePerLine", "P",
                              each.before == another ? "another" : held.line);
                }
            } else {
                file.append(lines);
                StatisticsFile::Batch batch = file.newest(Statistics::batchLimit);
                batch.id = cloud.nextId("FILE");
                file.remember(batch);
                store(batch.id, "OneFilePerLine", "MyList", "$D$another");
            }
            peers->setMode(each.mode);
            killed = killAtChange(data, change);
            kills += killed;

            // The start after the kill comes an hour later.
            const ExpectedWarnings refused;
            const ManualClock later(clock.now().addSecs(3600));
            Serializable next(*http, peers->settings(requestTimeout), preferences, playerHash, later);
            Statistics again({.cloud = next, .preferences = preferences, .clock = later, .dataDir = data});
            EXPECT_TRUE(answered(again));
            peers->setMode("pass");
            const QString first = numbered(100, 100)[0];
            again.puzzleSolved(first);
            EXPECT_TRUE(answered(again));
            for (int shown = 0; shown < 3; ++shown) {
                again.puzzleShown();
                EXPECT_TRUE(answered(again));
            }

            QStringList arrived;
            for (const char* kind : {"PUZZ", "FILE"})
                for (const QStringList& batch : sentBatches(kind, playerHash.playerGuid()))
                    arrived += batch;
            arrived.removeAll("another");
            std::sort(arrived.begin(), arrived.end());
            QStringList expected = lines + QStringList{first};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(arrived, expected) << differences(expected, arrived);
            EXPECT_EQ(file.count(), 0);
            EXPECT_FALSE(QFile::exists(file.inFlightPath()));
            EXPECT_FALSE(QFile::exists(file.batchPath()));
            EXPECT_THAT(copiesIn(data), ElementsAre());
        }
        std::cout << "Figures: " << each.name << ": killed before each of " << kills << " changes\n";
    }
}

TEST_F(StatisticsTest, EvaluationsLeaveTheQueueNewestFirstWithConsentAndWhatCannotBeSentIsDropped)
{
    for (const int k : {3, 12})
        preferences.set(keys::checklist(k), QString(159, '1'));
    preferences.set(keys::checklistsToSync, "$12$$3$");
    preferences.set(keys::uploadStartedByUser, true);
    statistics->sendChecklistToParse();
    EXPECT_FALSE(statistics->syncBusy()) << "sent without consent";

    // Checklist 12 is the second student's, who has not agreed: the first student's agreement sends only
    // the first student's checklist, and the other waits.
    preferences.set(keys::checklistStudent(12), "1");
    const qsizetype itemsBefore = peers->items("KIVOfull").size();
    Student(preferences, 0).set(keys::informedConsent, true);
    statistics->sendChecklistToParse();
    settle();
    EXPECT_EQ(preferences.get(keys::checklistsToSync), "$12$");
    EXPECT_EQ(peers->items("KIVOfull").size(), itemsBefore + 1);

    reports.clear();
    preferences.set(keys::uploadStartedByUser, true);
    Student(preferences, 1).set(keys::informedConsent, true);
    preferences.set(keys::checklistsToSync, "$12$$3$");
    statistics->sendChecklistToParse();
    settle();
    EXPECT_EQ(preferences.get(keys::checklistsToSync), "$3$");
    EXPECT_THAT(reports, ElementsAre("I have uploaded one evaluation. Please tap the 'Upload Data and "
                                     "Evaluations' button again to upload the rest of the data."));
    EXPECT_FALSE(preferences.get(keys::uploadStartedByUser));

    // A malformed entry is dropped before anything is sent, and the rest goes on.
    preferences.set(keys::checklistsToSync, "$x$$3$");
    {
        const ExpectedWarnings malformed;
        statistics->sendChecklistToParse();
    }
    EXPECT_TRUE(statistics->syncBusy());
    settle();
    EXPECT_EQ(preferences.get(keys::checklistsToSync), "");

    // So is one that was never stored, and the busy flag stays clear for the next step.
    preferences.set(keys::checklistsToSync, "$9$$3$");
    {
        const ExpectedWarnings neverStored;
        statistics->sendChecklistToParse();
    }
    EXPECT_FALSE(statistics->syncBusy());
    EXPECT_EQ(preferences.get(keys::checklistsToSync), "$3$");
}

TEST_F(StatisticsTest, AFailedUploadLeavesItsTriggerAndTellsTheUserWhoStartedIt)
{
    peers->setMode("garbage");
    preferences.set(keys::playTimeToSync, true);
    preferences.set(keys::uploadStartedByUser, true);
    statistics->sendPlayTimeInfoToParse();
    settle();
    EXPECT_TRUE(preferences.get(keys::playTimeToSync));
    EXPECT_THAT(reports,
                ElementsAre("Upload failed. Please check your internet connection and tap the 'Upload "
                            "Data and Evaluations' button again."));
}

TEST_F(StatisticsTest, EveryLineEndsInTheFileOrInTheTableExactlyOnceWhateverTheServerDoes)
{
    QStringList lines = numbered(1, puzzlesOfADay());
    const QStringList arrived = playDays(lines, false);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(arrived, lines) << "seed " << qEnvironmentVariableIntValue("OSKELUND_SEED") << ": "
                              << differences(lines, arrived);
}

TEST_F(StatisticsTest, AfterCrashesEveryLineArrivesExactlyOnce)
{
    QStringList lines = numbered(1, puzzlesOfADay());
    const QStringList arrived = playDays(lines, true);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(arrived, lines) << "seed " << qEnvironmentVariableIntValue("OSKELUND_SEED") << ": "
                              << differences(lines, arrived);
}

// A day on a disk that fills up: 250 lines wait in the file, the day's first line and 19 more are solved, an
// upload starts and the disk is full before its answer comes; 5 more are solved and the upload is tapped
// twice; then there is room again, 5 more are solved, and the uploads run until the file is empty.
void fullDiskDay(Statistics& statistics, const std::function<void(bool)>& full)
{
    const ExpectedWarnings refused;
    const auto solve = [&](int first, int last) {
        for (const QString& line : numbered(first, last)) {
            try {
                statistics.puzzleSolved(line);
            } catch (const Error&) {
                // As the app does: logged, and the puzzle goes on.
            }
        }
    };
    const auto settle = [&] {
        EXPECT_TRUE(waitUntil(
            [&] { return !statistics.syncBusy() && !QFile::exists(statistics.file().inFlightPath()); },
            Duration(30'000)));
    };
    solve(251, 270);
    settle();
    statistics.sendStatisticsFromLocalFileToParse();
    full(true);
    settle();
    solve(271, 275);
    for (int tap = 0; tap < 2; ++tap) {
        statistics.sendStatisticsFromLocalFileToParse();
        settle();
    }
    full(false);
    solve(276, 280);
    for (int tap = 0; tap < 6; ++tap) {
        statistics.sendStatisticsFromLocalFileToParse();
        settle();
    }
}

// Every write to the data folder fails as on a full disk, or the file cannot be written anew because a
// folder stands in the place of its copy: no batch that reached the cloud goes again, no line is lost, and
// once there is room every line solved is in the cloud once.
TEST_F(StatisticsTest, OnAFullDiskEveryLineArrivesOnceWhenThereIsRoomAgain)
{
    enum { fullDisk, folderInThePlaceOfTheCopy };
    const auto fullness = [](const QString& data, int how) {
        return [=](bool full) {
            const QString place =
                how == fullDisk ? QFileInfo(data).path() + "/full" : data + "/KIVOfull.csv.new";
            EXPECT_TRUE(full ? QDir().mkdir(place) : QDir().rmdir(place));
        };
    };
    if (isVictim()) {
        const QString data = qEnvironmentVariable(victimFolder);
        return playInVictim([&](Statistics& statistics) {
            fullDiskDay(statistics, fullness(data, qEnvironmentVariableIntValue(victimCase)));
        });
    }
    qputenv("OSKELUND_VICTIM_CLOUD", peers->ini());
    for (const int how : {fullDisk, folderInThePlaceOfTheCopy}) {
        SCOPED_TRACE(how == fullDisk ? "FullDisk" : "a folder in the place of the copy");
        QTemporaryDir root;
        const QString data = root.filePath("data");
        QDir().mkpath(data);
        Preferences preferences;
        PlayerHash playerHash(root.path(), {}, preferences);
        playerHash.flush();
        StatisticsFile file(data + "/KIVOfull.csv");
        file.append(numbered(1, 250));
        EXPECT_FALSE(killAtChange(data, 0, how, root.filePath("full")));

        QStringList arrived;
        for (const char* kind : {"PUZZ", "FILE"})
            for (const QStringList& batch : sentBatches(kind, playerHash.playerGuid()))
                arrived += batch;
        std::sort(arrived.begin(), arrived.end());
        QStringList lines = numbered(1, 280);
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(arrived, lines) << differences(lines, arrived);
        EXPECT_THAT(linesIn(file), ElementsAre());
        EXPECT_FALSE(QFile::exists(file.asidePath()));
        EXPECT_FALSE(QFile::exists(file.batchPath()));
        EXPECT_THAT(copiesIn(data), ElementsAre());
    }
}

// A batch that reached the cloud but cannot leave the file is said so, and is not sent again: the next tap
// says that it still waits, and sends nothing.
TEST_F(StatisticsTest, SentLinesThatCannotLeaveTheFileAreNotSentAgainAndTheUploadSaysSo)
{
    writeFile(numbered(1, 3));
    preferences.set(keys::uploadStartedByUser, true);
    const QString copy = statistics->file().path() + ".new";
    {
        const ExpectedWarnings kept;
        statistics->sendStatisticsFromLocalFileToParse();
        ASSERT_TRUE(QDir().mkdir(copy));
        settle();
        preferences.set(keys::uploadStartedByUser, true);
        statistics->sendStatisticsFromLocalFileToParse();
        EXPECT_FALSE(statistics->syncBusy());
    }
    const QString path = QDir::toNativeSeparators(statistics->file().path());
    EXPECT_THAT(
        reports,
        ElementsAre("I have uploaded 3 puzzles. Please tap the 'Upload Data and Evaluations' button "
                    "again to upload the rest of the data. The uploaded puzzles stay on this device, "
                    "and are not uploaded again, until this file can be written: " +
                        path,
                    "The uploaded puzzles stay on this device, and are not uploaded again, until this "
                    "file can be written: " +
                        path));
    EXPECT_EQ(statistics->file().count(), 0);
    EXPECT_EQ(preferences.get(keys::puzzlesInLocalFile), 0);
    ASSERT_TRUE(QDir().rmdir(copy));
    statistics->sendStatisticsFromLocalFileToParse();
    EXPECT_FALSE(statistics->syncBusy());
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre());
    EXPECT_EQ(sentBatches("FILE").size(), 1);
}

// A link in the place of any of the statistics files is taken away, not followed: what it leads to stays as
// it was, and none of it reaches the cloud.
TEST_F(StatisticsTest, NothingIsReadOrWrittenThroughALink)
{
    const QByteArray outsideText = numbered(900, 900)[0].toLatin1() + "\nsomething else\n";
    for (const QString suffix : {"", ".sending", ".aside", ".new"}) {
        SCOPED_TRACE("a link at KIVOfull.csv" + suffix.toStdString());
        QTemporaryDir root;
        const QString data = root.filePath("data");
        QDir().mkpath(data);
        QFile outside(root.filePath("outside.csv"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write(outsideText);
        outside.close();
        StatisticsFile file(data + "/KIVOfull.csv");
        QStringList solved = numbered(3, 4);
        if (!suffix.isEmpty()) {
            QFile text(file.path());
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("not a puzzle line\n" + numbered(1, 2).join('\n').toLatin1() + '\n');
            solved = numbered(1, 4);
        }
        const QString place = file.path() + suffix;
        ASSERT_TRUE(QFile::link(outside.fileName(), place));

        Preferences preferences;
        PlayerHash playerHash(root.path(), {}, preferences);
        Serializable cloud(*http, peers->settings(requestTimeout), preferences, playerHash, clock);
        const ExpectedWarnings links;
        Statistics again({.cloud = cloud, .preferences = preferences, .clock = clock, .dataDir = data});
        again.puzzleSolved(numbered(3, 3)[0]);
        EXPECT_TRUE(waitUntil([&] { return !QFile::exists(file.inFlightPath()); }));
        again.puzzleSolved(numbered(4, 4)[0]);
        again.sendStatisticsFromLocalFileToParse();
        EXPECT_TRUE(waitUntil([&] { return !again.syncBusy(); }));

        EXPECT_EQ(readFile(outside.fileName()), outsideText);
        EXPECT_FALSE(QFileInfo(place).isSymLink());
        EXPECT_TRUE(links.messages().join('\n').contains("I replace the link"))
            << links.messages().join('\n').toStdString();
        QStringList arrived;
        for (const char* kind : {"PUZZ", "FILE"})
            for (const QStringList& batch : sentBatches(kind, playerHash.playerGuid()))
                arrived += batch;
        std::sort(arrived.begin(), arrived.end());
        EXPECT_EQ(arrived, solved);
        EXPECT_THAT(linesIn(file), ElementsAre());
    }
}

// The real app: the day's first line goes to the cloud, the others to the file, and the file follows at the
// next puzzle once the first has arrived.
TEST_F(StatisticsTest, TheAppSendsWhatItsPuzzlesReport)
{
    QFile settings(folder.filePath("app/oskelund.ini"));
    QDir().mkpath(folder.filePath("app"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    const CloudSettings cloudSettings = peers->settings();
    settings.write(
        ("[cloud]\ncollectStatistics=1\nidentityPool=" + cloudSettings.identityPool +
         "\ndatabaseRegion=us-east-1\nidentityEndpoint=" + cloudSettings.identityEndpoint.toString() +
         "\ndatabaseEndpoint=" + cloudSettings.databaseEndpoint.toString() + "\n")
            .toUtf8());
    settings.close();
    TestApp app(false, folder.filePath("app"));
    app.preferences().set(keys::synchedDeviceInfo, true);
    int solved = 0;
    app.startGame(0, 1);
    while (app.awaitPuzzle()) {
        app.solvePuzzle();
        // The first line's answer comes before the next puzzle, as it does at the pace of a person.
        if (++solved == 1) {
            EXPECT_TRUE(waitUntil([&] { return app.statistics().canSyncOK(); }));
        }
        EXPECT_TRUE(waitUntil([&] { return !app.statistics().syncBusy(); }));
    }
    ASSERT_GT(solved, 2);
    EXPECT_EQ(app.preferences().get(keys::localFileLastSyncedOn), "3/7/2026") << "the file was not uploaded";
    QStringList arrived = linesIn(app.statistics().file());
    for (const QJsonObject& item : peers->items("KIVOfull")) {
        const QString id = item.value("Id").toObject().value("S").toString();
        const QJsonObject payload =
            QJsonDocument::fromJson(item.value("Payload").toObject().value("S").toString().toUtf8()).object();
        if (id.startsWith("PUZZ__" + app.services().playerHash.playerGuid()))
            arrived << payload.value("P").toString();
        if (id.startsWith("FILE__" + app.services().playerHash.playerGuid()))
            arrived += payload.value("MyList").toString().split(Statistics::delimiter, Qt::SkipEmptyParts);
    }
    EXPECT_EQ(arrived.size(), solved) << arrived.join('\n').toStdString();
    for (const QString& line : arrived)
        EXPECT_EQ(line.count(','), 14) << line.toStdString();
}

// Lines solved while a batch of the newest 200 is on its way: a few, each appended on its own, or more than
// the 64 KiB that a copy writes at a time, in one go.
QStringList solvedMeanwhile(int scenario)
{
    return scenario == 0 ? numbered(1001, 1003) : numbered(2001, 4000);
}

const QByteArray whatIsNoLine[] = {"not a puzzle line", QByteArray(3000, 'x'), "1,2,3",
                                   "left by another app"};

// The old lines 1 to 250 with lines that are no statistics lines among them, beside a file of lines set aside
// before.
void writeFileWithOthers(const QString& folder)
{
    QFile file(folder + "/KIVOfull.csv");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QStringList lines = numbered(1, 250);
    for (int line = 0; line < 250; ++line) {
        file.write(lines[line].toLatin1() + '\n');
        if (line % 70 == 5)
            file.write(whatIsNoLine[line / 70] + '\n');
    }
    QFile aside(folder + "/KIVOfull.csv.aside");
    ASSERT_TRUE(aside.open(QIODevice::WriteOnly));
    aside.write("set aside before\n");
}

// A victim's day: the newest lines are read for a batch, which sets the others aside, more are solved, and
// the batch reaches the cloud.
void uploadInVictim()
{
    const ExpectedWarnings setAside;
    StatisticsFile file(qEnvironmentVariable(victimFolder) + "/KIVOfull.csv");
    const StatisticsFile::Batch batch = file.newest(Statistics::batchLimit);
    ASSERT_EQ(batch.lines, numbered(51, 250));
    const QStringList meanwhile = solvedMeanwhile(qEnvironmentVariableIntValue(victimCase));
    if (meanwhile.size() < 10) {
        for (const QString& line : meanwhile)
            file.append(line);
    } else {
        file.append(meanwhile.join('\n'));
    }
    ASSERT_EQ(file.removeSent(batch), 50 + meanwhile.size());
}

TEST(StatisticsFileTest, KillAtEveryStepLeavesTheFileAsItWasOrAsItIsAfterInWholeLines)
{
    if (isVictim())
        return uploadInVictim();
    const QStringList old = numbered(1, 250);
    for (const int scenario : {0, 1}) {
        const QStringList meanwhile = solvedMeanwhile(scenario);
        int kills = 0;
        bool killed = true;
        for (int change = 1; killed; ++change) {
            SCOPED_TRACE("with " + std::to_string(meanwhile.size()) +
                         " lines solved meanwhile, killed before change " + std::to_string(change));
            QTemporaryDir folder;
            writeFileWithOthers(folder.path());
            killed = killAtChange(folder.path(), change, scenario);
            kills += killed;

            StatisticsFile file(folder.filePath("KIVOfull.csv"));
            QFile text(file.path());
            ASSERT_TRUE(text.open(QIODevice::ReadOnly));
            const QByteArray all = text.readAll();
            EXPECT_TRUE(all.endsWith('\n'));
            QStringList statistics;
            QByteArrayList others;
            for (const QByteArray& line : all.split('\n').mid(0, all.count('\n')))
                isStatisticsLine(line) ? void(statistics << QString::fromLatin1(line))
                                       : others.push_back(line);
            // The batch is in the file, or gone from it whole; what followed it is still there, in its order,
            // with what was solved so far.
            const qsizetype kept = statistics.mid(0, 250) == old ? 250 : 50;
            EXPECT_EQ(statistics.mid(0, kept), old.mid(0, kept));
            const QStringList after = statistics.mid(kept);
            EXPECT_EQ(after, meanwhile.mid(0, after.size()));
            if (!killed) {
                EXPECT_EQ(statistics, old.mid(0, 50) + meanwhile);
            }

            // The other lines are in the file or aside, whole, and the aside file holds nothing else.
            QFile asideFile(file.asidePath());
            ASSERT_TRUE(asideFile.open(QIODevice::ReadOnly));
            const QByteArray aside = asideFile.readAll();
            EXPECT_TRUE(aside.endsWith('\n'));
            for (const QByteArray& line : aside.chopped(1).split('\n'))
                EXPECT_TRUE(line == "set aside before" || std::ranges::count(whatIsNoLine, line) == 1)
                    << line.left(40).toStdString();
            for (const QByteArray& line : whatIsNoLine)
                EXPECT_TRUE(others.contains(line) || aside.contains('\n' + line + '\n'));
            EXPECT_TRUE(others.isEmpty() ||
                        others == QByteArrayList(std::begin(whatIsNoLine), std::end(whatIsNoLine)));

            // A copy that the kill left half made goes at the next start.
            file.recoverInFlight();
            EXPECT_THAT(copiesIn(folder.path()), ElementsAre());
        }
        EXPECT_GT(kills, 10);
        std::cout << "Figures: killed before each of " << kills << " changes to the files, with "
                  << meanwhile.size() << " lines solved during the upload\n";
    }
}

// Five uploads of a file full of other lines keep no more than the newest few MB of them, and a link in the
// place of the aside file is replaced, not followed.
TEST(StatisticsFileTest, TheAsideFileKeepsItsNewestPartAndReplacesALinkInItsPlace)
{
    QTemporaryDir folder;
    StatisticsFile file(folder.filePath("KIVOfull.csv"));
    QFile outside(folder.filePath("elsewhere"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("not to be touched\n");
    outside.close();
    ASSERT_TRUE(QFile::link(outside.fileName(), file.asidePath()));
    int other = 0;
    const auto others = [&] {
        QByteArray text;
        for (const qint64 end = 2 * StatisticsFile::asideKept / 5; text.size() < end;)
            text += QStringLiteral("other line %1 ").arg(++other, 7, 10, QChar('0')).toLatin1() +
                    QByteArray(80, '.') + '\n';
        return text;
    };
    const ExpectedWarnings setAside;
    for (int upload = 0; upload < 5; ++upload) {
        QFile text(file.path());
        ASSERT_TRUE(text.open(QIODevice::Append));
        text.write(numbered(upload, upload)[0].toLatin1() + '\n' + others());
        text.close();
        const StatisticsFile::Batch batch = file.newest(200);
        EXPECT_EQ(batch.notSetAside, "");
        EXPECT_EQ(file.removeSent(batch), 0);
    }
    QFile outsideAgain(outside.fileName());
    ASSERT_TRUE(outsideAgain.open(QIODevice::ReadOnly));
    EXPECT_EQ(outsideAgain.readAll(), "not to be touched\n");
    EXPECT_FALSE(QFileInfo(file.asidePath()).isSymLink());
    QFile aside(file.asidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    const QByteArray kept = aside.readAll();
    EXPECT_LE(kept.size(), StatisticsFile::asideKept);
    EXPECT_GT(kept.size(), StatisticsFile::asideKept - 200);
    EXPECT_TRUE(kept.startsWith("other line ")) << kept.left(30).toStdString();
    EXPECT_TRUE(kept.endsWith(QStringLiteral("other line %1 ").arg(other, 7, 10, QChar('0')).toLatin1() +
                              QByteArray(80, '.') + '\n'));
    EXPECT_EQ(QFileInfo(file.path()).size(), 0);

    // A file that has gone after its batch was read stays gone.
    file.append(numbered(9, 9)[0]);
    const StatisticsFile::Batch batch = file.newest(200);
    ASSERT_TRUE(QFile::remove(file.path()));
    EXPECT_EQ(file.removeSent(batch), -1);
    EXPECT_FALSE(file.exists());
}

// The aside file keeps the newest whole lines that fit: a line longer than all its room, and a tail without
// an end longer still, are left out, and the shorter lines before them stay.
TEST(StatisticsFileTest, TheAsideFileKeepsTheNewestWholeLinesThatFit)
{
    QTemporaryDir folder;
    StatisticsFile file(folder.filePath("KIVOfull.csv"));
    QFile text(file.path());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(numbered(1, 1)[0].toLatin1() + "\nshort other a\n" + numbered(2, 2)[0].toLatin1() +
               "\nshort other b\n" + QByteArray(2 * StatisticsFile::asideKept, 'x') + '\n' +
               numbered(3, 3)[0].toLatin1() + '\n' + QByteArray(StatisticsFile::asideKept + 10, 'y'));
    text.close();
    const ExpectedWarnings setAside;
    EXPECT_EQ(file.newest(200).lines, numbered(1, 3));
    EXPECT_EQ(readFile(file.asidePath()), "short other a\nshort other b\n");
    EXPECT_EQ(linesIn(file), numbered(1, 3));
}

// A line appended after half a line, as a write cut short leaves it, starts on a line of its own: the half
// line is set aside whole and the new one is sent.
TEST(StatisticsFileTest, AnAppendNeverContinuesAHalfLine)
{
    QTemporaryDir folder;
    StatisticsFile file(folder.filePath("KIVOfull.csv"));
    QFile text(file.path());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("12/31/2026,0155");
    text.close();
    file.append(numbered(1, 1)[0]);
    const ExpectedWarnings setAside;
    EXPECT_EQ(file.newest(200).lines, numbered(1, 1));
    EXPECT_EQ(readFile(file.asidePath()), "12/31/2026,0155\n");
}

// With collection off, a day of play in the real app opens no connection, even to a cloud that is set up.
TEST(StatisticsOffTest, ADayOfPlayOpensNoSocket)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    QTemporaryDir folder;
    QFile settings(folder.filePath("oskelund.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(("[cloud]\ncollectStatistics=0\nidentityPool=us-east-1:x\ndatabaseRegion=us-east-1\n"
                    "identityEndpoint=" +
                    address + "\ndatabaseEndpoint=" + address + "\n")
                       .toUtf8());
    settings.close();
    // A line that a run with collection on left on its way stays where it is.
    const QByteArray held = "PUZZ__player__20260504_090000\t" + numbered(1, 1)[0].toLatin1() + '\n';
    QFile sending(folder.filePath("KIVOfull.csv.sending"));
    ASSERT_TRUE(sending.open(QIODevice::WriteOnly));
    sending.write(held);
    sending.close();

    TestApp app(false, folder.path());
    const int before = openSockets();
    Statistics& statistics = app.statistics();
    app.preferences().set(keys::checklistsToSync, "$0$");
    Student(app.preferences(), 0).set(keys::informedConsent, true);
    app.preferences().set(keys::playTimeToSync, true);
    for (int game : {0, 5, 30}) {
        app.startGame(game, 1);
        while (app.awaitPuzzle())
            app.solvePuzzle();
    }
    statistics.sendChecklistToParse();
    statistics.sendUserInfoToParse();
    statistics.sendPlayTimeInfoToParse();
    statistics.sendStatisticsFromLocalFileToParse();
    statistics.flushOnePuzzleStatisticsAndPingInternet("line");
    app.wait(Duration(500));
    EXPECT_EQ(openSockets(), before);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(server.waitForNewConnection(200));
    EXPECT_FALSE(QFile::exists(folder.filePath("KIVOfull.csv")));
    EXPECT_EQ(readFile(sending.fileName()), held);
}

} // namespace
} // namespace oskelund::test
