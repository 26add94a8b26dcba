// The same screens photographed on Qt Quick's software adaptation, as `inspect` and the packager's camera
// draw them, and on OpenGL, as the window draws them under the test display. Qt chooses its renderer once for
// a process, so the test runs itself again in a process for each, which leaves its photographs in the folder
// that OSKELUND_PHOTOGRAPHS names.

#include "harness/Hand.h"
#include "harness/Setup.h"
#include "playtime/Choices.h"
#include "playtime/Record.h"
#include "progress/Keys.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

constexpr char photographsVariable[] = "OSKELUND_PHOTOGRAPHS";
constexpr int puzzleGame = 8;
const QStringList screensShown = {"home", "puzzle", "balloons"};

void write(const QString& file, const QByteArray& text)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << qPrintable(file);
    out.write(text);
}

// In the process of one renderer: each screen at rest, the name of the renderer, the window's clear colour
// and a point of each piece of the puzzle, in the window's pixels.
void photographScreens(const QString& folder)
{
    TestApp app;
    skipFirstStart(app);
    Window& window = app.showWindow();
    const auto photograph = [&](const QString& name) {
        app.wait(0ms);
        QTest::qWait(500); // the still part of a screen goes into a picture of its own after its first frames
        ASSERT_TRUE(window.grabWindow().save(folder + '/' + name + ".png"));
    };

    app.open(screenName::home);
    app.click("close"); // the tip of the day, which would cover most of the path
    photograph("home");

    app.startGame(puzzleGame, 1);
    ASSERT_TRUE(app.awaitPuzzle());
    app.play().message()->close();
    app.wait(3s);
    photograph("puzzle");
    QByteArray points;
    for (int piece = 0; piece < std::ssize(app.play().puzzle()->puzzle().pieces); ++piece) {
        if (const auto point = grabPoint(*app.play().puzzle(), piece, app.services().pictures)) {
            const QPoint at = app.inWindow(*point);
            points += QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()) + '\n';
        }
    }
    write(folder + "/pieces.txt", points);

    markPlayTimeStart(app.preferences(), app.clock.now());
    app.open(u"PlayTime_Animals");
    app.wait(6s);
    photograph("balloons");

    const bool software = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    write(folder + "/renderer.txt", software ? "software" : "other");
    write(folder + "/clear.txt", window.color().name().toLatin1());
}

struct Photographs {
    QString renderer;
    QColor clear;
    std::vector<QPoint> pieces;
    std::map<QString, QImage> screens;
};

QByteArray read(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll().trimmed() : QByteArray();
}

// Runs this test again, drawing on the software adaptation, or else with the display's own renderer.
void runAgain(const QString& folder, bool software)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(photographsVariable, folder);
    environment.remove("QT_QUICK_BACKEND");
    environment.remove("QT_QPA_PLATFORM");
    if (software)
        environment.insert("DISPLAY", ""); // the harness then draws offscreen, on the software adaptation
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    const bool finished = process.waitForFinished(240'000);
    const QByteArray output = process.readAll();
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << (software ? "on the software adaptation:\n" : "on OpenGL:\n") << output.toStdString();
}

Photographs photographed(const QString& folder, bool software)
{
    runAgain(folder, software);
    Photographs photographs{QString::fromLatin1(read(folder + "/renderer.txt")),
                            QColor(QString::fromLatin1(read(folder + "/clear.txt"))),
                            {},
                            {}};
    for (const QByteArray& line : read(folder + "/pieces.txt").split('\n')) {
        if (const QList<QByteArray> xy = line.split(' '); xy.size() == 2)
            photographs.pieces.emplace_back(xy[0].toInt(), xy[1].toInt());
    }
    for (const QString& screen : screensShown)
        photographs.screens[screen] =
            QImage(folder + '/' + screen + ".png").convertToFormat(QImage::Format_RGB32);
    return photographs;
}

