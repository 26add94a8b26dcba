/*
 * Walks through the colouring book as a user would, from the albums to the pages to the drawing
 * and back, with clicks on named items in a real window. Each test starts on the albums with the
 * start of the play time already noted, which the recorded duration is measured from. Screens
 * opened from within the book arrive behind a loading indicator that swallows taps, so most steps
 * go through go(), which waits for it to fade. The results are read from the screens, from the
 * preferences and from the files in the app's data folder.
 */
#include "harness/Setup.h"
#include "platform/Handover.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/Record.h"
#include "playtime/colouring/Choosers.h"
#include "playtime/colouring/DrawingScreen.h"
#include "progress/Keys.h"
#include "support/Dates.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// Opens the albums for each test. The start of the play time is marked before the screen opens, as
// it is when a user comes from the menu, and the window is found through whichever form of the
// back button is showing.
class ColouringJourney : public testing::Test {
protected:
    ColouringJourney()
    {
        skipFirstStart(app);
        app.showWindow();
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(screenName::colouringAlbums);
        app.wait(0ms);
    }

    // Each of the book's screens has a back button, which waits for a second tap as "backConfirm".
    QQuickWindow& window()
    {
        const QQuickItem* back = app.item("back");
        return *(back ? back : app.item("backConfirm"))->window();
    }

    QPoint onPage(QPointF share)
    {
        // A share runs from 0 to 1 across the drawing surface, so the same taps fit whatever size
        // the surface has. The drawing must be open, or there is no surface to map from.
        const QQuickItem* surface = app.item("surface");
        return surface->mapToScene({share.x() * surface->width(), share.y() * surface->height()}).toPoint();
    }

    void shoot(const QString& name)
    {
        // The wait happens with or without pictures, so a run that takes them follows the same
        // clock as one that does not. OSKELUND_SHOTS names the folder, which must exist, since
        // saving an image does not create it.
        app.wait(50ms);
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            window().grabWindow().save(qEnvironmentVariable("OSKELUND_SHOTS") + '/' + name + ".png");
    }

    // A tap that opens another of the book's screens, and the fade of its loading indicator.
    void go(const QString& name)
    {
        app.click(name);
        app.wait(ColouringScreen::indicatorFade);
    }

    void tapPage(QPointF share)
    {
        // The image is not used: grabbing renders the window, which brings the layout up to date
        // before onPage() works out where to click.
        window().grabWindow();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, onPage(share));
        app.wait(0ms);
    }

    TestApp app;
};

TEST_F(ColouringJourney, ColoursAPageOfEachAlbumAndKeepsIt)
{
    // Each turn has to end on the albums again, because the next one begins with a tap on an
    // album.
    for (int album = 0; album < 3; ++album) {
        go("album" + QString::number(album));
        ASSERT_EQ(app.screens().currentName(), "Pages");
        EXPECT_GE(app.screen<PagesScreen>().icons().size(), 12);
        shoot(QString("pages-%1").arg(album));
        go("page1");
        auto& drawing = app.screen<DrawingScreen>();

        // Taps fill shapes in several colours; a stroke brushes in one.
        const QList<QPointF> taps = {{0.5, 0.5}, {0.3, 0.6}, {0.65, 0.4}, {0.45, 0.75}, {0.05, 0.05}};
        for (int i = 0; i < taps.size(); ++i) {
            // Steps of three, shifted by the album, give each album other colours: 0, 3, 6, 9, 12
            // for the first. The third album would reach 14 and wraps to 0.
            app.click("colour" + QString::number((i * 3 + album) % 14));
            tapPage(taps[i]);
        }
        QTest::mousePress(&window(), Qt::LeftButton, {}, onPage({0.4, 0.45}));
        // Ten small moves lead from (0.4, 0.45) to (0.5, 0.5), which is also where the button is
        // released.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window(), onPage({0.4 + step * 0.01, 0.45 + step * 0.005}));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, onPage({0.5, 0.5}));
        app.wait(0ms);
        EXPECT_TRUE(drawing.canUndo());
        shoot(QString("drawing-%1").arg(album));

        // Read by a second store on the same folder while the drawing is still open, so the work
        // must already be on disk before Back is tapped. Item names count from 0 and files from 1,
        // hence page1 and "-02".
        const QImage saved =
            ColouringStore(app.dataDir() + "/colouring")
                .colouring(QString("%1-02").arg(QStringList{"Animals", "Babies", "Transport"}[album]));
        ASSERT_FALSE(saved.isNull());
        int coloured = 0;
        // Samples every fourth pixel both ways, one in 16, so more than 500 hits stand for about
        // 8000 coloured pixels.
        for (int y = 0; y < saved.height(); y += 4)
            for (int x = 0; x < saved.width(); x += 4)
                coloured += qAlpha(saved.pixel(x, y)) > 0;
        EXPECT_GT(coloured, 500) << "the taps and the stroke are saved";

        // Back asks again first, then goes to the pages, whose icon is now the user's.
        app.click("back");
        EXPECT_EQ(app.screens().currentName(), "Drawing");
        go("backConfirm");
        ASSERT_EQ(app.screens().currentName(), "Pages");
        // A path inside the data folder means that the icon is the one the store saved, not the
        // one that comes with the book.
        EXPECT_TRUE(app.screen<PagesScreen>().icons()[1].contains(app.dataDir()));
        // The pages have nothing to confirm: one tap on Back is enough, unlike in the drawing.
        go("back");
        ASSERT_EQ(app.screens().currentName(), "Albums");
    }
    shoot("albums");
}

