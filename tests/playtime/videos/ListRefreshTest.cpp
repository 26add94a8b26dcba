#include "playtime/videos/ListRefresh.h"
#include "playtime/videos/VideoIds.h"

#include "SearchServer.h"
#include "platform/Deployment.h"
#include "storage/VideoList.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace oskelund {
namespace {

using testing::SearchPage;
using testing::SearchServer;

const QString apiKey = "AIzaSyD-secret-key-of-thirty-nine-chars";

QStringList logged;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

struct Refreshed {
    QStringList ids; // the list in use afterwards
    bool fetched = false;
    std::vector<VideoListOutcome> told;
    QStringList stored;
};

class VideoListRefreshTest : public ::testing::Test {
protected:
    Refreshed refresh(int timeout = 5000)
    {
        Refreshed result;
        QNetworkAccessManager network;
        VideoListRefresh refresh(network, {server.address(), apiKey, "UCchannel-of-24-letters"}, preferences,
                                 [&](const VideoListOutcome& outcome) { result.told.push_back(outcome); });
        refresh.setTimeout(timeout);
        QSignalSpy finished(&refresh, &VideoListRefresh::finished);
        logged.clear();
        const auto previous = qInstallMessageHandler(keepLog);
        refresh.start();
        EXPECT_TRUE(finished.wait(timeout * 3));
        qInstallMessageHandler(previous);
        if (!finished.isEmpty()) {
            result.ids = finished.first().at(0).toStringList();
            result.fetched = finished.first().at(1).toBool();
        }
        result.stored = loadVideoIds(preferences);
        return result;
    }

    SearchServer server;
    Preferences preferences;
};

// The key goes in the query, so the service is reached over https, or in the clear on this computer alone.
TEST(VideoSearchTest, TheServiceIsReachedOverHttpsOrOnThisComputer)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.org", true}, {"https://www.example.org/api/", true},
        {"http://127.0.0.1:8080", true},   {"http://localhost:8080/", true},
        {"http://www.example.org", false}, {"http://127.0.0.1.example.org/", false},
        {"ftp://www.example.org", false},  {"file:///tmp/search", false},
        {"https:///youtube", false},       {"javascript:alert(1)", false},
    };
    for (const auto& [address, usable] : cases) {
        Deployment deployment;
        deployment.values = {{"videos/address", address}, {"videos/key", apiKey}, {"videos/channel", "UCx"}};
        logged.clear();
        const auto previous = qInstallMessageHandler(keepLog);
        EXPECT_EQ(videoSearch(deployment).usable(), usable) << address;
        qInstallMessageHandler(previous);
        EXPECT_EQ(logged.join('\n').contains("videos/address"), !usable) << address;
    }
}

TEST_F(VideoListRefreshTest, AShortChannelIsUsedButNotStored)
{
    storeVideoIds(preferences, {"earlier0001", "earlier0002"});
    server.pages[""] = {.videos = 15};
    const Refreshed result = refresh();
    EXPECT_TRUE(result.fetched);
    EXPECT_EQ(result.ids.size(), 15);
    EXPECT_EQ(result.stored, QStringList({"earlier0001", "earlier0002"}));
    EXPECT_EQ(result.told, (std::vector<VideoListOutcome>{{VideoListOutcome::Loaded, 15}}));
    EXPECT_THAT(logged, ::testing::Contains("All videos have been loaded.  Videos Count = 15"));
}

