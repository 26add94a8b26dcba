// With OSKELUND_SHOTS naming a folder, it leaves a picture of each window there.

#include "harness/TestApp.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// What the stage draws of a picture, in the window's pixels.
QRectF inWindow(const QQuickItem& stage, const Pose& pose)
{
    // A pose is scaled about the centre of its box: a box of 100 by 80 at scale 0.5 is drawn 50 by
    // 40 around the same point.
    const QPointF centre = pose.box.center();
    const QSizeF size = pose.box.size() * pose.scale;
    return stage.mapRectToScene(QRectF(centre - QPointF(size.width(), size.height()) / 2, size));
}

class FirstPuzzleLook : public testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        // The window gets its size before the game starts, so the puzzle is laid out for the size
        // under test.
        window = &app.showWindow();
        window->resize(GetParam());
        // A full grid: the vehicles head its columns along the top of the stage.
        app.startGame(6, 30);
        // A fatal failure in SetUp keeps the test body from running, so the tests may take it that
        // a puzzle is there.
        ASSERT_TRUE(app.awaitPuzzle());
    }

    void look(const QString& name)
    {
        app.wait({});
        if (qEnvironmentVariableIsSet("OSKELUND_SHOTS"))
            window->grabWindow().save(QString("%1/puzzle-%2x%3-%4.png")
                                          .arg(qEnvironmentVariable("OSKELUND_SHOTS"))
                                          .arg(GetParam().width())
                                          .arg(GetParam().height())
                                          .arg(name));
    }

    QRectF stageInWindow() { return app.item("stage")->mapRectToScene(app.item("stage")->boundingRect()); }

    TestApp app;
    QQuickWindow* window = nullptr;
};

TEST_P(FirstPuzzleLook, TheTipsCoverNoPictureOfThePuzzle)
{
    look("tips");
    const QQuickItem* tips = app.item("tips");
    ASSERT_NE(tips, nullptr);
    const QRectF strip = tips->mapRectToScene(tips->boundingRect());
    EXPECT_TRUE(QRectF(QPointF(), GetParam()).contains(strip));

    const QQuickItem& stage = *app.item("stage");
    const LivePuzzle& live = *app.play().puzzle();
    ASSERT_GT(live.puzzle().fixed.size(), 4u); // the headers and the filled cells
    for (const Pose& pose : live.poses()) {
        // A picture with no opacity is not seen, so the tips may lie over it.
        if (pose.opacity > 0) {
            EXPECT_FALSE(strip.intersects(inWindow(stage, pose))) << pose.file.toStdString();
        }
    }
}

TEST_P(FirstPuzzleLook, ClosingTheTipsGivesTheStageTheWholeWindow)
{
    app.click("closeTips");
    app.wait(std::chrono::seconds(1));
    look("closed");
    // The page of 1024 by 768 is scaled to fit the tighter side. For 768 by 1024 that is min(0.75,
    // 1.33) = 0.75, a stage 576 high centred at 512; for 1920 by 1080 it is min(1.875, 1.406), a
    // stage 1080 high.
    const double pageScale = std::min(GetParam().width() / 1024.0, GetParam().height() / 768.0);
    EXPECT_NEAR(stageInWindow().height(), 768 * pageScale, 1);
    EXPECT_NEAR(stageInWindow().center().y(), GetParam().height() / 2.0, 1);
}

// One window has the page's own shape, one is taller and one is wider, so both sides get their
// turn to set the scale.
INSTANTIATE_TEST_SUITE_P(
    Windows, FirstPuzzleLook, testing::Values(QSize(1024, 768), QSize(768, 1024), QSize(1920, 1080)),
    [](const testing::TestParamInfo<QSize>& info) {
        return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

} // namespace
} // namespace oskelund::test