int difference(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The share of a picture's pixels that differ plainly from those of the other. The pictures are compared a
// quarter of their size, as the renderers smooth the edges of text and of turned pictures each in its own
// way, and as the mascot and the path's current step breathe on their own time.
double shareDiffering(const QImage& a, const QImage& b)
{
    const QSize small = a.size() / 4;
    const QImage left = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage right = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x)
            differing += difference(left.pixel(x, y), right.pixel(x, y)) > 40;
    }
    return double(differing) / (small.width() * small.height());
}

double shareOfColour(const QImage& picture, QColor colour)
{
    int same = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            same += difference(picture.pixel(x, y), colour.rgb()) <= 8;
    }
    return double(same) / (picture.width() * picture.height());
}

TEST(BothRenderers, DrawTheHomeAPuzzleAndBalloonsAlike)
{
    if (const QString folder = qEnvironmentVariable(photographsVariable); !folder.isEmpty()) {
        photographScreens(folder);
        return;
    }
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("software") && QDir(folder.path()).mkdir("opengl"));
    const Photographs software = photographed(folder.path() + "/software", true);
    const Photographs opengl = photographed(folder.path() + "/opengl", false);
    ASSERT_EQ(software.renderer, "software");
    ASSERT_EQ(opengl.renderer, "other");

    for (const Photographs* photographs : {&software, &opengl}) {
        SCOPED_TRACE(photographs->renderer.toStdString());
        const QImage& puzzle = photographs->screens.at("puzzle");
        ASSERT_FALSE(puzzle.isNull());
        EXPECT_LT(shareOfColour(puzzle, photographs->clear), 0.1) << "the puzzle's background shows";
        ASSERT_FALSE(photographs->pieces.empty());
        for (const QPoint piece : photographs->pieces) {
            const QImage around = puzzle.copy(QRect(piece - QPoint(12, 12), QSize(25, 25)));
            EXPECT_LT(shareOfColour(around, photographs->clear), 0.9)
                << "the piece at " << piece.x() << ", " << piece.y() << " shows";
        }
    }
    for (const QString& screen : screensShown) {
        const QImage& drawnBySoftware = software.screens.at(screen);
        const QImage& drawnByOpenGl = opengl.screens.at(screen);
        ASSERT_FALSE(drawnBySoftware.isNull() || drawnByOpenGl.isNull()) << qPrintable(screen);
        ASSERT_EQ(drawnBySoftware.size(), drawnByOpenGl.size()) << qPrintable(screen);
        EXPECT_LT(shareDiffering(drawnBySoftware, drawnByOpenGl), 0.02) << qPrintable(screen);
    }
}

// The share of a picture's most common colour, such as a 3D view's sky where it draws nothing else.
double shareOfCommonest(const QImage& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const auto most = std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second);
    return double(most->second) / (picture.width() * picture.height());
}

// The software adaptation draws no 3D: there every game in 3D says that it cannot be shown, rather than show
// an empty sky, while the games drawn flat show; on OpenGL none says so, and basketball shows its scene.
TEST(BothRenderers, LeaveNoGameIn3DAnEmptySky)
{
    if (const QString folder = qEnvironmentVariable(photographsVariable); !folder.isEmpty()) {
        TestApp app;
        skipFirstStart(app);
        Window& window = app.showWindow();
        markPlayTimeStart(app.preferences(), app.clock.now());
        app.open(u"BasketBallShooting");
        app.wait(1s);
        ASSERT_TRUE(window.grabWindow().save(folder + "/basketball.png"));
        // Every game's page, a line each: its screen's name, whether it is drawn in 3D, whether it says so.
        QByteArray notices;
        for (const QString& name : app.screens().names()) {
            const bool in3D = app.screens().drawnIn3D(name);
            if (!in3D && name != u"SGTGame" && name != u"CSGGame")
                continue;
            app.open(name);
            app.wait(0ms);
            notices +=
                name.toUtf8() + (in3D ? " 3D " : " flat ") + (app.item("cannotShow3D") ? "shown" : "none");
            notices += '\n';
        }
        write(folder + "/notices.txt", notices);
        return;
    }
    const QTemporaryDir folder;
    for (const bool software : {true, false}) {
        SCOPED_TRACE(software ? "software adaptation" : "OpenGL");
        const QString each = folder.path() + (software ? "/software" : "/opengl");
        ASSERT_TRUE(QDir().mkdir(each));
        runAgain(each, software);
        const QStringList notices =
            QString::fromUtf8(read(each + "/notices.txt")).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(notices.filter(" 3D ").size(), 14)
            << "basketball, the flight, three tracks and nine towers";
        for (const QString& line : notices)
            EXPECT_EQ(line.endsWith("shown"), software && line.contains(" 3D ")) << line.toStdString();
    }
    const QImage court(folder.path() + "/opengl/basketball.png");
    ASSERT_FALSE(court.isNull());
    EXPECT_LT(shareOfCommonest(court.convertToFormat(QImage::Format_RGB32)), 0.6)
        << "more than the sky shows";
}

