#include "harness/Setup.h"
#include "progress/Keys.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

QImage stepInWindow(TestApp& app, Window& window, int step)
{
    const QQuickItem* item = app.item("step" + QString::number(step));
    if (!item)
        return {};
    const QRect box = item->mapRectToScene(item->boundingRect()).toRect();
    return window.grabWindow().copy(box);
}

int colours(const QImage& picture)
{
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            seen.insert(picture.pixel(x, y));
    }
    return int(seen.size());
}

// The window lets go of a picture once its texture holds it, and reads it again when the texture is made
// anew.
TEST(HomePictures, ShowAgainWhenTheWindowMakesItsSceneAnew)
{
    TestApp app;
    app.preferences().set(keys::startingDifficulty, 1);
    app.preferences().set(keys::homeTipsFinished, 1);
    app.open(screenName::home);
    Window& window = app.showWindow();
    app.wait(500ms);
    // Far from the first, current step, whose breath reaches over its neighbours' corners.
    constexpr int step = 5;
    const QImage before = stepInWindow(app, window, step);
    ASSERT_GT(colours(before), 50) << "the step's picture is drawn";

    window.setPersistentSceneGraph(false);
    window.setPersistentGraphics(false);
    window.hide();
    app.wait(100ms);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60'000));
    app.wait(500ms);
    EXPECT_EQ(stepInWindow(app, window, step), before);
}

} // namespace
} // namespace oskelund::test
