/*
 * Drives uploads and restores without screens, between installations on a loopback cloud, and
 * compares preferences, records and reports. An Installation is one device with a data folder of
 * its own; several of them share the fixture's cloud, clock and translator, so that one can write
 * a backup that another restores or tries to replace. Answers come in real time, through
 * waitUntil, while the manual clock moves only where a test advances it. The rules for choosing
 * evaluations and merging histories are tested on their own, with no request sent.
 */
#include "cloud/Backups.h"
#include "cloud/Peers.h"
#include "cloud/RestorePlan.h"
#include "harness/Fakes.h"
#include "language/Translator.h"
#include "progress/Evaluations.h"
#include "progress/History.h"
#include "progress/RestoreWatch.h"
#include "progress/Student.h"
#include "storage/PlayerHash.h"
#include "testing/Printing.h"
#include "ui/CloudWords.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using testing::ElementsAre;

// Each test has an address of its own, since the database outlives them.
QString testAddress()
{
    // The name is cut at 40 characters, so two tests whose names begin alike that far would share
    // a record. Works only inside a running test, since there is no current test elsewhere.
    return QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()).left(40) +
           ".Parent@Example.org";
}

// One entry a day from `first`, values counting up from `value`.
QString series(QDate first, int days, int value)
{
    // Each entry is a comma, the date in eight digits and the value: series({2025, 3, 1}, 2, 60)
    // gives ",2025030160,2025030261".
    QString text;
    for (int day = 0; day < days; ++day)
        text += ',' + eightDigitDate(first.addDays(day)) + QString::number(value + day);
    return text;
}

QString textOf(const std::optional<Preferences::Value>& value)
{
    if (!value)
        return "(absent)";
    if (const auto* number = std::get_if<int>(&*value))
        return QString::number(*number);
    return std::get<QString>(*value);
}

// What a device of two students and eight evaluations holds: student 3 has solved enough to travel, student 4
// has not.
void fill(Preferences& preferences)
{
    const QString email = testAddress();
    preferences.transact([&] {
        preferences.set(keys::registrationEmail, email);
        preferences.set(keys::registrationDate, "3/1/2025");
        preferences.set(keys::evaluationLanguage, "DE");
        preferences.set(keys::videosAllowed, 3);
        // The third number is the puzzles solved. 5 and 4 lie on either side of what a student
        // needs to travel.
        for (const auto& [index, name, solved] :
             {std::tuple{0, "Anna", 230}, {3, "Jonas", 5}, {4, "Kim", 4}}) {
            Student student(preferences, index);
            preferences.set(keys::studentName(index), name);
            student.set(keys::solvedPuzzles, solved);
            student.set(keys::birthDate, "5/15/201" + QString::number(index));
            student.set(keys::genderBoy, index % 2 ? "1" : "0");
            student.set(keys::gamesBeforePlay, 4 + index);
            for (const Game& game : catalogue()) {
                // Each student gets every fifth game, so no two share one: student 3 has games 3
                // and 8, student 4 has 4 and 9.
                if (game.index % 5 != index % 5)
                    continue;
                student.set(keys::selection(game), Selection::Selected);
                student.set(keys::level(game), std::min(game.maxLevel, 3 + index));
                // 25 days or more, so the backup has to cut the history to its newest 20; the
                // performance below has exactly 20 and fits as it is.
                student.set(keys::levelHistory(game), series({2025, 3, 1}, 25 + index, 1));
                student.set(keys::performanceHistory(game), series({2025, 3, 5}, 20, 60));
            }
        }
        // Evaluations 0 to 7, of which the backup takes the five newest, 3 to 7.
        preferences.set(keys::lastChecklistIndex, 7);
        for (int k = 0; k <= 7; ++k) {
            preferences.set(keys::checklist(k), QString(checklistQuestions, QChar('0' + k % 3)));
            preferences.set(keys::checklistDate(k), QString::number(k + 1) + "/2/2025");
            preferences.set(keys::checklistTotalScore(k), QString::number(40 + k));
            preferences.set(keys::checklistStudent(k), k % 2 ? "3" : "0");
        }
    });
}

