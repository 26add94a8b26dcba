// The parents' area's upload and restore buttons and the restore screen in the real app, against the
// loopback cloud, in four scripts. With OSKELUND_SHOTS naming a folder, it leaves a picture of each report
// there.

#include "cloud/BackupContent.h"
#include "cloud/Backups.h"
#include "cloud/Peers.h"
#include "harness/Fakes.h"
#include "harness/Setup.h"
#include "harness/TestApp.h"
#include "parents/ParentCorner.h"
#include "restore/RestoreDataFromEmail.h"

#include <QDir>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// Gives each test a fresh app in one language, the parameter, while one loopback cloud serves the
// whole suite. Records stay in that cloud from test to test, so a test first stores or replaces
// whatever it expects to find under address().
class BackupScreens : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { peers = new CloudPeers; }
    // The pointer is emptied along with the delete, so it never points at peers that are gone.
    static void TearDownTestSuite() { delete std::exchange(peers, nullptr); }

    void SetUp() override
    {
        // The mode stays set between tests, and one of them leaves it at "500", which would fail
        // the requests of the next.
        peers->setMode("pass");
        deploy(app, peers->ini());
        app.preferences().set(keys::appLanguage, GetParam());
        // Counts the registration info as sent, so that a tap on upload goes on to the backup
        // instead of stopping at that step.
        app.preferences().set(keys::synchedDeviceInfo, true);
        skipFirstStart(app);
        app.restart();
        addBlankScreens(app, {screenName::parentTour});
        window = &app.showWindow();
    }

    QString address() const { return QStringLiteral("screens.%1@example.org").arg(GetParam()); }

    void openButtons()
    {
        app.open(screenName::home);
        app.open(screenName::parentCorner);
        app.click("closeTips");
        app.click("tab1");
        app.screen<ParentCorner>().switchSettings();
        app.wait({});
        // Drawing a frame makes the view lay out its lines, so that the heights read below are
        // settled.
        window->grabWindow();
        QQuickItem* upload = app.item("upload");
        // Failing here ends only this helper; the calling test goes on.
        ASSERT_TRUE(upload);
        // Scrolls every flickable around the button to its end: content 900 high in a view of 600
        // goes to contentY 300.
        for (QQuickItem* item = upload; item; item = item->parentItem()) {
            if (item->inherits("QQuickFlickable"))
                item->setProperty("contentY", item->property("contentHeight").toReal() - item->height());
        }
    }

    QString message() { return app.screen<ParentCorner>().message()->property("text").toString(); }

    // The backup of an installation that holds nothing but `values`, stored under this test's address.
    void storeBackup(const std::map<QString, QString>& values)
    {
        // Starts from the backup of empty preferences, because a record without the keys that
        // every backup holds is refused for that alone.
        BackupProperties record = backupProperties(Preferences());
        for (const auto& [name, value] : values)
            record[name] = value;
        bool saved = false;
        // An error leaves `saved` false, so the wait runs out and the assertion fails.
        app.cloud().createUser(address(), "V1", record, [&](const CloudError& error) { saved = !error; });
        ASSERT_TRUE(waitUntil([&] { return saved; }));
    }

    // The report lies over none of the buttons of the lines, which the view was scrolled to the end of.
    void expectNoButtonHidden()
    {
        const QQuickItem* bar = app.item("message");
        ASSERT_TRUE(bar);
        // Scene coordinates, since the report and the buttons have different parents.
        const QRectF report = bar->mapRectToScene(bar->boundingRect());
        for (const char* button : {"upload", "restore", "list0", "switchSettings", "newSession"}) {
            const QQuickItem* item = app.item(button);
            // A button that is not on the screen now cannot be covered.
            if (!item)
                continue;
            const QRectF place = item->mapRectToScene(item->boundingRect());
            const QRectF view = window->contentItem()->boundingRect();
            // An overlap outside the window is let pass: a button that is scrolled out of view is
            // not hidden by the report.
            EXPECT_FALSE(report.intersects(place) && view.intersects(place)) << button;
        }
    }

    // Lets the cloud answer, in real time, and then the screen's clock run on.
    void answer(const std::function<bool()>& done, Duration after = Duration(2'500))
    {
        EXPECT_TRUE(waitUntil(done));
        // The app's clock moves only when told to. The default of 2.5 seconds takes it past the
        // restore watch's first read, 2 seconds after the tap.
        app.wait(after);
    }

    void look(const QString& name)
    {
        app.wait({});
        // Grabbed even when no picture is kept, so that every run draws the screen.
        const QImage picture = window->grabWindow();
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            picture.save(qEnvironmentVariable("OSKELUND_SHOTS") + "/backup-" + GetParam() + '-' + name +
                         ".png");
    }

    static inline CloudPeers* peers = nullptr;
    TestApp app;
    QQuickWindow* window = nullptr;
};

TEST_P(BackupScreens, TheButtonsUploadTheBackupAskBeforeReplacingOneAndRestoreIt)
{
    const Translator& translator = app.services().translator;
    openButtons();
    app.click("upload");
    EXPECT_EQ(message(),
              translator.translate("The backup was not uploaded, because no email is registered on "
                                   "this device."));
    look("no-email");

    // Another installation left a backup under this address.
    bool saved = false;
    // This app neither wrote nor restored this record, which is what makes the upload below ask
    // first.
    app.cloud().createUser(address(), "V1", {{"StudentName0", "Elsewhere"}},
                           [&](const CloudError& error) { saved = !error; });
    ASSERT_TRUE(waitUntil([&] { return saved; }));
    app.preferences().set(keys::registrationEmail, address());
    app.preferences().set(keys::studentName(0), "Here");
    app.click("upload");
    EXPECT_EQ(message(), translator.translate("I am uploading data into the cloud..."));
    // No time has to pass for the question, so the clock stays where it is.
    answer([&] { return app.item("question") != nullptr; }, {});
    look("question");
    // While the question is open the other installation's record must still be there.
    EXPECT_EQ(peers->user(address()).value("properties").toObject().value("StudentName0"), "Elsewhere");
    app.click("replace");
    answer([&] { return !app.statistics().syncBusy(); }, {});
    EXPECT_EQ(message(), translator.translate("I have uploaded account information. All data have been "
                                              "uploaded. Thank you!"));
    EXPECT_EQ(peers->user(address()).value("properties").toObject().value("StudentName0"), "Here");
    look("uploaded");
    expectNoButtonHidden();

    // A name that differs from the backup's shows that the restore wrote it; "Here" would pass
    // without one.
    app.preferences().set(keys::studentName(0), "Changed since");
    app.click("restore");
    EXPECT_EQ(message(), translator.translate("I am connecting to the cloud...") + ' ' +
                             translator.translate("Please be patient. This process can take a few minutes."));
    look("connecting");
    // Waits for the restored name, not for the message, because the parents' area takes the
    // message away once it has read it.
    answer([&] { return app.preferences().get(keys::studentName(0)) == "Here"; });
    EXPECT_EQ(message(), translator.translate("Restored Successfully!"));
    EXPECT_FALSE(app.preferences().has(keys::cloudRestoreMessage));
    look("restored");
}

TEST_P(BackupScreens, TheRestoreScreenChecksTheAddressAndRestoresOrSaysWhy)
{
    // A sound name beside a damaged level: the name must not be restored either, as a backup is
    // taken whole or not at all.
    storeBackup({{"StudentName0", "Restored"}, {"LevelInGame3016", "x"}});
    app.open(screenName::restoreFromEmail);
    auto& screen = app.screen<RestoreDataFromEmail>();
    look("screen");
    screen.email = address();
    screen.confirmation = "other@example.org";
    screen.emailFinished();
    screen.confirmationFinished();
    EXPECT_EQ(screen.emailMark(), RestoreDataFromEmail::Correct);
    EXPECT_EQ(screen.confirmationMark(), RestoreDataFromEmail::Incorrect);
    look("marks");

    app.device.online = false;
    screen.restoreData();
    EXPECT_TRUE(screen.warning());
    EXPECT_EQ(screen.title(),
              app.services().translator.translate("Your device is not connected to internet"));
    look("offline");
    // Runs the clock past the first read of a watch that must not have started.
    app.wait(Duration(3'000));
    EXPECT_FALSE(app.preferences().has(keys::cloudRestoreMessage)) << "nothing was asked of the cloud";
    app.device.online = true;
    screen.restoreData();
    EXPECT_EQ(screen.title(), app.services().translator.translate("Type in the same email in both field"));
    EXPECT_FALSE(screen.waiting()) << "a confirmation that differs asks nothing of the cloud";

    screen.confirmation = address();
    screen.restoreData();
    answer([&] { return app.preferences().has(keys::cloudRestoreMessage); });
    EXPECT_TRUE(screen.warning());
    EXPECT_EQ(screen.subtitle(), "LevelInGame3016");
    EXPECT_FALSE(app.preferences().has(keys::studentName(0)));
    look("damaged");

    // Replaces the damaged record under the same address, so the same screen can succeed on the
    // next try.
    storeBackup({{"StudentName0", "Restored"}, {"LevelInGame3016", "7"}});
    screen.restoreData();
    // 2.1 seconds reach the first read at 2 but not yet the return to home, which the wait of 2
    // more seconds below brings.
    answer([&] { return app.preferences().has(keys::cloudRestoreMessage); }, Duration(2'100));
    EXPECT_EQ(screen.title(), app.services().translator.translate("Data Restored Successfully!"));
    look("restored");
    EXPECT_EQ(app.item("next")->property("text"), app.services().translator.translate("Next"))
        << "once restored, no one is told they have no data";
    app.wait(Duration(2'000));
    EXPECT_EQ(openScreen(app), screenName::home.toString());
    EXPECT_EQ(app.preferences().get(keys::studentName(0)), "Restored");
    EXPECT_EQ(app.preferences().get(keys::registrationEmail), address());
    EXPECT_EQ(app.preferences().get(keys::registrationDate), shortDateString(app.clock.today()));
}

// Each request gives up after a while; the screens then say at once that the cloud was not reached.
TEST_P(BackupScreens, BothRestoreScreensSayAtOnceThatTheRequestFailed)
{
    const Translator& translator = app.services().translator;
    peers->setMode("500");
    app.open(screenName::restoreFromEmail);
    auto& screen = app.screen<RestoreDataFromEmail>();
    screen.email = address();
    screen.restoreData();
    EXPECT_EQ(screen.title(), translator.translate("I am connecting to the cloud..."));
    // The watch's first read, two seconds after the tap, finds the failure.
    answer([&] { return app.preferences().has(keys::cloudRestoreMessage); }, RestoreWatch::firstRead);
    EXPECT_EQ(screen.title(), translator.translate("I was not able to reach the cloud."));
    EXPECT_EQ(screen.subtitle(), translator.translate("The server can be down."));
    EXPECT_TRUE(screen.warning());
    EXPECT_TRUE(app.item("restore")->isEnabled()) << "the user may try again";
    look("failed");

    // This button asks for no address, so one has to be registered first.
    app.preferences().set(keys::registrationEmail, address());
    openButtons();
    app.click("restore");
    answer([&] { return app.preferences().has(keys::cloudRestoreMessage); }, RestoreWatch::firstRead);
    EXPECT_EQ(message(), translator.translate("I was not able to reach the cloud.") + ' ' +
                             translator.translate("The server can be down.") + ' ' +
                             translator.translate("Please wait an hour and try again."));
    // Taken away once shown, so that a later visit does not report it again.
    EXPECT_FALSE(app.preferences().has(keys::cloudRestoreMessage));
}

// Puzzles that reached the cloud but cannot leave the device's file, for want of room or, here, because a
// folder stands where the file is written anew: the report says that they stay and are not uploaded again.
TEST_P(BackupScreens, AnUploadThatCannotLeaveTheFileSaysTheLinesStay)
{
    const Translator& translator = app.services().translator;
    const StatisticsFile& file = app.statistics().file();
    // Two lines that differ in their last field, which is where the 2 in the report comes from.
    StatisticsFile(file.path())
        .append(QStringList{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,1", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,2"});
    ASSERT_TRUE(QDir().mkdir(file.path() + ".new"));
    openButtons();
    {
        const ExpectedWarnings kept;
        app.click("upload");
        answer([&] { return !app.statistics().syncBusy(); }, {});
    }
    EXPECT_EQ(message(),
              translator.translate("I have uploaded %n puzzle.", "I have uploaded %n puzzles.", 2) + ' ' +
                  translator.translate("Please tap the 'Upload Data and Evaluations' button again to "
                                       "upload other data.") +
                  ' ' +
                  translator.translate("The uploaded puzzles stay on this device, and are not uploaded "
                                       "again, until this file can be written:") +
                  ' ' + QDir::toNativeSeparators(file.path()));
    look("kept");
    expectNoButtonHidden();
    EXPECT_EQ(file.count(), 0) << "the lines that arrived are not counted as waiting";
}

// An installation without a cloud shows neither button nor the restore screen.
TEST(BackupScreensWithoutCloud, AreNotThere)
{
    // Nothing is deployed, so the app has no cloud settings.
    TestApp app;
    skipFirstStart(app);
    app.restart();
    addBlankScreens(app, {screenName::parentTour});
    app.showWindow();
    app.open(screenName::home);
    app.open(screenName::parentCorner);
    app.click("closeTips");
    app.click("tab1");
    app.screen<ParentCorner>().switchSettings();
    app.wait({});
    app.showWindow().grabWindow();
    // Proves that the lines of the settings are there at all; without it the two checks below
    // would also pass on an empty tab.
    EXPECT_TRUE(app.item("list0"));
    EXPECT_FALSE(app.item("upload"));
    EXPECT_FALSE(app.item("restore"));
    EXPECT_FALSE(app.services().navigator.has(screenName::restoreFromEmail));
}

// Each code becomes the app's language and part of the address and of the picture names.
INSTANTIATE_TEST_SUITE_P(Scripts, BackupScreens, testing::Values("EN", "DE", "RU", "CN"));

} // namespace
} // namespace oskelund::test
