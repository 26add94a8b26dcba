/*
 * Checks the refresh of the video list from the parent corner, against a local server that stands
 * in for the search service. openWith deploys the settings and opens the screen, refresh starts
 * the requests, and finish waits for them to end. The outcome is then read in three places: the
 * stored list, the list handed over for this run, and the message shown.
 */
#include "harness/Setup.h"
#include "parents/ParentCorner.h"
#include "platform/Handover.h"
#include "playtime/VideoScreen.h"
#include "playtime/videos/SearchServer.h"
#include "storage/VideoList.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class VideoRefreshTest : public ::testing::Test {
protected:
    // The settings are deployed before the screen opens, and a test may call this again to switch
    // to other settings.
    void openWith(const QByteArray& ini)
    {
        skipFirstStart(app);
        deploy(app, ini);
        app.open(screenName::parentCorner);
    }

    QByteArray service() const
    {
        return "[videos]\naddress=" + server.address().toString().toUtf8() +
               "\nkey=AIzaSy-key\nchannel=UC-channel\n";
    }

    ParentCorner& corner() { return app.screen<ParentCorner>(); }
    VideoRefresh& videos() { return *corner().playTime()->videos(); }

    void finish()
    {
        QElapsedTimer clock;
        clock.start();
        // qWait keeps the event loop running so that replies can arrive; a plain sleep would hold
        // them up. After ten seconds the wait gives up and the check below fails.
        while (videos().running() && clock.elapsed() < 10'000)
            QTest::qWait(10);
        EXPECT_FALSE(videos().running());
    }

    // Declared before the app, so it is destroyed after it and outlives any request the app still
    // has open.
    testing::SearchServer server;
    TestApp app;
};

TEST_F(VideoRefreshTest, IsOfferedOnlyWithTheServiceAndOnline)
{
    openWith("");
    EXPECT_FALSE(videos().shown());
    videos().refresh();
    EXPECT_TRUE(server.requests.isEmpty());

    openWith(service());
    EXPECT_TRUE(videos().shown());
    // The same open screen has to notice the lost connection, without being opened again.
    app.device.online = false;
    EXPECT_FALSE(videos().shown());
}

TEST_F(VideoRefreshTest, RefreshesTheStoredListAndSaysHowItWent)
{
    openWith(service());
    // Pages are keyed by their token, and the first request has none. Its reply points to "two",
    // so the count is 21 + 4 = 25.
    server.pages[""] = {.videos = 21, .next = "two"};
    server.pages["two"] = {.videos = 4, .firstVideo = 21};
    videos().refresh();
    finish();
    EXPECT_EQ(loadVideoIds(app.preferences()).size(), 25);
    EXPECT_EQ(corner().message()->text(), "All videos have been loaded!  Videos Count = 25");
}

// Twenty or fewer are not stored, but the play time uses them until the app starts again.
TEST_F(VideoRefreshTest, AShortListIsUsedUntilTheNextStart)
{
    openWith(service());
    // An earlier list makes the difference visible: the store must still hold this id while the 15
    // new ones are in use.
    storeVideoIds(app.preferences(), {"earlier0001"});
    server.pages[""] = {.videos = 15};
    videos().refresh();
    finish();
    EXPECT_EQ(loadVideoIds(app.preferences()), QStringList{"earlier0001"});
    ASSERT_TRUE(app.services().handover.videoIds);
    EXPECT_EQ(app.services().handover.videoIds->size(), 15);
    EXPECT_EQ(videosInUse(app.services()).size(), 15);

    app.restart();
    EXPECT_EQ(videosInUse(app.services()), QStringList{"earlier0001"});
}

TEST_F(VideoRefreshTest, OfflineLeavesTheListAlone)
{
    openWith(service());
    storeVideoIds(app.preferences(), {"earlier0001"});
    app.device.online = false;
    videos().refresh();
    // There is no wait here, because offline the refresh sends nothing and its message is there
    // when the call returns.
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(loadVideoIds(app.preferences()), QStringList{"earlier0001"});
    EXPECT_EQ(corner().message()->text(),
              "Your device is not connected to the internet. Please connect to the internet!");
}

} // namespace
} // namespace oskelund::test