// One installation: its own data folder, preferences, client and uploads.
struct Installation {
    Installation(const CloudSettings& settings, const Clock& clock, const Translator& translator)
        : preferences(folder.filePath("preferences.sqlite")), playerHash(folder.path(), {}, preferences),
          cloud(http, settings, preferences, playerHash, clock),
          statistics({.cloud = cloud,
                      .preferences = preferences,
                      .clock = clock,
                      .device = {"machine", "model", "name"},
                      .dataDir = folder.path()}),
          backups({.cloud = cloud, .statistics = statistics, .preferences = preferences, .clock = clock})
    {
        preferences.set(keys::synchedDeviceInfo, true);
        // The listeners hold `this` and a reference to the translator, so an Installation must
        // stay where it was built, which the unique_ptr from install() sees to, and the translator
        // must outlive it.
        backups.setListener(
            [this, &translator](const UploadOutcome& outcome) {
                reports << uploadNotice(outcome, translator).text;
            },
            [this, &translator] { questions << replaceQuestion(translator); });
    }

    // Taps the upload button and waits for its answer.
    void upload(bool online = true)
    {
        backups.uploadOnRequest(online);
        // An open question ends the busy state too, so this returns before anything is replaced,
        // and replaceConfirmed() starts the work again.
        EXPECT_TRUE(waitUntil([&] { return !statistics.syncBusy(); }));
    }

    // Starts a restore and waits for its message.
    QString restore(const QString& address = testAddress())
    {
        backups.restore(address);
        // restore() has dropped any old message, so this cannot end on one. If the wait runs out,
        // the message returned is not the expected one and the caller's check fails.
        waitUntil([&] { return preferences.has(keys::cloudRestoreMessage); });
        return preferences.get(keys::cloudRestoreMessage);
    }

    // The order matters, since members use ones above them. The folder stands first and so goes
    // last, after the database inside it is closed.
    QTemporaryDir folder;
    Preferences preferences;
    PlayerHash playerHash;
    LazyHttp http;
    Serializable cloud;
    Statistics statistics;
    Backups backups;
    QStringList reports;
    QStringList questions;
};

// The cloud lasts for the suite and its records from test to test. Clock and translator belong to
// the fixture because the installations, local to the tests, refer to them.
class BackupTest : public testing::Test {
protected:
    static void SetUpTestSuite() { peers = new CloudPeers; }
    static void TearDownTestSuite() { delete std::exchange(peers, nullptr); }

    void SetUp() override { peers->setMode("pass"); }

    std::unique_ptr<Installation> install()
    {
        CloudSettings settings = peers->settings();
        settings.collectStatistics = true;
        return std::make_unique<Installation>(settings, clock, translator);
    }

    // The record under `address`, as boto3 reads it.
    static BackupProperties stored(const QString& address = testAddress())
    {
        // Stays empty if the cloud has no such record, because a missing JSON value converts to an
        // empty object.
        BackupProperties properties;
        const QJsonObject map = peers->user(address).value("properties").toObject();
        for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
            properties[entry.key()] = entry.value().toString();
        return properties;
    }

    // All but the identity, which the client keeps once it has one.
    static std::map<QString, QString> everything(const Preferences& preferences)
    {
        std::map<QString, QString> values;
        for (const QString& name : preferences.names())
            if (name != "CloudIdentityId")
                values[name] = textOf(preferences.value(name));
        return values;
    }

    // The restore of the record in the cloud is refused for the key `name`, and changes nothing but its
    // message.
    static void expectRefused(Installation& target, const QString& name)
    {
        // Taken before the restore and compared only once the message and the name of the damaged
        // key are removed, the two things a refusal may write. The removal also clears the target
        // for the next record of a loop.
        const auto before = everything(target.preferences);
        EXPECT_EQ(target.restore(), "damaged_backup") << name.toStdString();
        EXPECT_EQ(target.preferences.get(keys::cloudRestoreProblem), name);
        target.preferences.remove(keys::cloudRestoreMessage);
        target.preferences.remove(keys::cloudRestoreProblem);
        EXPECT_EQ(everything(target.preferences), before) << name.toStdString();
    }

