// The app colours a page in a child process, which is killed at a random moment. Started again on the same
// data, the page must show every stroke that had finished.

#include "harness/Setup.h"
#include "playtime/Record.h"
#include "playtime/colouring/Choosers.h"
#include "playtime/colouring/DrawingScreen.h"
#include "playtime/colouring/Palette.h"
#include "testing/Folders.h"

#include <QProcess>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

constexpr char victimFolder[] = "OSKELUND_COLOURING_VICTIM";
constexpr int strokes = 40;

// Places of the page, as fractions of it, each well inside a shape of its own. The strokes go round them, in
// colours that change each time round.
std::vector<QPointF> placesOf(const QImage& regions)
{
    std::vector<QPointF> places;
    QSet<QRgb> seen;
    const auto inside = [&](int x, int y) {
        const QRgb here = regions.pixel(x, y);
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                if (regions.pixel(x + dx, y + dy) != here)
                    return false;
        return (here & 0xffffff) != 0 && !seen.contains(here);
    };
    for (int y = 10; y < regions.height() - 10; y += 7)
        for (int x = 10; x < regions.width() - 10; x += 7)
            if (inside(x, y)) {
                seen.insert(regions.pixel(x, y));
                places.emplace_back(double(x) / regions.width(), double(y) / regions.height());
            }
    return places;
}

QImage regionsOfFirstPage()
{
    return QImage(packageDir() + "/colouring/Animals/01.regions.png").convertToFormat(QImage::Format_RGB32);
}

void colourUntilKilled()
{
    TestApp app(false, qEnvironmentVariable(victimFolder));
    skipFirstStart(app);
    app.showWindow();
    app.open(screenName::colouringAlbums);
    app.click("album0");
    app.wait(ColouringScreen::indicatorFade);
    app.click("page0");
    app.wait(ColouringScreen::indicatorFade);
    QQuickWindow& window = *app.item("surface")->window();
    const std::vector<QPointF> places = placesOf(regionsOfFirstPage());
    const QQuickItem* surface = app.item("surface");
    std::cout << "started" << std::endl;
    for (int i = 0; i < strokes; ++i) {
        app.click("colour" + QString::number(i % 14));
        const QPointF place = places[size_t(i) % places.size()];
        const QPointF at = surface->mapToScene({place.x() * surface->width(), place.y() * surface->height()});
        QTest::mouseClick(&window, Qt::LeftButton, {}, at.toPoint());
        app.wait(0ms);
        std::cout << "coloured " << i + 1 << std::endl;
    }
    std::cout << "finished" << std::endl;
}

// The page after its first `count` strokes.
QImage expected(int count)
{
    const QImage regions = regionsOfFirstPage();
    ColouringCanvas twin(regions, {});
    const std::vector<QPointF> places = placesOf(regions);
    const Palette palette = colouringPalette();
    for (int i = 0; i < count; ++i) {
        const QPointF place = places[size_t(i) % places.size()];
        twin.fill(QPoint(int(place.x() * regions.width()), int(place.y() * regions.height())),
                  palette.colours[i % 14]);
    }
    return twin.colouring();
}

TEST(ColouringSuddenDeath, KeepsEveryFinishedStroke)
{
    if (qEnvironmentVariableIsSet(victimFolder))
        return colourUntilKilled();
    ASSERT_GE(placesOf(regionsOfFirstPage()).size(), 8u);
    QRandomGenerator random(22);
    for (int round = 0; round < 4; ++round) {
        QTemporaryDir folder;
        QProcess victim;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(victimFolder, folder.path());
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ColouringSuddenDeath.*"});
        const int killAfter = 1 + random.bounded(strokes - 2);
        int coloured = 0;
        QByteArray heard;
        while (victim.waitForReadyRead(30'000)) {
            heard += victim.readAllStandardOutput();
            coloured = int(heard.count("coloured "));
            if (coloured >= killAfter)
                break;
        }
        // Somewhere within the next stroke.
        QThread::usleep(random.bounded(30'000));
        victim.kill();
        victim.waitForFinished();
        heard += victim.readAllStandardOutput();
        coloured = int(heard.count("coloured "));
        ASSERT_GE(coloured, killAfter) << heard.toStdString();

        const QImage saved = ColouringStore(folder.path() + "/colouring").colouring("Animals-01");
        ASSERT_FALSE(saved.isNull());
        const QImage kept = saved.convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(kept == expected(coloured) || kept == expected(coloured + 1))
            << "round " << round << " after " << coloured << " strokes";

        // The app starts again on that data and shows the same page.
        TestApp app(false, folder.path());
        skipFirstStart(app);
        app.open(screenName::colouringAlbums);
        app.screen<AlbumsScreen>().openAlbum(0);
        app.screen<PagesScreen>().openPage(0);
        EXPECT_EQ(app.screen<DrawingScreen>().picture(),
                  ColouringCanvas(regionsOfFirstPage(), kept)
                      .picture(QImage(packageDir() + "/colouring/Animals/01.outline.png")));
    }
}

} // namespace
} // namespace oskelund::test
