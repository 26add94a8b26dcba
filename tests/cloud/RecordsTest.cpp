/*
 * Checks what is prepared for the cloud: the printed form of a record, the device and evaluation
 * records built from the preferences, the progress reported for a game, and the identifiers of
 * records. Most tests write preferences, build a result from them and compare its text. Values
 * planted for another student show whether the wrong person's data slips in.
 */
#include "cloud/Records.h"
#include "cloud/Serializable.h"
#include "progress/Keys.h"
#include "progress/Student.h"
#include "storage/PlayerHash.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace oskelund {
namespace {

using testing::ElementsAre;

TEST(SerializableObjectTest, PrintsTheFieldsInTheOrderAddedAndEscapesWhatTheyCarry)
{
    SerializableObject record("Test");
    record.addField("Zeta", "1,2/3");
    record.addField("Alpha", "");
    EXPECT_EQ(record.print(), R"({"Zeta":"1,2/3","Alpha":""})");

    // The NUL is added as a QChar, since a literal handed to QString ends at its first NUL. The
    // emoji takes two QChars, so a surrogate pair has to survive too.
    const QString awkward =
        QString("quote \" backslash \\ line\nbreak tab\t nul") + QChar(0) + "é 漢 \U0001F600";
    SerializableObject escaped("Test");
    escaped.addField("a\"b", awkward);
    const QJsonObject parsed = QJsonDocument::fromJson(escaped.print().toUtf8()).object();
    EXPECT_EQ(parsed.value("a\"b").toString(), awkward);
    // Looked for in the text itself, as a lenient parser could hide a line break left unescaped.
    EXPECT_FALSE(escaped.print().contains('\n'));
}

class RecordsTest : public testing::Test {
protected:
    Preferences preferences;
    const DeviceValues device{"raw-machine-id", "Model, 2", "Anna's, desk"};
};

TEST_F(RecordsTest, TheDeviceIdentifierLeavesOnlyAsAKeyedHash)
{
    const DeviceValues sent = deviceValuesToSend(device, "key");
    EXPECT_EQ(sent.identifier.size(), 64);
    EXPECT_NE(sent.identifier, deviceValuesToSend(device, "other key").identifier);
    EXPECT_EQ(sent.identifier, deviceValuesToSend(device, "key").identifier);
    EXPECT_EQ(sent.model, "Model_ 2");
    EXPECT_EQ(sent.name, "Anna's_ desk");
}

TEST_F(RecordsTest, TheDeviceRecordCarriesOnlyTheRegistrationThatWasGiven)
{
    preferences.set(keys::currentStudent, 2);
    preferences.set(keys::registrationEmail, "a@b.c");
    preferences.set(Key<QString>{"student2_RegistrationBirth"}, "5/15/1950");
    // The first student's keys carry no prefix, while student index 2 reads those beginning with
    // "student2_". This value must therefore not reach the record.
    preferences.set(Key<QString>{"RegistrationBirth"}, "first student's");
    const SerializableObject record = deviceRecord(preferences, device);
    QStringList names;
    for (const auto& field : record.fields())
        names << field.first;
    EXPECT_THAT(names, ElementsAre("RegistrationEmail", "RegistrationBirth", "deviceUniqueID", "deviceModel",
                                   "deviceName", "appLanguage"));
    EXPECT_EQ(record.fields()[1].second, "5/15/1950");
    // appLanguage was never set: it is sent empty, whereas registration fields without a value are
    // left out.
    EXPECT_EQ(record.fields().back().second, "");
}

TEST_F(RecordsTest, AnEvaluationCarriesItsOwnStudentsDataInAllItsFields)
{
    // Student 0 is the current one, but checklist 3 belongs to student 4, so the values under
    // "student4_" must be the ones sent.
    preferences.set(keys::currentStudent, 0);
    preferences.set(Key<QString>{"RegistrationDiagnosis"}, "current student's");
    preferences.set(Key<QString>{"student4_RegistrationDiagnosis"}, "evaluated student's");
    preferences.set(keys::checklistStudent(3), "4");
    preferences.set(keys::checklist(3), "0123");
    preferences.set(keys::checklistSectionScore(5, 3), "17");
    const Game& game = catalogue()[10];
    preferences.set(Key<int>{"student4_LevelInGame" + QString::number(game.bundle)}, 7);

    const SerializableObject record = evaluationRecord(preferences, device, 3);
    ASSERT_EQ(record.fields().size(), 341);
    // "(absent)" tells a missing field from an empty one, which PerfAvg_ is expected to be below.
    const auto value = [&](const QString& name) {
        for (const auto& [field, text] : record.fields())
            if (field == name)
                return text;
        return QString("(absent)");
    };
    EXPECT_EQ(record.fields()[0].first, "deviceUniqueID");
    EXPECT_EQ(value("RegistrationDiagnosis"), "evaluated student's");
    EXPECT_EQ(value("Checklist_content"), "0123");
    EXPECT_EQ(value("Checklist_consecutiveNumber"), "3");
    EXPECT_EQ(value("Checklist_StudentIndex"), "4");
    EXPECT_EQ(value("LevCurr_" + QString::number(game.bundle)), "7");
    EXPECT_EQ(value("LevCurr_" + QString::number(catalogue()[11].bundle)), "0");
    EXPECT_EQ(value("PerfAvg_" + QString::number(game.bundle)), "");
    EXPECT_EQ(record.fields().back(), qMakePair(QString("Checklist_ScoreSec5"), QString("17")));
}

TEST_F(RecordsTest, AGameIsGraduatedNearItsTopLevelWithEnoughGoodPuzzles)
{
    const Game& game = catalogue()[0];
    Student student(preferences, 0);
    // Builds a history of one entry a day, each a comma, the date and the value run together: {80,
    // 82} gives ",2026010180,2026010282".
    const auto series = [](std::initializer_list<int> values) {
        QString text;
        int day = 1;
        for (const int value : values)
            text += QStringLiteral(",202601%1%2").arg(day++, 2, 10, QChar('0')).arg(value);
        return text;
    };
    struct Case {
        int belowTop; // levels
        QString performance;
        int extraPuzzles; // beyond level * 5 / 2
        QString mean;
        bool graduated;
    };
    // The rows sit on both sides of each limit: three levels from the top passes and four does
    // not, a mean of 81 passes and 80 does not.
    const Case cases[] = {
        {2, series({80, 82}), 1, "81", true},  {3, series({80, 82}), 1, "81", true},
        {2, series({80, 82}), 0, "81", false}, // not more than enough puzzles
        {4, series({81}), 1, "81", false},     // four levels from the top
        {2, series({80, 81}), 1, "81", true},  // 80.5 rounds up
        {2, series({80}), 1, "80", false},
    };
    for (const Case& each : cases) {
        const int level = game.maxLevel - each.belowTop;
        // Integer division rounds down: level 7 gives 17, and one extra puzzle makes 18. The split
        // below keeps odd totals whole, 17 as 8 and 9.
        const int puzzles = level * 5 / 2 + each.extraPuzzles;
        student.set(keys::level(game), level);
        student.set(keys::performanceHistory(game), each.performance);
        student.set(keys::puzzlesSolvedHistory(game), series({puzzles / 2, puzzles - puzzles / 2}));
        const GameProgress progress = gameProgress(student, game);
        const std::string name =
            each.performance.toStdString() + " below top " + std::to_string(each.belowTop);
        EXPECT_EQ(progress.level, QString::number(level)) << name;
        EXPECT_EQ(progress.performance, each.mean) << name;
        EXPECT_EQ(progress.puzzles, QString::number(puzzles)) << name;
        EXPECT_EQ(progress.graduated, each.graduated) << name;
    }
    // The level stays two below the top from the last case, so the missing histories alone prevent
    // graduation.
    student.remove(keys::performanceHistory(game));
    student.remove(keys::puzzlesSolvedHistory(game));
    const GameProgress none = gameProgress(student, game);
    EXPECT_EQ(none.performance, "");
    EXPECT_EQ(none.puzzles, "");
    EXPECT_FALSE(none.graduated);
}

TEST(RecordIdTest, RecordsOfOneKindNeverShareAnIdentifierEvenWhenTheClockGoesBack)
{
    ManualClock clock(QDateTime({2026, 3, 7}, {9, 30, 5, 400}));
    Preferences preferences;
    PlayerHash playerHash;
    LazyHttp http;
    Serializable cloud(http, {}, preferences, playerHash, clock);
    const QString guid = playerHash.playerGuid();
    // Identifiers count whole seconds: the 400 ms are dropped, and a second call within the same
    // second takes the next one, 093006. Each kind counts for itself, so PLAY begins at 093005.
    EXPECT_EQ(cloud.nextId("FILE"), "FILE__" + guid + "__20260307_093005");
    EXPECT_EQ(cloud.nextId("FILE"), "FILE__" + guid + "__20260307_093006");
    EXPECT_EQ(cloud.nextId("PLAY"), "PLAY__" + guid + "__20260307_093005");
    // With the clock set back, the next identifier follows the last FILE time, 093006, by one
    // second. Once the clock is past that time, it is used again as it stands.
    clock.set(QDateTime({2026, 3, 7}, {8, 0}));
    EXPECT_EQ(cloud.nextId("FILE"), "FILE__" + guid + "__20260307_093007");
    clock.set(QDateTime({2026, 3, 8}, {0, 0}));
    EXPECT_EQ(cloud.nextId("FILE"), "FILE__" + guid + "__20260308_000000");
}

} // namespace
} // namespace oskelund