    static inline CloudPeers* peers = nullptr;
    ManualClock clock{QDateTime({2026, 5, 4}, {9, 0})};
    Translator translator;
};

TEST_F(BackupTest, ABackupRestoredIntoAFreshDataFolderReproducesEveryKeyOfEveryStudentWhoTravels)
{
    const auto source = install();
    fill(source->preferences);
    source->upload();
    EXPECT_THAT(source->reports, ElementsAre("I am uploading data into the cloud...",
                                             "I have uploaded account information. All data have been "
                                             "uploaded. Thank you!"));

    // Computed on this side, so the comparison shows that the record arrives unchanged; the checks
    // of its shape below are what test the content.
    const BackupProperties expected = backupProperties(source->preferences);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(peers->user(testAddress()).value("Information").toString(), "V1");
    // The record's shape: six entries for each game and student who travels, the five newest evaluations.
    const Game& game = catalogue()[3];
    // Student 3 solved 5 puzzles and travels with the levels; student 4, with 4, sends the number
    // of puzzles but no levels.
    EXPECT_TRUE(expected.contains("student3_LevelInGame" + QString::number(game.bundle)));
    EXPECT_FALSE(expected.contains("student4_LevelInGame" + QString::number(game.bundle)));
    EXPECT_EQ(expected.value("student4_NumSolvedPuzzles"), "4");
    EXPECT_TRUE(expected.contains("Checklist_3") && !expected.contains("Checklist_2"));
    // Student 3 has 25 + 3 = 28 entries, of which the newest 20 go into the record, without the
    // leading comma.
    EXPECT_EQ(expected.value("student3_" + keys::levelHistory(game).name),
              lastHistoryEntries(series({2025, 3, 1}, 28, 1), 20));
    EXPECT_FALSE(expected.value("student3_" + keys::levelHistory(game).name).startsWith(','));
    EXPECT_EQ(expected.value("AppDifficultyLevel"), "1"); // never stored: what the app reads

    const auto fresh = install();
    EXPECT_EQ(fresh->restore(), "finished_restore");
    // Opened anew from the file, so that the checks see what was stored and not what the first
    // object holds in memory.
    Preferences reopened(fresh->folder.filePath("preferences.sqlite"));
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry) {
        const QString restored = textOf(reopened.value(entry.key()));
        // The restore merges histories and writes them with a leading comma that the record lacks,
        // so their entries are compared instead of their text.
        if (entry.key().contains("History") || entry.key().contains("OnDate"))
            EXPECT_EQ(parseHistory(restored), parseHistory(*entry)) << entry.key().toStdString();
        else
            EXPECT_EQ(restored, *entry) << entry.key().toStdString();
    }
    EXPECT_EQ(reopened.get(keys::registrationEmail), testAddress());
    EXPECT_EQ(reopened.get(keys::totalSolvedPuzzles), 100);
    EXPECT_FALSE(reopened.has(Key<int>{"student4_AppDifficultyLevel"}));
    EXPECT_EQ(Student(reopened, 3).level(game), std::min(game.maxLevel, 6));
}

