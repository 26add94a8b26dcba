// A family brings its backup back, through the real window and a real database on loopback: on a fresh
// installation by the restore screen, and on a used one by the parents' area's download button. Whatever
// the app shows next, up to the home screen and a puzzle, leaves every restored level, setting, chosen game
// and student as the backup holds them.

#include "cloud/BackupContent.h"
#include "cloud/Backups.h"
#include "cloud/Peers.h"
#include "harness/Setup.h"
#include "home/HomeScreen.h"
#include "parents/ParentCorner.h"
#include "progress/StartSets.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class RestoreJourney : public testing::Test {
protected:
    // The cloud answers in real time, and slowly on a busy machine.
    static constexpr Duration answerLimit{60'000};

    static void SetUpTestSuite() { peers = new CloudPeers; }
    static void TearDownTestSuite() { delete std::exchange(peers, nullptr); }

    // An installation started at INTERMEDIATE, where a caregiver then shortened the session, switched a
    // game off, retired another and added a student, backed up under `address`. The record as stored.
    static BackupProperties backUp(const QString& address)
    {
        TestApp old;
        deploy(old, peers->ini());
        old.open(screenName::home);
        old.showWindow();
        startFirst(old, "option2");
        Student first = old.student();
        first.set(keys::gamesBeforePlay, 3);
        const std::vector<const Game*> on = selectedGames(first);
        first.set(keys::selection(*on[0]), Selection::NotSelected);
        first.set(keys::selection(*on[1]), Selection::Retired);
        first.set(keys::level(*on[2]), 5);
        old.preferences().set(keys::studentName(1), "Ada");
        Student second(old.preferences(), 1);
        second.set(keys::solvedPuzzles, 12);
        applyStartSet(second, StartSet::B);
        second.set(keys::level(*on[3]), 30);
        old.preferences().set(keys::registrationEmail, address);
        old.preferences().set(keys::registrationDate, "3/14/2025");
        old.preferences().set(keys::synchedDeviceInfo, true);

        old.backups().userAccountCreate();
        EXPECT_TRUE(waitUntil([&] { return !old.statistics().syncBusy(); }, answerLimit));
        EXPECT_EQ(old.preferences().get(keys::cloudBackupAddress), address) << "the backup was stored";
        BackupProperties record;
        const QJsonObject properties = peers->user(address).value("properties").toObject();
        for (auto entry = properties.begin(); entry != properties.end(); ++entry)
            record[entry.key()] = entry.value().toString();
        return record;
    }

    static std::vector<const Game*> selectedGames(Student student)
    {
        std::vector<const Game*> games;
        for (const Game& game : catalogue()) {
            if (student.get(keys::selection(game)) == Selection::Selected)
                games.push_back(&game);
        }
        return games;
    }

    // Into a field of the restore screen, or both, as a hand types it, ending each with Return or not.
    static void typeAddress(TestApp& app, const QString& address,
                            std::initializer_list<const char*> fields = {"email", "confirmation"},
                            bool withReturn = true)
    {
        for (const char* field : fields) {
            app.click(field);
            for (const char letter : " " + address.toStdString() + " ")
                QTest::keyClick(&app.showWindow(), letter);
            if (withReturn)
                QTest::keyClick(&app.showWindow(), Qt::Key_Return);
        }
        app.wait({});
    }

    // First start's questions, in English, and the first-use tips: without data to restore, where the
    // restore is offered. The screens that it passed.
    static QStringList startFirst(TestApp& app, const QString& difficulty)
    {
        QStringList passed;
        for (int screen = 0; screen < 6 && openScreen(app) != screenName::home; ++screen) {
            passed << openScreen(app);
            if (openScreen(app) == screenName::appLanguage) {
                app.click("EN");
            } else if (openScreen(app) == screenName::restoreFromEmail) {
                typeAddress(app, "no.backup@example.org");
                app.click("next");
            } else if (openScreen(app) == screenName::startingDifficulty) {
                app.click(difficulty);
                app.click("confirm");
            } else {
                ADD_FAILURE() << "first start led to " << openScreen(app).toStdString();
                return passed;
            }
        }
        for (int tips = 0; tips < 6 && app.item("nextTip"); ++tips)
            app.click("nextTip");
        return passed;
    }

    // From wherever the restore left the app, on through what it asks to the day's first puzzle, of which
    // one is solved. The screens on the way.
    static QStringList walkOnToAPuzzle(TestApp& app)
    {
        QStringList passed = startFirst(app, "option1");
        passed << openScreen(app);
        app.click("step0");
        EXPECT_TRUE(app.awaitPuzzle());
        passed << openScreen(app);
        app.solvePuzzle();
        return passed;
    }

    // What the backup holds that play does not move: the registration date, the start sets, settings,
    // students, chosen games, levels and puzzle counts.
    static void expectRestored(TestApp& app, const BackupProperties& record)
    {
        static const QRegularExpression moves(
            "History|NumPuzzlesSolvedOnDate|NumSolvedPuzzles|^Checklist|LastChecklist");
        const BackupProperties now = backupProperties(app.preferences());
        int compared = 0;
        for (auto entry = record.cbegin(); entry != record.cend(); ++entry) {
            if (moves.match(entry.key()).hasMatch())
                continue;
            EXPECT_EQ(now.value(entry.key()), entry.value()) << entry.key().toStdString();
            ++compared;
        }
        EXPECT_GT(compared, 2 * 79 * 3) << "both students' games were compared";
    }

    static void scrollTo(TestApp& app, const QString& name)
    {
        app.wait({});
        app.showWindow().grabWindow();
        QQuickItem* button = app.item(name);
        ASSERT_TRUE(button);
        for (QQuickItem* item = button; item; item = item->parentItem()) {
            if (item->inherits("QQuickFlickable"))
                item->setProperty("contentY", item->property("contentHeight").toReal() - item->height());
        }
    }

    static void wait(TestApp& app, const std::function<bool()>& done)
    {
        EXPECT_TRUE(waitUntil(done, answerLimit));
        app.wait(Duration(2'500));
    }

    // Restores the backup of `address` on the restore screen.
    static void restoreOnScreen(TestApp& app, const QString& address)
    {
        typeAddress(app, address);
        app.click("restore");
        wait(app, [&] { return app.preferences().has(keys::cloudRestoreMessage); });
        EXPECT_EQ(app.item("title")->property("text").toString(), "Data Restored Successfully!");
        app.wait(Duration(2'000));
    }

    // With OSKELUND_SHOTS naming a folder, a picture of the window there.
    static void look(TestApp& app, const QString& name)
    {
        app.wait({});
        const QImage picture = app.showWindow().grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + "/restore-" + name + ".png");
    }

    // A fresh installation with the cloud set up, at the start of its first start, in a window of 1024x768.
    static void startFresh(TestApp& app)
    {
        deploy(app, peers->ini());
        app.showWindow().resize(1024, 768);
        app.open(screenName::home);
        ASSERT_EQ(openScreen(app), screenName::appLanguage.toString());
        app.click("EN");
    }

    static void store(const QString& address, const BackupProperties& record)
    {
        TestApp writer;
        deploy(writer, peers->ini());
        bool saved = false;
        writer.cloud().createUser(address, "V1", record, [&](const CloudError& error) { saved = !error; });
        ASSERT_TRUE(waitUntil([&] { return saved; }, answerLimit));
    }

    static inline CloudPeers* peers = nullptr;

    void SetUp() override { peers->setMode("pass"); }
};

TEST_F(RestoreJourney, AFreshInstallationKeepsTheRestoredBackupThroughFirstStartAndAPuzzle)
{
    const QString address = "fresh@example.org";
    const BackupProperties record = backUp(address);
    ASSERT_EQ(record.value("AppDifficultyLevel"), "2");
    ASSERT_EQ(record.value("nGamesBeforePlay"), "3");

    TestApp app;
    deploy(app, peers->ini());
    app.open(screenName::restoreFromEmail);
    app.showWindow();
    restoreOnScreen(app, address);

    // The language is no part of a backup; the starting difficulty is.
    EXPECT_EQ(walkOnToAPuzzle(app), QStringList({"SelectAppLanguage", "KIVO_Home", "Puzzles"}));
    expectRestored(app, record);
    EXPECT_EQ(app.preferences().get(keys::registrationEmail), address);
}

TEST_F(RestoreJourney, AUsedInstallationKeepsWhatTheDownloadButtonRestored)
{
    const QString address = "used@example.org";
    const BackupProperties record = backUp(address);

    TestApp app;
    deploy(app, peers->ini());
    app.open(screenName::home);
    app.showWindow();
    startFirst(app, "option1");
    app.preferences().set(keys::registrationEmail, address);
    app.student().set(keys::gamesBeforePlay, 10);

    app.screen<HomeScreen>().openSettings();
    const QStringList question = app.screen<HomeScreen>().gate()->question().split(' ');
    for (const QChar digit : QString::number(question[0].toInt() * question[2].toInt()))
        app.pressKey(Qt::Key(digit.unicode()));
    ASSERT_EQ(openScreen(app), screenName::parentCorner);
    app.click("closeTips");
    app.click("tab1");
    app.screen<ParentCorner>().switchSettings();
    scrollTo(app, "restore");
    app.click("restore");
    wait(app, [&] { return app.student().get(keys::gamesBeforePlay) == 3; });
    EXPECT_EQ(app.screen<ParentCorner>().message()->property("text").toString(), "Restored Successfully!");

    app.pressKey(Qt::Key_Escape);
    EXPECT_EQ(walkOnToAPuzzle(app), QStringList({"KIVO_Home", "Puzzles"}));
    expectRestored(app, record);
}

// Where the cloud is set up, a new device is offered its backup after the language, and goes on from it
// to a puzzle with every restored value in place.
TEST_F(RestoreJourney, FirstStartOffersTheRestoreAndKeepsTheBackupThroughAPuzzle)
{
    const QString address = "first.start@example.org";
    const BackupProperties record = backUp(address);

    TestApp app;
    startFresh(app);
    ASSERT_EQ(openScreen(app), screenName::restoreFromEmail.toString());
    look(app, "first-start");
    restoreOnScreen(app, address);

    EXPECT_EQ(walkOnToAPuzzle(app), QStringList({"KIVO_Home", "Puzzles"}));
    expectRestored(app, record);
    EXPECT_EQ(app.preferences().get(keys::registrationEmail), address);
}

// An installation that never chose a difficulty backs up a start set of none: its restored levels stand
// through the difficulty that first start then asks for, CHALLENGING included.
TEST_F(RestoreJourney, FirstStartOffersTheRestoreOfABackupWithoutADifficultyAndRaisesNoLevel)
{
    const QString address = "no.difficulty@example.org";
    BackupProperties record = backUp(address);
    record["AppDifficultyLevel"] = "0";
    const Game& game = catalogue()[0];
    record[keys::level(game).name] = "1";
    store(address, record);

    TestApp app;
    startFresh(app);
    restoreOnScreen(app, address);

    EXPECT_EQ(walkOnToAPuzzle(app), QStringList({"RegistrationSceneRivedoz", "KIVO_Home", "Puzzles"}));
    expectRestored(app, record);
    EXPECT_EQ(app.student().get(keys::level(game)), 1);
    EXPECT_EQ(app.preferences().get(keys::startingDifficulty), 1) << "new students start from the choice";
}

// "I do not have data to restore, Next" goes on to the difficulty, with nothing typed as with a whole
// address, and the restore is not offered again, not even by a change of language; without a cloud it is
// never offered.
TEST_F(RestoreJourney, FirstStartOffersTheRestoreOnceAndOnlyWithACloud)
{
    TestApp app;
    startFresh(app);
    ASSERT_EQ(openScreen(app), screenName::restoreFromEmail.toString());
    app.click("next");
    ASSERT_EQ(openScreen(app), screenName::startingDifficulty.toString()) << "someone without an address";
    EXPECT_FALSE(app.preferences().has(keys::registrationEmail));
    app.click("changeLanguage");
    app.click("DE");
    EXPECT_EQ(openScreen(app), screenName::startingDifficulty.toString());
    app.restart();
    app.open(screenName::home);
    EXPECT_EQ(startFirst(app, "option2"), QStringList({"RegistrationSceneRivedoz"}));

    TestApp typed;
    startFresh(typed);
    typeAddress(typed, "no.backup@example.org", {"email"});
    typed.click("next");
    EXPECT_EQ(openScreen(typed), screenName::restoreFromEmail.toString()) << "an address not yet confirmed";
    typeAddress(typed, "no.backup@example.org", {"confirmation"});
    typed.click("next");
    ASSERT_EQ(openScreen(typed), screenName::startingDifficulty.toString());
    EXPECT_EQ(typed.preferences().get(keys::registrationEmail), "no.backup@example.org");

    TestApp withoutCloud;
    withoutCloud.showWindow();
    withoutCloud.open(screenName::home);
    EXPECT_EQ(startFirst(withoutCloud, "option2"),
              QStringList({"SelectAppLanguage", "RegistrationSceneRivedoz"}));
}

// Someone types the address and its confirmation and taps a button at once, leaving the confirmation
// field by no other way: both fields count as they stand. A confirmation that differs holds the restore back;
// a change of language keeps what was typed.
TEST_F(RestoreJourney, ConfirmationTypedThenNextOrRestoreTappedAtOnceGoesOn)
{
    const QString address = "at.once@example.org";
    BackupProperties record = backupProperties(Preferences());
    record["StudentName0"] = "Restored";
    store(address, record);

    TestApp next;
    startFresh(next);
    typeAddress(next, "no.backup@example.org", {"email", "confirmation"}, false);
    next.click("language");
    next.click("DE");
    ASSERT_EQ(openScreen(next), screenName::restoreFromEmail.toString());
    EXPECT_EQ(next.item("email")->property("text").toString(), " no.backup@example.org ");
    EXPECT_EQ(next.item("confirmation")->property("text").toString(), " no.backup@example.org ");
    next.click("next");
    EXPECT_EQ(openScreen(next), screenName::startingDifficulty.toString());
    EXPECT_EQ(next.preferences().get(keys::registrationEmail), "no.backup@example.org");

    TestApp restore;
    startFresh(restore);
    typeAddress(restore, address, {"email"}, false);
    typeAddress(restore, "at.once@example.com", {"confirmation"}, false);
    restore.click("restore");
    EXPECT_EQ(restore.item("title")->property("text").toString(),
              restore.services().translator.translate("Type in the same email in both field"));
    restore.wait(Duration(3'000));
    EXPECT_FALSE(restore.preferences().has(keys::cloudRestoreMessage)) << "nothing was asked of the cloud";

    restore.click("confirmation");
    QTest::keyClick(&restore.showWindow(), Qt::Key_End);
    for (int letter = 0; letter < 4; ++letter)
        QTest::keyClick(&restore.showWindow(), Qt::Key_Backspace);
    for (const char letter : std::string("org "))
        QTest::keyClick(&restore.showWindow(), letter);
    restore.wait({});
    ASSERT_EQ(restore.item("confirmation")->property("text").toString(), " " + address + " ");
    restore.click("restore");
    wait(restore, [&] { return restore.preferences().has(keys::cloudRestoreMessage); });
    EXPECT_EQ(restore.item("title")->property("text").toString(), "Data Restored Successfully!");
    restore.wait(Duration(2'000));
    EXPECT_EQ(openScreen(restore), screenName::home.toString());
    EXPECT_EQ(restore.preferences().get(keys::studentName(0)), "Restored");
}

} // namespace
} // namespace oskelund::test
