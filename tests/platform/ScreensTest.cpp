/*
 * Drives whole apps to check what ends with a screen and what outlives it, and how a start copes
 * with damaged files, settings or a folder in use. The tests of screens work in this process
 * through TestApp: they open screens by name, let time pass with its wait, and read the notice
 * that the screens hold. The tests of starting prepare a data folder before an app is built or
 * restarted, since that is when it is read. Where the exit code matters, they run the real program
 * as a process.
 */
#include "harness/Fakes.h"
#include "harness/TestApp.h"
#include "language/Translator.h"
#include "platform/FrontDoor.h"
#include "storage/Files.h"
#include "support/Error.h"
#include "testing/Folders.h"

#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

class ScreensTest : public testing::Test {
protected:
    ScreensTest()
    {
        // Added as "First" and opened below as "first": the fixture counts on names being found
        // whatever their case.
        for (const QStringView name : {u"First", u"Other"})
            app.screens().add(name, [this] { return std::make_unique<Screen>(app.services(), ""); });
        app.open(u"first");
    }

    TestApp app;
};

TEST_F(ScreensTest, TimersRunInOrderAndEndWithTheirScreen)
{
    QString ran;
    // Belongs to the screen now shown, so it is not used again once "Other" is opened.
    Timers& timers = app.screen<Screen>().timers();
    // Set out of order on purpose: 'b' is due at 50 ms and 'a' at 20 ms, while 'x' is cancelled
    // before time passes. The first wait ends at 1 s, with 'y' due at 2 s; its screen is left
    // before then, so 5 s more must not add it.
    timers.after(50ms, [&] { ran += 'b'; });
    timers.after(20ms, [&] { ran += 'a'; });
    timers.cancel(timers.after(30ms, [&] { ran += 'x'; }));
    timers.after(2s, [&] { ran += 'y'; });
    app.wait(1s);
    app.open(u"Other");
    app.wait(5s);
    EXPECT_EQ(ran, "ab");
}

TEST_F(ScreensTest, AFailureIsShownOnceAndOutlivesTheScreen)
{
    const ExpectedWarnings expected;
    // The same failure comes twice, yet a single Escape must leave no notice; a second one waiting
    // behind the first would show up in the last check.
    for (int i = 0; i < 2; ++i)
        app.screen<Screen>().timers().after(0ms, [] { throw Error("The disk is full."); });
    app.wait(1s);
    app.open(u"Other");
    EXPECT_TRUE(app.screens().notice().endsWith("The disk is full."));
    app.pressKey(Qt::Key_Escape);
    EXPECT_EQ(app.screens().notice(), "");
}

TEST_F(ScreensTest, AScreenThatLeadsOnAtOnceLeavesNoSoundBehind)
{
    // Starts music and moves on within the same call, so the music has to be stopped even though
    // its screen is left while still starting.
    struct Passing final : Screen {
        using Screen::Screen;
        void start() override
        {
            services().speaker.playMusic("tune");
            services().navigator.open(u"Other");
        }
    };
    app.screens().add(u"Passing", [this] { return std::make_unique<Passing>(app.services(), ""); });
    app.open(u"Passing");
    EXPECT_EQ(app.screens().currentName(), "Other");
    EXPECT_EQ(app.speaker.music, "");
}

TEST(Window, APageEndsBeforeItsModel)
{
    TestApp app;
    app.showWindow();
    app.startGame(2, 1);
    // A QPointer turns null when its object is destroyed, so it can be asked after the close
    // whether the page is gone.
    const QPointer stage = app.item("stage");
    ASSERT_TRUE(stage);
    app.screens().close();
    EXPECT_FALSE(stage);
}

// Random bytes, or a store cut to half its length: the app starts as new, on the choice of language, and then
// says in the language chosen that the progress could not be read and where the copy was kept, and once only.
class UnreadableStore : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(UnreadableStore, IsSaidOnTheScreenInTheLanguageChosen)
{
    const auto [damage, language] = GetParam();
    const QTemporaryDir folder;
    const QString store = folder.filePath("preferences.sqlite");
    {
        TestApp app(false, folder.path());
        // 400 values of 200 digits make 80,000 characters, so the store has real content for the
        // damage to hit. The block closes the app before the file is touched.
        for (int i = 0; i < 400; ++i)
            app.preferences().set(Key<QString>{"GameHistory" + QString::number(i)}, QString(200, '7'));
    }
    // SQLite folds its write-ahead log into the main file when the last connection closes. Were
    // the log still there, recent data would lie outside the file damaged below.
    ASSERT_FALSE(QFile::exists(store + "-wal")) << "the store is whole in its file";
    QByteArray bytes = readFile(store);
    // Whole 32-bit words are filled, so up to three bytes at the end could stay as they were. The
    // fixed seed gives the same damage on each run.
    if (damage == std::string_view("random"))
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    else
        bytes.truncate(bytes.size() / 2);
    writeFileAtomically(store, bytes);

