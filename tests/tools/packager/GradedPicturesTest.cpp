#include "testing/Folders.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace oskelund::test {
namespace {

// The people of the young-to-old set show at 168 of a window's 1024 pixels when all sixteen are spread out.
QImage atTheirSmallest(int type, int grade)
{
    const QString file = packageDir() + QStringLiteral("/images/op08_%1%2.png").arg(type).arg(grade);
    const QImage picture(file);
    EXPECT_FALSE(picture.isNull()) << qPrintable(file);
    return picture.convertToFormat(QImage::Format_ARGB32)
        .scaled(168, 168, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool greyOrWhite(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high >= 150 && high - low <= 24;
}

// The share of the head's pixels, the top sixth of the figure, that are grey or white: hair, beard, brows.
// A bald grandfather's is about a fifth; a head of white hair, half or more; anyone younger, almost none.
double greyOfTheHead(const QImage& picture)
{
    int top = picture.height(), bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 128) {
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    const int headBottom = top + (bottom - top + 1) / 6;
    int ink = 0, grey = 0;
    for (int y = top; y <= headBottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 128) {
                ++ink;
                grey += greyOrWhite(pixel);
            }
        }
    }
    return ink == 0 ? 0 : double(grey) / ink;
}

TEST(GradedPictures, EveryOldPersonIsGreyHairedAndNoYoungerOneIs)
{
    constexpr int oldest = 3;
    for (int type = 0; type < 4; ++type) {
        for (int grade = 0; grade <= oldest; ++grade) {
            const double grey = greyOfTheHead(atTheirSmallest(type, grade));
            if (grade == oldest)
                EXPECT_GE(grey, 0.12) << "op08_" << type << grade;
            else
                EXPECT_LE(grey, 0.03) << "op08_" << type << grade;
        }
    }
}

} // namespace
} // namespace oskelund::test
