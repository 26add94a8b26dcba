#include "camera/PuzzleCamera.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

// A renderer that leaves out the puzzle screen still draws the mascot, which lies above it; a puzzle's own
// white, such as the cards of a sum, covers a fifth of it at the most.
TEST(PuzzleCamera, CallsAPhotographOfTheClearColourBlankButNotOneOfAPalePuzzle)
{
    QImage mascotAlone(512, 384, QImage::Format_RGB32);
    mascotAlone.fill(Qt::white);
    for (int y = 300; y < 370; ++y) {
        for (int x = 440; x < 500; ++x)
            mascotAlone.setPixel(x, y, qRgb(232, 170, 70));
    }
    EXPECT_TRUE(isBlank(mascotAlone, Qt::white));

    QImage paleSum(512, 384, QImage::Format_RGB32);
    paleSum.fill(QColor(250, 245, 236));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 512; ++x)
            paleSum.setPixel(x, y, qRgb(255, 255, 255));
    }
    EXPECT_FALSE(isBlank(paleSum, Qt::white));
}

} // namespace
} // namespace oskelund
