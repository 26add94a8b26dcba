#include "ArcadeJourney.h"
#include "platform/Navigator.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

// What every 3D game's page needs of the window when the game is left, whichever way it is left.
class ThreeDPages : public ArcadeJourney, public testing::TestWithParam<const char16_t*> {
protected:
    QObject* page() { return app.item("pageLoader")->property("item").value<QObject*>(); }

    // Real frames, drawn by the render thread while the main thread goes on. A frame is asked for again each
    // second until it comes, for half a minute at most: the render thread may drop a request for a frame
    // with nothing new in it, and a busy machine can take seconds over a 3D page's first frame.
    void drawFrames(int count)
    {
        QQuickWindow* window = app.item("pageLoader")->window();
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        for (int frame = 1; frame <= count; ++frame) {
            for (int second = 0; swapped.count() < frame && second < 30; ++second) {
                window->update();
                swapped.wait(1'000);
            }
            ASSERT_GE(swapped.count(), frame) << "no frame drawn in 30 s";
        }
    }
};

// The window frees the drawing of a 3D view drawn inline with the first frame without its page, while the
// view, as long as it lives, is asked to clean up through it after every frame: a page that outlived the
// next frame broke the heap now and then. So the page must be gone as its screen changes, before any frame,
// whether the next screen is another 3D game or not.
TEST_P(ThreeDPages, ALeftPageIsGoneBeforeTheWindowDrawsAgain)
{
    const QStringView game = GetParam();
    for (const QStringView next : {game, screenName::home, game}) {
        open(game.toString());
        ASSERT_NO_FATAL_FAILURE(drawFrames(2));
        const QPointer<QObject> left = page();
        ASSERT_TRUE(left);

        app.open(next);
        EXPECT_TRUE(left.isNull()) << "after " << next.toString().toStdString();
        ASSERT_NO_FATAL_FAILURE(drawFrames(3));
    }
    EXPECT_EQ(openScreen(app), game.toString());
}

INSTANTIATE_TEST_SUITE_P(Games, ThreeDPages,
                         testing::Values(u"BasketBallShooting", u"SFGGame", u"STK_Level4", u"ECCGameCity"));

} // namespace
} // namespace oskelund::test
