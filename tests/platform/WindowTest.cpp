#include "platform/Window.h"
#include "harness/TestApp.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

constexpr char placesVariable[] = "OSKELUND_WINDOW_PLACES";

TEST(Window, OpensAsLargeAsFitsTheScreensFreeArea)
{
    const struct {
        QSize free, opened;
    } cases[] = {
        {{1920, 1200}, {1024, 768}}, // the size that every page is laid out for, where it fits
        {{1024, 768}, {1024, 768}},  {{1080, 1920}, {1024, 768}},
        {{768, 1024}, {768, 1024}}, // an upright screen: all of it
        {{768, 990}, {768, 990}},   // less its panel
        {{600, 1200}, {600, 800}},  // no taller than 3:4
        {{800, 600}, {800, 600}},   // a small screen: all of it
        {{1366, 700}, {1024, 700}}, // low and wide: no wider than the pages' own width
        {{1000, 800}, {1000, 800}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Window::openingSize(each.free), each.opened)
            << each.free.width() << 'x' << each.free.height();
    }
}

// In the process that runs on a display of its own: the first start's language screen in its window, and in
// the folder named, the screen's free area, the window's place and that of each language button on the
// screen, one rectangle a line ("x y width height"), and a picture of the whole screen.
void showTheLanguages(const QString& folder)
{
    TestApp app;
    app.open(screenName::home);
    ASSERT_EQ(app.screens().currentName(), screenName::appLanguage.toString());
    Window& window = app.showWindow();
    app.wait(500ms);
    QTest::qWait(500);
    window.grabWindow(); // the grid places its buttons as a frame is drawn
    const auto line = [](QRect at) {
        return QStringLiteral("%1 %2 %3 %4\n").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    };
    QString places = line(window.screen()->availableGeometry()) + line(window.geometry());
    const QVariantList languages = window.rootObject()
                                       ->findChild<QObject*>("pageLoader")
                                       ->property("item")
                                       .value<QObject*>()
                                       ->property("model")
                                       .value<QObject*>()
                                       ->property("languages")
                                       .toList();
    ASSERT_FALSE(languages.isEmpty());
    for (const QVariant& language : languages) {
        const QQuickItem* button = app.item(language.toMap().value("code").toString());
        ASSERT_TRUE(button) << language.toMap().value("code").toString().toStdString();
        const QPointF topLeft = button->mapToGlobal(QPointF(0, 0));
        const QPointF bottomRight = button->mapToGlobal(QPointF(button->width(), button->height()));
        places += line(QRectF(topLeft, bottomRight).toAlignedRect());
    }
    QFile out(folder + "/places.txt");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(places.toUtf8());
    window.screen()->grabWindow(0).save(folder + "/screen.png");
}

QRect rectangle(const QString& line)
{
    const QStringList numbers = line.split(' ');
    return numbers.size() == 4
               ? QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt())
               : QRect();
}

// Runs a display of this size, and this test again on it. The places it wrote: the free area, the window, and
// the language buttons.
std::vector<QRect> placesOnAScreen(QSize size, const QString& folder)
{
    QProcess display;
    display.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
    if (!display.waitForStarted() || !display.waitForReadyRead(20'000)) {
        ADD_FAILURE() << "no display of its own could be started";
        return {};
    }
    const QString number = QString::fromLatin1(display.readLine()).trimmed();

    QProcess test;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(placesVariable, folder);
    environment.insert("DISPLAY", ':' + number);
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_QUICK_BACKEND");
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    test.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=%1.%2").arg(info.test_suite_name(), info.name())});
    const bool finished = test.waitForFinished(120'000);
    const QByteArray output = test.readAll();
    EXPECT_TRUE(finished && test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0)
        << output.toStdString();
    display.terminate();
    display.waitForFinished();

    QFile in(folder + "/places.txt");
    std::vector<QRect> places;
    if (in.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(in.readAll()).split('\n', Qt::SkipEmptyParts))
            places.push_back(rectangle(line));
    }
    return places;
}

// On an upright screen and on a small one, the first start opens within the screen's free area, as large as
// fits, with every language button whole on the screen.
TEST(Window, TheFirstStartFitsAnUprightScreenAndASmallOne)
{
    if (const QString folder = qEnvironmentVariable(placesVariable); !folder.isEmpty())
        return showTheLanguages(folder);
    for (const QSize size : {QSize(768, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(testing::Message() << "a screen of " << size.width() << 'x' << size.height());
        QTemporaryDir dir;
        const QString photographs = qEnvironmentVariable("OSKELUND_SHOTS");
        const QString folder =
            photographs.isEmpty()
                ? dir.path()
                : photographs + QStringLiteral("/window-%1x%2").arg(size.width()).arg(size.height());
        QDir().mkpath(folder);
        const std::vector<QRect> places = placesOnAScreen(size, folder);
        ASSERT_GT(places.size(), 2u) << "the language screen was not shown";
        const QRect free = places[0], window = places[1];
        EXPECT_EQ(window.size(), Window::openingSize(free.size()));
        EXPECT_TRUE(free.contains(window)) << "the window reaches beyond the screen";
        for (std::size_t each = 2; each < places.size(); ++each)
            EXPECT_TRUE(free.contains(places[each]))
                << "language button " << each - 2 << " is off the screen";
    }
}

} // namespace
} // namespace oskelund::test
