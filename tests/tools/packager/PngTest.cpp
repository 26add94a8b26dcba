/*
 * Encodes a picture of overlapping ellipses, reads it back and measures what storing it with a
 * palette of at most 256 colours has changed.
 */
#include "package/Png.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace oskelund::packager {
namespace {

TEST(Png, KeepsFlatColoursAndTransparencyAndStaysCloseAtSoftEdges)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor::fromHsv(60 * i, 200, 220));
        painter.drawEllipse(QPointF(40 + 24 * i, 50), 33.3, 41.7);
    }
    painter.end();

    const QImage stored = QImage::fromData(encodePng(image));
    ASSERT_EQ(stored.format(), QImage::Format_Indexed8);
    const QImage shown = stored.convertToFormat(image.format());
    EXPECT_EQ(shown.pixel(0, 0), 0);
    // The centre of the last ellipse, at x = 40 + 24 * 5 = 160, has nothing drawn over it, so its
    // flat colour must survive exactly.
    EXPECT_EQ(shown.pixel(160, 50), image.pixel(160, 50));
    // Soft edges may share palette entries, so each channel may be off by up to 16.
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
        ASSERT_NEAR(shown.constBits()[i], image.constBits()[i], 16) << "byte " << i;
}

} // namespace
} // namespace oskelund::packager
