#include "platform/Pictures.h"
#include "harness/Fakes.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

QImage redPicture(QSize size)
{
    QImage red(size, QImage::Format_RGB32);
    red.fill(Qt::red);
    return red;
}

TEST(Pictures, NoneIsLoadedFromOutsideThePackage)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("package/images"));
    const QImage red = redPicture({4, 4});
    ASSERT_TRUE(red.save(folder.filePath("package/images/inside.png")));
    ASSERT_TRUE(red.save(folder.filePath("outside.png")));

    Pictures pictures(folder.filePath("package"));
    EXPECT_FALSE(pictures.image("images/inside.png").isNull());
    const ExpectedWarnings warnings;
    for (const QString& file :
         {QString("../outside.png"), QString("images/../../outside.png"), folder.filePath("outside.png")}) {
        EXPECT_TRUE(pictures.image(file).isNull()) << qPrintable(file);
    }
    EXPECT_EQ(warnings.messages().size(), 3);
}

// A view gets the picture at the size it asks for, whether it was read ahead at that size, at another, or
// not.
TEST(Pictures, AViewGetsThePictureAtItsSizeWhateverWasReadAhead)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("package/images"));
    ASSERT_TRUE(redPicture({16, 8}).save(folder.filePath("package/images/red.png")));

    Pictures pictures(folder.filePath("package"));
    pictures.prefetch({{"images/red.png", QSize(4, 4)}});
    for (const QSize asked : {QSize(), QSize(4, 4), QSize(4, 4), QSize(8, 8), QSize(32, 32)}) {
        QSize fileSize;
        const QImage shown = pictures.shown("images/red.png", asked, &fileSize);
        const QSize expected =
            asked.isEmpty() || asked.width() >= 16 ? QSize(16, 8) : QSize(asked.width(), asked.width() / 2);
        EXPECT_EQ(shown.size(), expected) << asked.width();
        EXPECT_EQ(fileSize, QSize(16, 8));
        EXPECT_EQ(shown.pixel(0, 0), QColor(Qt::red).rgb());
    }
}

// What the next puzzle will show is made during the praise, at the size that the window shows it: the same
// pixels as the whole picture drawn at half its size.
TEST(Pictures, APreloadedPictureIsShownAsMadeAndAveragesThePixelsItCovers)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
    QImage stripes(8, 4, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 == 0 ? qRgb(200, 0, 40) : qRgb(0, 100, 40));
    }
    ASSERT_TRUE(stripes.save(folder.filePath("images/stripes.png")));

    Pictures pictures(folder.path());
    pictures.preload("images/stripes.png", {4, 2});
    const QImage half = pictures.shown("images/stripes.png", {4, 2});
    ASSERT_EQ(half.size(), QSize(4, 2));
    for (const QPoint point : {QPoint(0, 0), QPoint(3, 1)}) {
        const QRgb pixel = half.pixel(point);
        EXPECT_NEAR(qRed(pixel), 100, 1);
        EXPECT_NEAR(qGreen(pixel), 50, 1);
        EXPECT_EQ(qBlue(pixel), 40);
    }
    EXPECT_EQ(pictures.shown("images/stripes.png", {4, 2}).constBits(), half.constBits());
    // The rules still see the whole file.
    EXPECT_EQ(pictures.image("images/stripes.png").size(), QSize(8, 4));
    EXPECT_EQ(pictures.shape("images/stripes.png")->size, QSize(8, 4));
    pictures.preload("images/missing.png", {4, 2});
    EXPECT_TRUE(pictures.shown("images/missing.png", {4, 2}).isNull());
}

} // namespace
} // namespace oskelund::test
