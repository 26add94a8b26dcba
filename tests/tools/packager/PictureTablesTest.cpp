/*
 * Checks the picture tables of the finished package, first by their rows and files, then by how
 * the pictures look. One test compares row counts and hashes files to find a picture used twice in
 * a table; the other shrinks pictures to the smallest scale of their table and counts the pixels
 * that set neighbouring rows apart. Both pass over the rows whose picture is meant to repeat.
 */
#include "testing/Folders.h"
#include "testing/Visit.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QSet>

#include <algorithm>

namespace oskelund::test {
namespace {

struct Table {
    PictureTable table;
    std::size_t rows;
    double smallestScale; // in any game
};

using enum PictureTable;

constexpr Table tables[] = {
    {Cars, 135, 0.35}, {Hous, 108, 1}, {Bugs, 225, 0.5},  {Wood, 450, 0.38}, {Toys, 363, 0.6},
    {Otop, 363, 0.6},  {TlR, 363, 1},  {Elph, 1638, 0.5}, {Butr, 1638, 0.5}, {Tran, 1638, 0.5},
};

// An animal alone is the same picture wherever it is to go, so only its first row counts.
std::vector<PictureRow> distinctRows(PictureTable table)
{
    std::vector<PictureRow> rows = pictures().select(table, {});
    if (table == Toys || table == Otop || table == TlR)
        std::erase_if(rows, [](const PictureRow& row) {
            // Of the rows of type 1, those with 1 or 2 in the third category are dropped, and the
            // one with 0 stays for them.
            return row.type == 1 && (row.categories[2] == 1 || row.categories[2] == 2);
        });
    return rows;
}

// As it shows in a window of 1024 x 768.
QImage onScreen(const PictureRow& row, double scale)
{
    // The result has the row's size times the scale, whatever the file's own size. Premultiplied,
    // a fully transparent pixel is 0 in all channels, so colours hidden in it can't count as a
    // difference.
    return QImage(packageDir() + '/' + row.file)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(row.size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A pixel counts once if its most different channel is more than 64 apart: 200 against 136 does
// not count, 200 against 135 does. Both images must have the same size, as the loops follow the
// first.
int clearlyDifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))}) > 64;
        }
    }
    return count;
}

// A row compared with itself has no differences, so it is never its own neighbour.
bool differInOneAttribute(const PictureRow& a, const PictureRow& b)
{
    int differences = 0;
    for (int i = 0; i < categoryCount; ++i)
        differences += a.categories[i] != b.categories[i];
    return a.type == b.type && differences == 1;
}

TEST(PictureTables, HoldEveryCombinationOnceWithAPictureOfItsOwn)
{
    for (const auto& [table, rowCount, scale] : tables) {
        EXPECT_EQ(pictures().select(table, {}).size(), rowCount) << qPrintable(tableName(table));
        // Starts afresh for each table, so different tables may share a picture.
        QSet<QByteArray> seen;
        for (const PictureRow& row : distinctRows(table)) {
            QFile file(packageDir() + '/' + row.file);
            ASSERT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(row.file);
            const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
            EXPECT_FALSE(seen.contains(hash)) << qPrintable(row.file);
            seen << hash;
        }
    }
}

TEST(PictureTables, ShowEachAttributeAtTheirSmallestScale)
{
    constexpr int smallestMark = 7 * 7;
    // A fixed seed picks the same rows on each run, so that a failure can be repeated.
    Random random(1);
    for (const auto& [table, rowCount, scale] : tables) {
        const std::vector<PictureRow> rows = distinctRows(table);
        // Comparing all pairs of a table of 1638 rows would take some 2.7 million checks; 12 rows
        // against all need under 20,000.
        for (const PictureRow& row : random.sample(rows, 12)) {
            const QImage picture = onScreen(row, scale);
            for (const PictureRow& other : rows) {
                if (!differInOneAttribute(row, other))
                    continue;
                EXPECT_GE(clearlyDifferentPixels(picture, onScreen(other, scale)), smallestMark)
                    << qPrintable(row.file) << " and " << qPrintable(other.file);
            }
        }
    }
}

} // namespace
} // namespace oskelund::test