// The titles of the menu's tiles as the window shows them, a line each.
QByteArray shownTitles(TestApp& app)
{
    app.wait(0ms);
    QByteArray titles;
    for (int index = 0; const QQuickItem* tile = app.item("choice" + QString::number(index)); ++index)
        titles += tile->property("title").toString().toUtf8() + '\n';
    return titles;
}

// Where Qt Quick's software adaptation draws, a game in 3D would only say that it cannot be shown: neither
// the menu of fun games nor the random play time offers one there, while the games drawn flat still are. On
// OpenGL every game is offered.
TEST(BothRenderers, OfferOnlyGamesThatCanBeDrawn)
{
    if (const QString folder = qEnvironmentVariable(photographsVariable); !folder.isEmpty()) {
        TestApp app;
        skipFirstStart(app);
        app.showWindow();
        app.open(screenName::selectPlayTime);
        write(folder + "/kinds.txt", shownTitles(app));
        app.open(u"SelectPlayTimeFun");
        write(folder + "/fun.txt", shownTitles(app));
        app.preferences().set(keys::playTimeSurprise, 1);
        QByteArray surprises;
        for (int start = 0; start < 24; ++start) {
            app.open(screenName::startPlayTime);
            app.wait(12600ms);
            const QString opened = openScreen(app);
            surprises += opened.toUtf8() + (app.screens().drawnIn3D(opened) ? " 3D" : "") + '\n';
        }
        write(folder + "/surprises.txt", surprises);
        return;
    }
    const QTemporaryDir folder;
    for (const bool software : {true, false}) {
        SCOPED_TRACE(software ? "software adaptation" : "OpenGL");
        const QString each = folder.path() + (software ? "/software" : "/opengl");
        ASSERT_TRUE(QDir().mkdir(each));
        runAgain(each, software);
        EXPECT_TRUE(read(each + "/kinds.txt").contains("Fun Games"));
        const QStringList fun = QString::fromUtf8(read(each + "/fun.txt")).split('\n');
        const QStringList all = {"Basketball",  "Fly",         "Shooting",    "Build Towers",
                                 "Car Chase 1", "Car Chase 2", "Car Chase 3", "Jump: Same Color"};
        EXPECT_EQ(fun, software ? QStringList({"Shooting", "Jump: Same Color"}) : all);
        const QStringList surprises = QString::fromUtf8(read(each + "/surprises.txt")).split('\n');
        ASSERT_EQ(surprises.size(), 24);
        const auto in3D =
            std::ranges::count_if(surprises, [](const QString& s) { return s.endsWith(" 3D"); });
        if (software)
            EXPECT_EQ(in3D, 0) << surprises.join(", ").toStdString();
        else
            EXPECT_GT(in3D, 0) << surprises.join(", ").toStdString();
        EXPECT_GT(
            std::ranges::count_if(surprises, [](const QString& s) { return s.startsWith("PlayTime_"); }), 0)
            << "the balloons come up in both";
    }
}

} // namespace
} // namespace oskelund::test