TEST_F(BackupTest, ADamagedValueOrIndexRestoresNothingAndSaysWhich)
{
    const auto source = install();
    fill(source->preferences);
    const BackupProperties good = backupProperties(source->preferences);
    // The damages below name this game's keys; if the catalogue lacked it, they would be keys that
    // no restore reads.
    ASSERT_TRUE(gameWithBundle(3016));
    // The values fail on different grounds: no number, a number out of range, a space in front,
    // 4294967295, which would be -1 if it were squeezed into 32 bits, an index below zero, a
    // history entry with a letter where a digit belongs, a name one character too long, and line
    // breaks or an invisible direction mark in a name.
    const std::vector<std::pair<QString, QString>> damages{
        {"LevelInGame3016", "x"},
        {"LevelInGame3016", "261"},
        {"nGamesBeforePlay", " 6"},
        {"Checklist_LastCompletedIndex", "4294967295"},
        {"Checklist_LastCompletedIndex", "-3"},
        {"GameHistory3016", ",20250301100,2025030x"},
        {"student3_NumPuzzlesInGame3016", "21"},
        {"StudentName0", QString(maxNameLength + 1, 'A')},
        {"StudentName3", "Jo\nnas"},
        {"StudentName3", QString::fromUtf8("Jonas\u202e")},
        {"StudentName3", QString::fromUtf8("Jo\u2028nas")},
    };
    const auto target = install();
    target->preferences.set(keys::studentName(0), "Local");
    target->preferences.set(Key<int>{"LevelInGame3016"}, 12);
    for (const auto& [name, value] : damages) {
        BackupProperties record = good;
        record[name] = value;
        bool saved = false;
        source->cloud.createUser(testAddress(), "V1", record,
                                 [&](const CloudError& error) { saved = !error; });
        ASSERT_TRUE(waitUntil([&] { return saved; }));
        expectRefused(*target, name);
    }
}

// Written by another program or by hand: the properties are no map, or a value is not text.
TEST_F(BackupTest, ARecordOfAnotherShapeRestoresNothingAndSaysWhich)
{
    const auto source = install();
    fill(source->preferences);
    // Built by hand in the database's own form, where {"S": ...} is a text and {"M": ...} a map,
    // because BackupProperties can hold nothing but texts.
    QJsonObject sound;
    const BackupProperties good = backupProperties(source->preferences);
    for (auto entry = good.cbegin(); entry != good.cend(); ++entry)
        sound[entry.key()] = QJsonObject{{"S", entry.value()}};
    const auto withValue = [&](const QString& name, const QJsonObject& value) {
        QJsonObject map = sound;
        map[name] = value;
        return QJsonObject{{"M", map}};
    };
    // Paired with the name that the refusal must give: "properties" if the whole is no map,
    // otherwise the key whose value is not a text. A level of 5 is refused too when it is stored
    // as a number, {"N": "5"}.
    const std::vector<std::pair<QJsonValue, QString>> shapes{
        {QJsonValue::Undefined, "properties"},
        {QJsonObject{{"S", "AppDifficultyLevel=1"}}, "properties"},
        {QJsonObject{{"L", QJsonArray{QJsonObject{{"M", sound}}}}}, "properties"},
        {withValue("LevelInGame3016", {{"N", "5"}}), "LevelInGame3016"},
        {withValue("RegistrationDate", {{"L", QJsonArray{QJsonObject{{"S", "3/1/2025"}}}}}),
         "RegistrationDate"},
        {withValue("StudentName3", {{"NULL", true}}), "StudentName3"},
    };
    const auto target = install();
    target->preferences.transact([&] {
        target->preferences.set(keys::totalSolvedPuzzles, 5000);
        target->preferences.set(keys::registrationEmail, "local@example.org");
        target->preferences.set(keys::registrationDate, "12/1/2026");
        target->preferences.set(Key<int>{"LevelInGame3016"}, 12);
    });
    for (const auto& [properties, name] : shapes) {
        QJsonObject item{{"Email", QJsonObject{{"S", testAddress()}}},
                         {"Information", QJsonObject{{"S", "V1"}}}};
        // Undefined stands for an attribute that is left out, not for one with an empty value.
        if (!properties.isUndefined())
            item["properties"] = properties;
        peers->putUser(item);
        expectRefused(*target, name);
        EXPECT_FALSE(target->preferences.has(keys::cloudBackupAddress)) << "the next upload would replace it";
    }
}