    const ExpectedWarnings expected;
    TestApp app(false, folder.path());
    app.open(screenName::home);
    EXPECT_EQ(app.screens().currentName(), screenName::appLanguage);
    EXPECT_EQ(app.screens().notice(), "") << "not before the language is known";
    // The start before this one met the damage, but this one must still tell of it after the
    // choice.
    app.restart(); // as after an end before the choice
    app.open(screenName::home);
    Window& window = app.showWindow();
    app.click(language);
    app.wait({});
    const QImage picture = window.grabWindow();
    // Pictures are kept only on request, under names such as "unreadable-store-halved-AR.png".
    if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
        picture.save(QString("%1/unreadable-store-%2-%3.png")
                         .arg(qEnvironmentVariable("OSKELUND_SHOTS"), damage, language));
    ASSERT_TRUE(app.item("dismissNotice")) << "no notice shows";
    const QString notice = app.screens().notice();
    // Translated apart from the app, so the same check holds for each language. The path follows
    // the sentence, hence one check on the beginning and one on the end.
    const QString said = Translator(languageFromCode(QString(language)))
                             .translate("The saved settings and progress were damaged, so the app starts "
                                        "afresh. The damaged file was kept as:");
    EXPECT_TRUE(notice.startsWith(said)) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(store + ".damaged")) << notice.toStdString();
    EXPECT_EQ(readFile(store + ".damaged"), bytes) << "the copy is whole";
    app.click("dismissNotice");
    app.open(screenName::home);
    EXPECT_EQ(app.screens().notice(), "") << "said once";
    // Shows that the notice stays away after a new start too, not just while this app runs.
    app.restart();
    app.open(screenName::home);
    EXPECT_EQ(app.screens().notice(), "");
}

INSTANTIATE_TEST_SUITE_P(, UnreadableStore,
                         testing::Values(std::tuple("random", "RU"), std::tuple("halved", "EN"),
                                         std::tuple("halved", "AR")));

TEST(StartUp, ADamagedInstallationIdentifierIsReportedToTheUser)
{
    const ExpectedWarnings expected;
    const QTemporaryDir folder;
    writeFileAtomically(folder.filePath("PlayerHash.txt"), "nothing that this store writes");
    // Built to lend its clock, random source, speaker and device. Declared before the application
    // that is handed them, so it is destroyed after it.
    TestApp other;
    Application application({packageDir(), folder.path()},
                            {other.clock, other.random, other.speaker, other.device});
    const QString notice = application.screens().notice();
    EXPECT_TRUE(notice.contains("identifier was damaged")) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith("PlayerHash.txt.damaged")) << notice.toStdString();
}

TEST(StartUp, AnUnknownStoredLanguageShowsEnglishAndIsLoggedByItsCode)
{
    TestApp app;
    app.services().preferences.set(keys::appLanguage, "XX");
    const ExpectedWarnings warnings;
    app.restart();
    EXPECT_EQ(app.services().translator.language(), Language::EN);
    // Other warnings may come with a restart; only those about a language code are counted.
    const QStringList messages = warnings.messages().filter("language code");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("XX")) << qPrintable(messages.first());
}

TEST(StartUp, TheUsersSettingsFileOverridesTheInstallations)
{
    TestApp app;
    EXPECT_EQ(app.services().deployment.supportMail(), "");
    // Settings are taken up at the start, so the file has no effect until the restart.
    writeFileAtomically(app.dataDir() + "/oskelund.ini", "[support]\nmail=a@example.org,b@example.org\n");
    app.restart();
    EXPECT_EQ(app.services().deployment.supportMail(), "a@example.org,b@example.org");
}

TEST(StartUp, ThePlainReasonForNotStartingIsPrintedWithANonZeroExit)
{
    // Holds its data folder for the first case. No knock is answered while this thread waits for
    // the process, so that start fails with 1, where the test of a second start expects 0.
    const TestApp running;
    const QTemporaryDir elsewhere;
    const QString program = QCoreApplication::applicationDirPath() + "/oskelund";
    // A copy of the program alone, with no package beside it.
    const QString withoutPackage = elsewhere.filePath("oskelund");
    ASSERT_TRUE(QFile::copy(program, withoutPackage));

    // "/dev/null" is a device and not a folder, so nothing can be created beneath it, whatever
    // rights the test runs with.
    const struct {
        QString program;
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {program, {"--data-dir", running.dataDir()}, "already running"},
        {program, {"--data-dir", "/dev/null/data"}, "cannot write to its data folder"},
        {program, {"--data-dir", elsewhere.path(), "--screen", "Nowhere"}, "There is no screen"},
        {withoutPackage, {"--data-dir", elsewhere.path()}, "package is missing or damaged"},
        {program, {"--data-dir", ""}, "--data-dir needs a folder"},
    };
    const QTemporaryDir workingFolder;
    for (const auto& each : cases) {
        QProcess process;
        process.setWorkingDirectory(workingFolder.path());
        process.start(each.program, QStringList{"--console"} + each.arguments);
        ASSERT_TRUE(process.waitForFinished()) << each.reason;
        EXPECT_EQ(process.exitCode(), 1) << each.reason;
        EXPECT_TRUE(process.readAllStandardError().contains(each.reason)) << each.reason;
    }
    // A start that fails must not drop files where it was called from, least of all with an empty
    // folder name; hidden files count too.
    EXPECT_TRUE(QDir(workingFolder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(StartUp, ASecondStartCallsTheRunningWindowAndEnds)
{
    const QTemporaryDir folder;
    const QString program = QCoreApplication::applicationDirPath() + "/oskelund";
    QProcess first;
    first.start(program, {"--console", "--data-dir", folder.path()});
    ASSERT_TRUE(first.waitForStarted());
    // Until its window is up and listening.
    for (int tries = 0; tries < 100 && !FrontDoor::knock(folder.path()); ++tries)
        QThread::msleep(100);

    QProcess second;
    second.start(program, {"--console", "--data-dir", folder.path()});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

TEST(StartUp, ALockFileCutShortByACrashDoesNotBarTheNextStart)
{
    const QTemporaryDir folder;
    // The temporary QFile creates the file and closes it at the end of the statement, which leaves
    // a lock file of no length.
    ASSERT_TRUE(QFile(folder.filePath("oskelund.lock")).open(QIODevice::WriteOnly));
    EXPECT_NO_THROW(TestApp(false, folder.path()));
}

} // namespace
} // namespace oskelund::test