TEST_F(VideoListRefreshTest, AsksForEachPageAndStoresOnceItHoldsMoreThanTwenty)
{
    // A token as the service writes them, whose encoded "/" and "=" look like places of the query's text.
    server.pages[""] = {.videos = 21, .next = "second page/CAEQAA=="};
    server.pages["second page/CAEQAA=="] = {.videos = 4, .firstVideo = 21};
    const Refreshed result = refresh();
    EXPECT_EQ(result.ids.size(), 25);
    EXPECT_EQ(result.stored, result.ids);
    EXPECT_EQ(preferences.get(Key<QString>{"VideoIDsList"}), result.ids.join(',') + ',');
    EXPECT_EQ(result.told, std::vector<VideoListOutcome>(
                               {{VideoListOutcome::Loading, 21}, {VideoListOutcome::Loaded, 25}}));
    ASSERT_EQ(server.requests.size(), 2);
    const QString tail = "channelId=UCchannel-of-24-letters&part=snippet&maxResults=50&key=" + apiKey;
    EXPECT_EQ(server.requests[0], "/youtube/v3/search?&" + tail);
    EXPECT_EQ(server.requests[1], "/youtube/v3/search?pageToken=second%20page%2FCAEQAA%3D%3D&" + tail);
    for (const QString& line : logged)
        EXPECT_THAT(line.toStdString(), ::testing::Not(::testing::HasSubstr(apiKey.toStdString())));
}

TEST_F(VideoListRefreshTest, SkipsPlaylistsAndMalformedIds)
{
    server.pages[""] = {.videos = 40, .playlists = 10};
    EXPECT_EQ(refresh().ids.size(), 40);

    // An id that could pass for an option, or that is not 11 characters long, never reaches the list.
    QByteArray body = SearchServer::body({.videos = 3});
    body.replace(testing::videoIdNumber(0).toUtf8(), "--exec=rm x");
    body.replace(testing::videoIdNumber(1).toUtf8(), "short");
    server.pages[""] = {.raw = body};
    EXPECT_EQ(refresh().ids, QStringList{testing::videoIdNumber(2)});
    for (const char* id : {"--exec=rm x", "short", "abc def ghi", "abcdefghijk\n", "abcdefghijkl"})
        EXPECT_FALSE(isVideoId(id)) << id;
    for (const char* id : {"dQw4w9WgXcQ", "a-b_c-d_e-f", "00000000000"})
        EXPECT_TRUE(isVideoId(id)) << id;
}