// A tap that misses the armed Back button calls it off and paints nothing.
TEST_F(ColouringJourney, ATapBesideTheArmedBackButtonOnlyCallsItOff)
{
    go("album0");
    go("page1");
    app.click("back");
    ASSERT_TRUE(app.item("backConfirm"));
    tapPage({0.1, 0.05});
    EXPECT_FALSE(app.screen<DrawingScreen>().canUndo()) << "the tap painted";
    EXPECT_FALSE(app.item("backConfirm"));
    EXPECT_TRUE(app.item("back"));
    // Only the tap that called Back off is swallowed; the next one paints as usual.
    tapPage({0.5, 0.5});
    EXPECT_TRUE(app.screen<DrawingScreen>().canUndo());
    EXPECT_EQ(app.screens().currentName(), "Drawing");
}

// The albums have a title, and the pictures show whole: none is cut at the edge of the view.
TEST_F(ColouringJourney, TheAlbumsAreTitledAndThePicturesShowWhole)
{
    EXPECT_EQ(app.item("title")->property("text"), "Art Playground");
    go("album0");
    // Renders once so that the icons have their places before they are measured.
    window().grabWindow();
    const QQuickItem* grid = app.item("grid");
    const QRectF shown = grid->mapRectToScene(grid->boundingRect());
    int whole = 0;
    // Goes on until there is no item with the next number, so the pages must be numbered without a
    // gap.
    for (int page = 0; const QQuickItem* icon = app.item("page" + QString::number(page)); ++page) {
        const QRectF place = icon->mapRectToScene(icon->boundingRect());
        const QRectF seen = place.intersected(shown);
        // An icon scrolled wholly out of view is not cut, so it is passed over. The one pixel of
        // tolerance allows for rounding.
        if (seen.width() < 1 || seen.height() < 1)
            continue;
        EXPECT_GE(seen.width(), place.width() - 1) << "picture " << page << " is cut";
        ++whole;
    }
    // Without this the test would also pass if no icon were in view at all.
    EXPECT_GE(whole, 6);
}

TEST_F(ColouringJourney, TheBooksScreensOpenBehindTheLoadingIndicator)
{
    EXPECT_FALSE(app.screen<AlbumsScreen>().arriving()) << "not when opened from the menu";
    // A plain click and not go(), which would wait until the indicator under test had faded.
    app.click("album1");
    ASSERT_EQ(app.screens().currentName(), "Pages");
    EXPECT_TRUE(app.screen<PagesScreen>().arriving());
    shoot("loading-indicator");
    app.click("page1");
    EXPECT_EQ(app.screens().currentName(), "Pages") << "the indicator takes the tap";
    app.wait(ColouringScreen::indicatorFade);
    EXPECT_FALSE(app.screen<PagesScreen>().arriving());
    app.click("page1");
    EXPECT_EQ(app.screens().currentName(), "Drawing");
    EXPECT_TRUE(app.screen<DrawingScreen>().arriving());
}

// The clock moves on seven minutes from the marked start, and the duration is kept as text in
// whole minutes.
TEST_F(ColouringJourney, LeavingFromTheAlbumsRecordsThePlayTime)
{
    app.clock.set(app.clock.now().addSecs(7 * 60));
    app.click("back");
    EXPECT_EQ(app.screens().currentName(), "SelectPlayTime");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeName), "Drawing");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeExit), "m");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeDuration), "7");
    EXPECT_TRUE(app.preferences().get(keys::playTimeToSync));
    EXPECT_EQ(app.preferences().get(keys::todayPlayTimeCompleted), 0) << "the colouring book never counts";
}

TEST_F(ColouringJourney, ALaterDaySendsTheUserHome)
{
    go("album0");
    go("page0");
    // Back the same day, however late: it stays.
    app.clock.set(app.clock.now().addSecs(5 * 3600));
    // Stands for the app coming to the front again, which is when a screen looks at the day.
    app.screens().current()->focusChanged(true);
    EXPECT_EQ(app.screens().currentName(), "Drawing");

    // The session moves a day back and the clock a day on, so the two dates differ whatever the
    // hour.
    app.preferences().set(keys::sessionDate, shortDateString(app.clock.now().date().addDays(-1)));
    app.clock.set(app.clock.now().addDays(1));
    app.screens().current()->focusChanged(true);
    app.wait(0ms);
    EXPECT_EQ(app.screens().currentName(), "KIVO_Home");
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeExit), "a");
    // The clock has moved on 5 + 24 = 29 hours, or 1740 minutes, since the start, yet the record
    // must hold 999.
    EXPECT_EQ(app.preferences().get(keys::lastPlayTimeDuration), "999");
}

// The albums go home on a later day just as the drawing does, but leave the exit unset and nothing
// to sync.
TEST_F(ColouringJourney, ALaterDayClosesTheAlbumsWithoutARecord)
{
    app.preferences().set(keys::sessionDate, shortDateString(app.clock.now().date().addDays(-1)));
    app.clock.set(app.clock.now().addDays(1));
    app.screens().current()->focusChanged(true);
    app.wait(0ms);
    EXPECT_EQ(app.screens().currentName(), "KIVO_Home");
    EXPECT_FALSE(app.preferences().has(keys::lastPlayTimeExit));
    EXPECT_FALSE(app.preferences().get(keys::playTimeToSync));
}

TEST_F(ColouringJourney, TwoExportsInOneSecondMakeTwoFiles)
{
    go("album2");
    go("page0");
    auto& drawing = app.screen<DrawingScreen>();
    const QString folder = app.dataDir() + "/Pictures/ColoringBook";
    // Keeps the exports inside the test's own data folder, and has to be set before the first one.
    drawing.setExportFolder(folder);
    tapPage({0.5, 0.5});
    app.click("export");
    // No wait comes between the clicks, so both exports fall in the same second and ask for the
    // same name; the second must get the number.
    app.click("export");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(drawing.message().endsWith("_2.png"));
    shoot("exported");
}

} // namespace
} // namespace oskelund::test