// Written as no backup is: without what every backup holds, from nothing at all to a single setting, or
// filed under another address than the one asked for. It is refused as a damaged one is, before it can
// replace the registration or let the next upload replace the cloud's record without asking.
TEST_F(BackupTest, ARecordThatHoldsNoBackupRestoresNothingAndSaysWhy)
{
    const auto source = install();
    fill(source->preferences);
    const BackupProperties good = backupProperties(source->preferences);
    const auto without = [&](const QString& name) {
        BackupProperties record = good;
        record.remove(name);
        return record;
    };
    // A record lacking several keys is refused with the name of one of them: the empty one and the
    // one with two settings both give RegistrationDate.
    const std::vector<std::pair<BackupProperties, QString>> records{
        {{}, "RegistrationDate"},
        {{{"StudentName0", "Anna"}, {"LevelInGame3016", "7"}}, "RegistrationDate"},
        {without("RegistrationDate"), "RegistrationDate"},
        {without("numVideosAllowed"), "numVideosAllowed"},
        {without("NumPuzzlesSolvedOnDate3016"), "NumPuzzlesSolvedOnDate3016"},
    };
    const auto target = install();
    target->preferences.transact([&] {
        target->preferences.set(keys::totalSolvedPuzzles, 5000);
        target->preferences.set(keys::registrationEmail, "local@example.org");
        target->preferences.set(keys::registrationDate, "12/1/2026");
        target->preferences.set(keys::studentName(0), "Local");
        target->preferences.set(Key<int>{"LevelInGame3016"}, 12);
    });
    for (const auto& [record, name] : records) {
        bool saved = false;
        source->cloud.createUser(testAddress(), "V1", record,
                                 [&](const CloudError& error) { saved = !error; });
        ASSERT_TRUE(waitUntil([&] { return saved; }));
        expectRefused(*target, name);
        EXPECT_FALSE(target->preferences.has(keys::cloudBackupAddress)) << "the next upload would replace it";
    }

    bool saved = false;
    source->cloud.createUser(testAddress(), "V1", good, [&](const CloudError& error) { saved = !error; });
    ASSERT_TRUE(waitUntil([&] { return saved; }));
    // Set only after the good record is stored, so the record itself is sound and only the address
    // in the answer is wrong.
    peers->setMode("readdress");
    expectRefused(*target, "Email");
    EXPECT_FALSE(target->preferences.has(keys::cloudBackupAddress));
}