TEST_F(VideoListRefreshTest, StopsAtThreeHundredIds)
{
    for (int page = 0; page < 8; ++page)
        server.pages[page ? QString::number(page) : QString()] = {
            .videos = 50, .next = QString::number(page + 1), .firstVideo = page * 50};
    const Refreshed result = refresh();
    EXPECT_EQ(result.ids.size(), 300);
    EXPECT_EQ(server.requests.size(), 6);
    EXPECT_EQ(result.stored.size(), 300);

    server.requests.clear();
    for (int page = 0; page < 8; ++page)
        server.pages[page ? QString::number(page) : QString()].videos = 49;
    EXPECT_EQ(refresh().ids.size(), 343) << "the page that passes 300 is kept whole";

    // A page holds no more than it was asked for, whatever the service sends.
    server.requests.clear();
    server.pages[""] = {.videos = 2'000, .next = "1"};
    server.pages["1"] = {.videos = 2'000, .firstVideo = 10'000};
    const Refreshed flooded = refresh();
    EXPECT_EQ(flooded.ids.size(), 100);
    EXPECT_EQ(flooded.stored.size(), 100);
    EXPECT_EQ(flooded.ids.mid(48, 4),
              QStringList({testing::videoIdNumber(48), testing::videoIdNumber(49),
                           testing::videoIdNumber(10'000), testing::videoIdNumber(10'001)}));
}

TEST_F(VideoListRefreshTest, StopsAServiceThatWouldPageForever)
{
    // The same token again, a page that adds nothing, and tokens without end.
    server.pages[""] = {.videos = 30, .next = "again"};
    server.pages["again"] = {.videos = 30, .next = "again", .firstVideo = 30};
    EXPECT_EQ(refresh().ids.size(), 60);
    EXPECT_EQ(server.requests.size(), 2);

    server.requests.clear();
    server.pages[""] = {.videos = 30, .next = "empty"};
    server.pages["empty"] = {.videos = 0, .next = "more"};
    server.pages["more"] = {.videos = 30, .firstVideo = 30};
    EXPECT_EQ(refresh().ids.size(), 30);
    EXPECT_EQ(server.requests.size(), 2);

    server.requests.clear();
    for (int page = 0; page < 40; ++page)
        server.pages[page ? QString::number(page) : QString()] = {
            .videos = 1, .next = QString::number(page + 1), .firstVideo = page};
    const Refreshed endless = refresh();
    EXPECT_EQ(server.requests.size(), VideoListRefresh::mostPages);
    EXPECT_EQ(endless.ids.size(), 20);
    EXPECT_TRUE(endless.fetched);
}

TEST_F(VideoListRefreshTest, AFailedPageLeavesTheLastStoredListInUse)
{
    storeVideoIds(preferences, {"earlier0001", "earlier0002"});
    server.pages[""] = {.videos = 21, .next = "broken"};
    server.pages["broken"] = {.fails = true};
    Refreshed result = refresh();
    EXPECT_FALSE(result.fetched);
    EXPECT_EQ(result.ids.size(), 21) << "the first page passed twenty ids and was stored";
    EXPECT_EQ(result.stored, result.ids);
    EXPECT_EQ(result.told.back(), (VideoListOutcome{VideoListOutcome::Failed, 21}));

    storeVideoIds(preferences, {"earlier0001", "earlier0002"});
    server.pages[""] = {.videos = 15, .next = "broken"};
    result = refresh();
    EXPECT_EQ(result.ids, QStringList({"earlier0001", "earlier0002"}));

    server.pages[""] = {.fails = true};
    result = refresh();
    EXPECT_FALSE(result.fetched);
    EXPECT_EQ(result.ids, QStringList({"earlier0001", "earlier0002"}));
}

TEST_F(VideoListRefreshTest, AStalledPageEndsWithItsTimeOut)
{
    storeVideoIds(preferences, {"earlier0001"});
    server.pages[""] = {.stalls = true};
    const Refreshed result = refresh(300);
    EXPECT_FALSE(result.fetched);
    EXPECT_EQ(result.ids, QStringList{"earlier0001"});
}

TEST_F(VideoListRefreshTest, AnAnswerThatIsNoSearchPageIsAFailure)
{
    storeVideoIds(preferences, {"earlier0001"});
    for (const QByteArray raw : {"[1, 2]", "{\"items\": 3}", "<html>busy</html>"}) {
        server.pages[""] = {.raw = raw};
        const Refreshed result = refresh();
        EXPECT_FALSE(result.fetched) << raw.constData();
        EXPECT_EQ(result.ids, QStringList{"earlier0001"});
    }
}

// A page is some tens of KB: one of more than a MB, whether its length is given or it never ends, is stopped.
TEST_F(VideoListRefreshTest, AnAnswerFarLongerThanAPageIsStoppedThere)
{
    storeVideoIds(preferences, {"earlier0001"});
    const auto padded = [](qsizetype size) {
        QByteArray body = SearchServer::body({.videos = 25});
        const QByteArray tail = ", \"etag\": \"";
        body.insert(body.lastIndexOf('}'),
                    tail + QByteArray(size - body.size() - tail.size() - 1, 'e') + '"');
        return body;
    };
    const std::pair<SearchPage, bool> cases[] = {
        {{.raw = padded(2 << 20)}, false},
        {{.floods = true}, false},
        {{.raw = padded(900 << 10)}, true},
    };
    for (const auto& [page, taken] : cases) {
        server.pages[""] = page;
        const Refreshed result = refresh();
        EXPECT_EQ(result.fetched, taken) << page.raw.size();
        EXPECT_EQ(result.ids.size(), taken ? 25 : 1) << page.raw.size();
        EXPECT_EQ(logged.join('\n').contains("said more than"), !taken) << page.raw.size();
    }
}

} // namespace
} // namespace oskelund

namespace oskelund {
extern const char* const resolvingOwner;
int resolveForEver();
} // namespace oskelund

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(oskelund::resolvingOwner))
        return oskelund::resolveForEver();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
