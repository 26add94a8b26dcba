/*
 * Checks what the colouring book puts on disk and which colour a page opens with. An export is
 * named by its time and must never overwrite an earlier one, whereas the store keeps one colouring
 * and one icon for each page and replaces them at every save. The file tests work in a temporary
 * folder that is removed when they end.
 */
#include "playtime/colouring/Pictures.h"
#include "playtime/colouring/Palette.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oskelund;

// The name has no morning or afternoon mark, so 15:04:05 and 03:04:05 give the same one, and both
// midnight and noon are written as 12.
TEST(ColouringExport, NamesAPictureByTheTwelveHourClock)
{
    const QDate day(2024, 12, 18);
    EXPECT_EQ(exportName(QDateTime(day, QTime(15, 4, 5))), "03-04-05_18-12-24");
    EXPECT_EQ(exportName(QDateTime(day, QTime(3, 4, 5))), "03-04-05_18-12-24");
    EXPECT_EQ(exportName(QDateTime(day, QTime(0, 30, 0))), "12-30-00_18-12-24");
    EXPECT_EQ(exportName(QDateTime(day, QTime(12, 0, 9))), "12-00-09_18-12-24");
}

TEST(ColouringExport, NeverReplacesAPicture)
{
    QTemporaryDir dir;
    // Not created here: exporting has to make the folder itself.
    const QString folder = dir.path() + "/ColoringBook";
    QImage picture(8, 6, QImage::Format_RGB32);
    const QDate day(2024, 12, 18);
    QStringList paths;
    for (const QTime time : {QTime(15, 4, 5), QTime(15, 4, 5), QTime(3, 4, 5)}) {
        // The number of files so far sets the shade, 0, 100 or 200, so an overwritten file would
        // show the wrong one below.
        picture.fill(QColor(paths.size() * 100, 0, 0));
        paths << exportPicture(picture, folder, QDateTime(day, time));
    }
    // The third time is twelve hours away from the others but has the same name, so it too gets a
    // number.
    EXPECT_EQ(paths, QStringList({folder + "/03-04-05_18-12-24.png", folder + "/03-04-05_18-12-24_2.png",
                                  folder + "/03-04-05_18-12-24_3.png"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QImage(paths[i]).pixel(0, 0), QColor(i * 100, 0, 0).rgb());
    // Hidden files are listed as well, because a temporary file may have a name that a plain
    // listing leaves out.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "no temporary file left behind";
}

TEST(ColouringStore, KeepsEachPagesColouringAndIcon)
{
    QTemporaryDir dir;
    ColouringStore store(dir.path() + "/colouring");
    // A page that was never saved gives a null image, not an error.
    EXPECT_TRUE(store.colouring("Animals-01").isNull());
    EXPECT_TRUE(store.icon("Animals-01").isNull());

    QImage colouring(880, 660, QImage::Format_ARGB32);
    colouring.fill(Qt::transparent);
    // One opaque pixel beside a transparent one shows that exact colours and alpha both survive
    // the file.
    colouring.setPixel(5, 5, qRgba(1, 2, 3, 255));
    QImage picture(880, 660, QImage::Format_RGB32);
    picture.fill(Qt::green);
    store.save("Animals-01", colouring, picture);
    store.save("Animals-01", colouring, picture); // replacing is fine

    EXPECT_EQ(store.colouring("Animals-01").pixel(5, 5), qRgba(1, 2, 3, 255));
    EXPECT_EQ(qAlpha(store.colouring("Animals-01").pixel(6, 5)), 0);
    // The icon is the picture at half its size: 880 x 660 becomes 440 x 330.
    EXPECT_EQ(store.icon("Animals-01").size(), QSize(440, 330));
    EXPECT_TRUE(store.colouring("Animals-02").isNull());
}

TEST(ColouringPalette, OpensAPageWithItsColourOrThePalettesDefault)
{
    const Palette palette = colouringPalette();
    EXPECT_GE(palette.colours.size(), 12);
    EXPECT_LE(palette.colours.size(), 16);
    EXPECT_EQ(palette.startingColour(5), 5);
    EXPECT_EQ(palette.startingColour(-1), 3);
    // The size is the first index past the end, so it falls back to the default just as -1 does.
    EXPECT_EQ(palette.startingColour(int(palette.colours.size())), 3);
    // Here the default, 7, is itself out of range for two colours, so the first colour is taken.
    const Palette odd{{Qt::red, Qt::blue}, 7};
    EXPECT_EQ(odd.startingColour(9), 0);
}
