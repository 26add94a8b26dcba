/*
 * Draws small pictures, turns them into line art and checks the two resulting images against each
 * other. The region map holds a colour for each shape and 0 where a line runs; the alpha of the
 * outline tells how strongly the line covers a pixel. The tests probe single points whose shape is
 * known from the drawing and then walk over many pixels to see that both images agree.
 */
#include "colouring/LineArt.h"

#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace oskelund::packager {
namespace {

// A soft red disc holding a blue square, and a speck too small to colour.
QImage sample()
{
    QImage drawing(200, 160, QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shading(QPointF(90, 70), 70);
    shading.setColorAt(0, QColor(240, 90, 80));
    shading.setColorAt(1, QColor(200, 50, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawEllipse(QPointF(100, 80), 70, 70);
    painter.setBrush(QColor(40, 90, 220));
    painter.drawRect(80, 60, 40, 40);
    painter.setBrush(QColor(250, 240, 30));
    painter.drawRect(20, 20, 3, 3);
    return drawing;
}

TEST(LineArt, OneShapeForEachClosedAreaAndLinesBetween)
{
    const LineArt art = lineArt(sample());
    EXPECT_EQ(art.shapes, 3) << "paper, disc and square; the soft shading is no line, the speck is";
    // The mask drops the alpha byte, so that a line compares as plain 0.
    const auto region = [&](int x, int y) { return art.regions.pixel(x, y) & 0xffffff; };
    const QSet<quint32> three{region(5, 5), region(50, 80), region(100, 80)};
    EXPECT_EQ(three.size(), 3);
    EXPECT_FALSE(three.contains(0));
    EXPECT_EQ(region(21, 21), 0u) << "the speck is drawn as line";
    // The two points lie on either side of the square, which covers x from 80 to 119.
    EXPECT_EQ(region(150, 80), region(50, 80)) << "the disc is one shape around the square";

    // Lines wherever shapes meet, and only there.
    EXPECT_EQ(region(30, 80), 0u);
    // The disc's left edge is at x = 100 - 70 = 30, and the square's at x = 80.
    EXPECT_EQ(qAlpha(art.outline.pixel(30, 80)), 255);
    EXPECT_EQ(region(80, 80), 0u);
    EXPECT_EQ(qAlpha(art.outline.pixel(100, 80)), 0);
    for (int x = 0; x < art.regions.width(); ++x)
        EXPECT_EQ(region(x, 80) == 0, qAlpha(art.outline.pixel(x, 80)) == 255) << x;
}

TEST(LineArt, TheIconShowsTheLinesOnPaper)
{
    // The icon is half the drawing's size, so its pixel (15, 40) shows the disc's left edge around
    // (30, 80).
    const QImage icon = pageIcon(lineArt(sample()), {100, 80});
    EXPECT_EQ(icon.size(), QSize(100, 80));
    EXPECT_EQ(icon.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_LT(qGray(icon.pixel(15, 40)), 200);
}

// A box cut in two by a dashed line, drawn twice as large as its page.
TEST(LineArt, ClosesTheGapsOfADashedLineAndDrawsSmoothEdges)
{
    QImage drawing(400, 240, QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(QColor(250, 220, 120));
    painter.drawRect(40, 40, 320, 160);
    // Flat caps keep the gaps at full width: square ones would add 2 pixels to both ends of each
    // dash and leave 4 of the 8.
    QPen dashed(Qt::black, 4, Qt::SolidLine, Qt::FlatCap);
    dashed.setDashPattern({4, 2}); // 16 pixels of line, 8 of gap
    painter.setPen(dashed);
    // The line runs between the inner edges of the box's 4 pixel border. Its 156 pixels are six
    // periods of 24 and 12 more, so it ends within a dash.
    painter.drawLine(QPointF(200, 42), QPointF(200, 198));
    painter.setPen(QPen(Qt::black, 4));
    // The brush is still set, so the ring's inside has the box's colour and only the line parts
    // them.
    painter.drawEllipse(QPointF(100, 120), 40, 40);
    painter.end();

    const LineArt art = lineArt(drawing, 80, 2);
    ASSERT_EQ(art.outline.size(), QSize(200, 120));
    const auto region = [&](int x, int y) { return art.regions.pixel(x, y) & 0xffffff; };
    // Points are given on the page, at half the drawing's scale: (30, 30) is (60, 60) in the
    // drawing, left of the dashes and outside the ring.
    EXPECT_NE(region(30, 30), 0u);
    EXPECT_NE(region(140, 40), 0u);
    EXPECT_NE(region(30, 30), region(140, 40)) << "the dashes part the box";
    EXPECT_EQ(art.shapes, 4) << "paper, the box's halves and the ring's inside";

    int soft = 0;
    for (int y = 0; y < art.outline.height(); ++y)
        for (int x = 0; x < art.outline.width(); ++x) {
            const int alpha = qAlpha(art.outline.pixel(x, y));
            soft += alpha > 0 && alpha < 255;
            // With smooth edges a pixel counts as line from half cover on: alpha 128 needs region
            // 0, alpha 127 needs a shape.
            EXPECT_EQ(region(x, y) == 0, alpha >= 128) << x << ',' << y;
        }
    EXPECT_GT(soft, 100) << "the ring's edges are smooth";
}

} // namespace
} // namespace oskelund::packager
