#include "cloud/Statistics.h"
#include "cloud/Peers.h"
#include "harness/Fakes.h"
#include "harness/TestApp.h"
#include "language/Translator.h"
#include "progress/Keys.h"
#include "storage/PlayerHash.h"
#include "testing/Printing.h"
#include "ui/CloudWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <random>

#include <unistd.h>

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

class StatisticsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { peers = new CloudPeers; }
    static void TearDownTestSuite() { delete std::exchange(peers, nullptr); }

    void SetUp() override
    {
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

    void settle()
    {
        EXPECT_TRUE(waitUntil([&] { return !statistics->syncBusy() && !inFlight(); },
                              requestTimeout + Duration(20'000)));
    }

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
        QMap<QString, QStringList> batches;
        for (const QJsonObject& item : peers->items("KIVOfull")) {
            const QString id = item.value("Id").toObject().value("S").toString();
            if (!id.startsWith(kind + "__" + playerHash.playerGuid()))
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

TEST_F(StatisticsTest, ALineSolvedDuringAnUploadStaysInTheFile)
{
    writeFile(numbered(1, 3));
    statistics->sendStatisticsFromLocalFileToParse();
    ASSERT_TRUE(statistics->syncBusy());
    statistics->flushOnePuzzleStatisticsToLocalFile("meanwhile");
    settle();
    EXPECT_THAT(linesIn(statistics->file()), ElementsAre("meanwhile"));
    EXPECT_THAT(sentBatches("FILE").value(0),
                ElementsAre(numbered(3, 3)[0], numbered(2, 2)[0], numbered(1, 1)[0]));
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
        valid + "\r\n",
    };
    QFile file(statistics->file().path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray aside;
    for (int line = 1; line <= 3; ++line) {
        file.write(numbered(line, line)[0].toLatin1() + '\n');
        file.write(others[line - 1] + others[line + 2]);
        aside += others[line - 1] + others[line + 2];
    }
    file.write(valid.chopped(3)); // cut short by the end of the file
    aside += valid.chopped(3) + '\n';
    file.close();

    preferences.set(keys::uploadStartedByUser, true);
    {
        const ExpectedWarnings setAside;
        statistics->sendStatisticsFromLocalFileToParse();
    }
    settle();
    EXPECT_THAT(sentBatches("FILE"), ElementsAre(ElementsAre(numbered(3, 3)[0], numbered(2, 2)[0], valid)));
    EXPECT_EQ(preferences.get(keys::puzzlesInLocalFile), 3);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("I have uploaded 3 puzzles.")) << reports[0].toStdString();
    EXPECT_EQ(statistics->file().count(), 0);
    QFile kept(statistics->file().asidePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), aside);
    EXPECT_TRUE(statistics->file().exists());
    EXPECT_EQ(QFileInfo(statistics->file().path()).size(), 0);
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

TEST_F(StatisticsTest, AfterCrashesEveryLineArrivesAtLeastOnce)
{
    QStringList lines = numbered(1, puzzlesOfADay());
    QStringList arrived = playDays(lines, true);
    arrived.removeDuplicates();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(arrived, lines) << "seed " << qEnvironmentVariableIntValue("OSKELUND_SEED") << ": "
                              << differences(lines, arrived);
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
}

} // namespace
} // namespace oskelund::test
