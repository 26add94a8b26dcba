/*
 * Checks two uses of the picture database: selecting rows by conditions, and installing the
 * package's file as a copy in the data folder. Both tests start from a small SQLite table written
 * by the fixture. The selection reads it directly, while the installation test changes or breaks
 * the original and then looks at what the copy holds.
 */
#include "storage/PictureDatabase.h"

#include "storage/Files.h"
#include "storage/Sqlite.h"
#include "testing/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

class PictureDatabaseTest : public testing::Test {
protected:
    // The widths are unique, so a test can tell rows apart by them. The rows are not sorted by
    // file name, which makes table order visible, and the doubled quote in the SQL stands for a
    // single one.
    PictureDatabaseTest()
    {
        change(R"(CREATE TABLE tl_r (filename, type, category0, category1, category2, category3, category4,
                      category5, category6, category7, category8, category9, width, height);
                  INSERT INTO tl_r (filename, type, category0, category9, width, height)
                  VALUES ('c', 1, 0, 5, 10, 20), ('a', 1, 1, 6, 30, 40), ('it''s "b"', 2, 2, 6, 50, 60))");
    }

    void change(const char* sql)
    {
        sqlite::Database(original, sqlite::Database::Access::ReadWrite).execute(sql);
    }
    QString install() { return installPictureDatabase(package.path(), data.path()); }

    QTemporaryDir package;
    QTemporaryDir data;
    // Must stay below `package`, since members are initialised in order of declaration.
    QString original = package.filePath("images.sqlite");
};

TEST_F(PictureDatabaseTest, SelectsTheRowsThatMeetAllConditionsInTableOrder)
{
    using enum PictureCondition::Comparison;
    // Conditions are joined by "and": `AtMost` 1 in column 0 keeps widths 10 and 30, `AtLeast` 6
    // in column 9 keeps 30 and 50, so 30 alone is left.
    const std::vector<std::pair<std::vector<PictureCondition>, std::vector<int>>> cases = {
        {{}, {10, 30, 50}},
        {{{PictureCondition::typeColumn, Equal, 1}}, {10, 30}},
        {{{0, Different, 1}}, {10, 50}},
        {{{0, AtMost, 1}, {9, AtLeast, 6}}, {30}},
        {{{9, Equal, 7}}, {}},
    };
    const PictureDatabase pictures(original);
    for (const auto& [conditions, expectedWidths] : cases) {
        std::vector<int> widths;
        for (const PictureRow& row : pictures.select(PictureTable::TlR, conditions))
            widths.push_back(row.size.width());
        EXPECT_EQ(widths, expectedWidths);
    }
    // The table stores bare names; the lookup takes them with "images/" in front.
    EXPECT_EQ(pictures.size(PictureTable::TlR, "images/it's \"b\""), QSize(50, 60));
    EXPECT_EQ(pictures.size(PictureTable::TlR, "images/d"), std::nullopt);
    EXPECT_THROW(pictures.select(PictureTable::Cars, {}), Error);
    EXPECT_EQ(pictureTableNamed(u"tl_r; DROP TABLE tl_r"), std::nullopt);
}

TEST_F(PictureDatabaseTest, ThePackageReplacesTheCopyOnlyIfItIsSound)
{
    const QString copy = install();
    change("DELETE FROM tl_r WHERE type = 1");
    install();

    // SQLite opens an empty file as a database without tables, so refusing it takes more than a
    // successful open.
    for (const char* malformed : {"", "not a database"}) {
        writeFileAtomically(original, malformed);
        EXPECT_THROW(install(), Error) << malformed;
    }
    QFile::remove(original);
    EXPECT_THROW(install(), Error);
    // One row shows two things: the second install replaced the first copy of three rows, and the
    // failed ones left it alone.
    EXPECT_EQ(PictureDatabase(copy).select(PictureTable::TlR, {}).size(), 1);
}

} // namespace
} // namespace oskelund