// A failed request says so at once, rather than when the screens' watch gives up.
TEST_F(BackupTest, ARestoreWhoseRequestFailedSaysSoAtOnce)
{
    const auto device = install();
    for (const char* mode : {"500", "refuse", "garbage"}) {
        peers->setMode(mode);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(device->restore(), "cloud_unreachable") << mode;
        EXPECT_LT(timer.elapsed(), 15'000) << mode;
        device->preferences.remove(keys::cloudRestoreMessage);
    }
}

TEST_F(BackupTest, OnlyTheEvaluationsThatTheRecordHoldsAreTaken)
{
    Preferences local;
    BackupProperties record = backupProperties(local);
    // Says that there are evaluations up to 9999, while the record holds just 3 to 7. The plan has
    // to go by what is there: it writes those five and the index, but neither the key beyond the
    // index nor Checklist_toSync.
    record["Checklist_LastCompletedIndex"] = "9999";
    for (int k = 3; k <= 7; ++k)
        record[keys::checklist(k).name] = "12";
    record["Checklist_12000"] = "beyond any index";
    record["Checklist_toSync"] = "$3$";
    const RestorePlan plan = planRestore(local, record);
    ASSERT_TRUE(plan.damaged.isEmpty());
    QStringList written;
    for (const auto& [name, value] : plan.writes) {
        if (name.startsWith("Checklist"))
            written << name;
    }
    EXPECT_THAT(written, ElementsAre("Checklist_LastCompletedIndex", "Checklist_7", "Checklist_6",
                                     "Checklist_5", "Checklist_4", "Checklist_3"));
}

TEST(HistoryMergeTest, EveryDayOfBothIsKeptAndThisDevicesEntryWinsTheSameDay)
{
    struct Case {
        const char* local;
        const char* backup;
        const char* merged;
    };
    // The fourth case shows the rules together: 1 March keeps this device's 50 over the backup's
    // 10, 2 March comes from the backup and 3 March from the device, in order of date. A result
    // that is not empty starts with a comma, whether or not its sources did.
    for (const auto& [local, backup, merged] : {
             Case{"", "", ""},
             Case{"", "2026030110,2026030220", ",2026030110,2026030220"},
             Case{",2026030150", "", ",2026030150"},
             Case{",2026030150,2026030370", "2026030110,2026030220", ",2026030150,2026030220,2026030370"},
             Case{",2026030370", ",2026030110", ",2026030110,2026030370"},
         })
        EXPECT_EQ(mergeHistories(local, backup), merged) << local << " + " << backup;
}

TEST_F(BackupTest, RestoringOnTheSameDeviceKeepsTheDaysPlayedSinceTheBackup)
{
    const auto device = install();
    fill(device->preferences);
    device->upload();
    const Game& game = catalogue()[0];
    Student anna(device->preferences, 0);
    const QString beforeBackup = anna.get(keys::levelHistory(game));
    // Student 0 has 25 entries, 1 to 25 March; ten more, from 26 March to 4 April, make the 35
    // checked below.
    for (int day = 1; day <= 10; ++day)
        setTodaysEntry(anna, keys::levelHistory(game), QDate(2025, 3, 25).addDays(day), 90 + day);
    const QString played = anna.get(keys::levelHistory(game));
    ASSERT_EQ(parseHistory(played).size(), 35u);

    EXPECT_EQ(device->restore(), "finished_restore");
    // The backup holds only 20 of the first 25 days, so putting its text in place of the device's
    // would lose 15 days.
    EXPECT_EQ(parseHistory(anna.get(keys::levelHistory(game))), parseHistory(played));
    EXPECT_NE(played, beforeBackup);
}

TEST_F(BackupTest, ASecondInstallationIsAskedBeforeItReplacesTheBackup)
{
    const auto first = install();
    fill(first->preferences);
    first->upload();
    const BackupProperties firstBackup = stored();

    const auto second = install();
    second->preferences.set(keys::registrationEmail, testAddress());
    second->preferences.set(keys::studentName(0), "Someone else");
    second->upload();
    EXPECT_EQ(second->questions.size(), 1);
    EXPECT_EQ(stored(), firstBackup);
    EXPECT_THAT(second->reports, ElementsAre("I am uploading data into the cloud..."));

    second->backups.replaceConfirmed();
    // Three reports: the first attempt's start, then the start and the end of the confirmed one.
    EXPECT_TRUE(waitUntil([&] { return second->reports.size() == 3; }));
    EXPECT_EQ(stored().value("StudentName0"), "Someone else");

    // The installation that wrote a backup replaces it without asking, and so does one that restored it.
    first->upload();
    // No question, although the second installation's backup has taken the place of its own
    // meanwhile.
    EXPECT_EQ(first->questions.size(), 0);
    EXPECT_EQ(stored().value("StudentName0"), "Anna");
    const auto third = install();
    EXPECT_EQ(third->restore(), "finished_restore");
    third->upload();
    EXPECT_EQ(third->questions.size(), 0);
}

TEST_F(BackupTest, OfflineNothingIsSentAndTheParentIsAskedToConnect)
{
    const auto device = install();
    device->preferences.set(keys::registrationEmail, testAddress());
    // Leaves something to send, so that the checks below can tell a held upload from one with
    // nothing to do.
    device->preferences.set(keys::synchedDeviceInfo, false);
    device->upload(false);
    EXPECT_THAT(device->reports,
                ElementsAre("Your device is not connected to the internet. Please connect to the internet!"));
    EXPECT_FALSE(device->statistics.syncBusy());
    EXPECT_FALSE(device->preferences.get(keys::synchedDeviceInfo)) << "nothing was sent";
    EXPECT_TRUE(peers->user(testAddress()).isEmpty());
}

TEST_F(BackupTest, ABackupWithoutAnEmailOrTooLargeIsNotSentAndSaysSo)
{
    const auto device = install();
    device->preferences.set(keys::registrationEmail, "x");
    device->upload();
    EXPECT_THAT(device->reports, ElementsAre("I am uploading data into the cloud...",
                                             "The backup was not uploaded, because no email is registered on "
                                             "this device."));
    EXPECT_TRUE(peers->user("x").isEmpty());
    EXPECT_FALSE(device->statistics.syncBusy());

    // Every student travels, each with twenty days of every series.
    device->preferences.transact([&] {
        device->preferences.set(keys::registrationEmail, "large@example.org");
        // 500 solved puzzles are well above the 5 that let a student travel, so every student's
        // full histories count towards the size.
        for (int index = 0; index < maxStudents; ++index) {
            Student student(device->preferences, index);
            device->preferences.set(keys::studentName(index), "Student");
            student.set(keys::solvedPuzzles, 500);
            for (const Game& game : catalogue())
                for (const auto& key : {keys::levelHistory(game), keys::performanceHistory(game),
                                        keys::puzzlesSolvedHistory(game)})
                    student.set(key, series({2026, 1, 1}, 20, 100));
        }
    });
    device->reports.clear();
    device->upload();
    EXPECT_THAT(device->reports,
                ElementsAre("I am uploading data into the cloud...",
                            "The backup was not uploaded, because it is larger than the cloud "
                            "accepts."));
    EXPECT_TRUE(peers->user("large@example.org").isEmpty());
}

TEST_F(BackupTest, TheMeasureOfARecordAgreesWithTheDatabasesLimit)
{
    const auto device = install();
    for (const qsizetype over : {-1, 0, 1}) {
        // dynalite counts UTF-16 units, the real database bytes of UTF-8: alike for these.
        BackupProperties record{{"a", "b"}, {"b", ""}};
        // What is left for the value of "big": its name takes 3 and the entry itself 1, as the
        // assertion below confirms.
        const qsizetype rest = backupItemLimit + over - backupItemSize(testAddress(), "V1", record) - 1 - 3;
        record["big"] = QString(rest, 'a');
        ASSERT_EQ(backupItemSize(testAddress(), "V1", record), backupItemLimit + over);
        std::optional<CloudError> answer;
        device->cloud.createUser(testAddress(), "V1", record,
                                 [&](const CloudError& error) { answer = error; });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(bool(*answer), over > 0) << over << ' ' << answer->message.toStdString();
    }
}

TEST_F(BackupTest, OnlyTheLatestRequestInTimeIsRestoredAndAStaleMessageIsNeverReported)
{
    const auto source = install();
    fill(source->preferences);
    source->upload();
    const auto device = install();
    // Left by an earlier restore; without the removal in restore() it would be taken for the
    // answer to this one.
    device->preferences.set(keys::cloudRestoreMessage, "finished_restore");

    device->backups.restore(testAddress());
    EXPECT_FALSE(device->preferences.has(keys::cloudRestoreMessage));
    // Two requests are given up here, the first by abandonRestore(), the second by the clock
    // passing the limit, before the third asks for another address.
    device->backups.abandonRestore();
    device->backups.restore(testAddress());
    clock.advance(RestoreWatch::limit + Duration(1'000));
    device->backups.restore("nobody@example.org");
    clock.advance(Duration(1'000));
    EXPECT_EQ(device->restore("nobody@example.org"), "email_not_found");
    // The condition never holds, so this waits a full second in real time for late answers, which
    // must not restore anything.
    waitUntil([] { return false; }, Duration(1'000));
    EXPECT_FALSE(device->preferences.has(keys::studentName(0)));

    device->preferences.remove(keys::cloudRestoreMessage);
    device->backups.restore(testAddress());
    // The clock jumps before the event loop runs again, so the answer is sure to be handled after
    // the limit: it neither writes nor reports.
    clock.advance(RestoreWatch::limit + Duration(1'000));
    waitUntil([] { return false; }, Duration(3'000));
    EXPECT_FALSE(device->preferences.has(keys::cloudRestoreMessage));
    EXPECT_FALSE(device->preferences.has(keys::studentName(0)));
}

} // namespace
} // namespace oskelund::test
