#include "playtime/colouring/Canvas.h"

#include <gtest/gtest.h>

using namespace oskelund;

namespace {

// Two shapes, left and right of a vertical line of three pixels at x = 10..12.
QImage twoShapes()
{
    // Each pixel's value names the shape it belongs to, and 0 marks a line, which belongs to none.
    QImage regions(24, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 24; ++x)
            regions.setPixel(x, y, x < 10 ? 0x000001 : x > 12 ? 0x000002 : 0);
    return regions;
}

// Compares all four channels, alpha included. A colour must therefore be passed as rgba(), and 0
// counts the pixels that are still fully transparent.
int coloured(const QImage& colouring, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < colouring.height(); ++y)
        for (int x = 0; x < colouring.width(); ++x)
            n += colouring.pixel(x, y) == colour;
    return n;
}

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

} // namespace

TEST(ColouringCanvas, FillsTheTappedShapeOnly)
{
    ColouringCanvas canvas(twoShapes(), {});
    EXPECT_TRUE(canvas.fill({3, 3}, red));
    EXPECT_EQ(coloured(canvas.colouring(), red.rgba()), 100);
    EXPECT_EQ(qAlpha(canvas.colouring().pixel(11, 3)), 0);
    EXPECT_EQ(qAlpha(canvas.colouring().pixel(15, 3)), 0);

    EXPECT_FALSE(canvas.fill({11, 3}, blue)) << "a tap on a line colours nothing";
    // x = 40 is outside the 24 pixels of the page: such a tap must be refused, not read past the
    // image.
    EXPECT_FALSE(canvas.fill({40, 3}, blue));
    EXPECT_EQ(coloured(canvas.colouring(), blue.rgba()), 0);
}

TEST(ColouringCanvas, ABrushStrokeStaysInTheShapeWhereItBegan)
{
    ColouringCanvas canvas(twoShapes(), {});
    ASSERT_TRUE(canvas.beginStroke({2, 5}, blue, 4));
    // One call spans 20 pixels, so the canvas has to paint the whole way between the two points
    // and not just a dab at each end.
    canvas.strokeTo({22, 5}); // across the line into the other shape
    canvas.endStroke();
    for (int x = 10; x < 24; ++x)
        EXPECT_EQ(qAlpha(canvas.colouring().pixel(x, 5)), 0) << x;
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(canvas.colouring().pixel(x, 5), blue.rgba()) << "no gap along the stroke at " << x;

    EXPECT_FALSE(canvas.beginStroke({11, 5}, red, 4)) << "a stroke that begins on a line paints nothing";
    // Moves still arrive after a refused beginning, and they must not paint, even inside a shape.
    canvas.strokeTo({2, 5});
    EXPECT_EQ(coloured(canvas.colouring(), red.rgba()), 0);
}

// Two fills and a clear make three steps, since clear() can be undone like any stroke. The counts
// follow the steps back: 240 transparent pixels after the clear, then 100 red and 110 blue, then
// red alone, then nothing.
TEST(ColouringCanvas, UndoesStrokesAndClearOneAtATime)
{
    ColouringCanvas canvas(twoShapes(), {});
    EXPECT_FALSE(canvas.canUndo());
    canvas.fill({3, 3}, red);
    canvas.fill({15, 3}, blue);
    canvas.clear();
    EXPECT_EQ(coloured(canvas.colouring(), 0), 240);

    canvas.undo();
    EXPECT_EQ(coloured(canvas.colouring(), red.rgba()), 100);
    EXPECT_EQ(coloured(canvas.colouring(), blue.rgba()), 110);
    canvas.undo();
    EXPECT_EQ(coloured(canvas.colouring(), blue.rgba()), 0);
    canvas.undo();
    EXPECT_EQ(coloured(canvas.colouring(), red.rgba()), 0);
    EXPECT_FALSE(canvas.canUndo());
    canvas.undo(); // nothing left: no change, no crash
}

TEST(ColouringCanvas, KeepsOnlyTheLatestUndoSteps)
{
    ColouringCanvas canvas(twoShapes(), {});
    // Each fill has its own shade, so the shade left at the end tells which steps were dropped.
    for (int i = 0; i < ColouringCanvas::undoDepth + 5; ++i)
        canvas.fill({3, 3}, QColor(i, 0, 0));
    int steps = 0;
    for (; canvas.canUndo(); ++steps)
        canvas.undo();
    EXPECT_EQ(steps, ColouringCanvas::undoDepth);
    // The five oldest steps, shades 0 to 4, can no longer be undone, so the undoing stops at the
    // result of the fifth fill, shade 4.
    EXPECT_EQ(canvas.colouring().pixel(3, 3), QColor(4, 0, 0).rgba());
}

TEST(ColouringCanvas, ContinuesASavedColouringAndRefusesOneOfAnotherSize)
{
    ColouringCanvas first(twoShapes(), {});
    first.fill({3, 3}, red);
    ColouringCanvas again(twoShapes(), first.colouring());
    EXPECT_EQ(coloured(again.colouring(), red.rgba()), 100);
    // A saved layer has to match the page pixel for pixel, so the constructor throws instead of
    // scaling or cutting it.
    EXPECT_THROW(ColouringCanvas(twoShapes(), QImage(5, 5, QImage::Format_ARGB32)), std::exception);
}

TEST(ColouringCanvas, DrawsTheLinesOverTheColouringOnPaper)
{
    ColouringCanvas canvas(twoShapes(), {});
    canvas.fill({3, 3}, red);
    QImage outline(24, 10, QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    // This pixel lies inside the red shape, so black there proves that the outline is drawn last.
    // The uncoloured pixel at (15, 3) must come out as white paper.
    outline.setPixel(2, 2, qRgb(0, 0, 0));
    const QImage picture = canvas.picture(outline);
    EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(15, 3), qRgb(255, 255, 255));
}
