/*
 * Checks the CSV export at two depths: the text built for one file, and the three files on disk as
 * another program reads them. The small history from sampleHistory feeds both, so the same days
 * and values turn up in the text, in the parsed rows and in the failure case. Each file holds one
 * block per game, with a title, a header, the days and a blank line.
 */
#include "parents/ProgressExport.h"

#include "storage/Files.h"
#include "support/Error.h"
#include "testing/Printing.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const Translator english;

ProgressHistory sampleHistory()
{
    // A stored entry is a comma, eight digits of date and then the value with no separator:
    // 202106163 is level 3 on 16 June 2021, and 2020022912 is 12 puzzles on a leap day. Entries
    // run from oldest to newest, the reverse of the exported order.
    ProgressHistory history;
    history.games[41].levels = parseHistory(u",202106163,202106174");
    history.games[41].successRates = parseHistory(u",2021061690");
    history.games[0].puzzles = parseHistory(u",2020022912");
    return history;
}

TEST(ProgressExport, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(csvField("Reading Game"), "Reading Game");
    // A comma, a quote or a line break forces quoting, and inner quotes are doubled. Spaces alone
    // do not.
    EXPECT_EQ(csvField("More, Less, & Equal"), "\"More, Less, & Equal\"");
    EXPECT_EQ(csvField("the \"odd\" one"), "\"the \"\"odd\"\" one\"");
    EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
}

TEST(ProgressExport, ABlockListsTheNewestDayFirst)
{
    const QString text = csvText(sampleHistory(), exportFiles()[0], english);
    EXPECT_TRUE(text.contains("\r\n\r\n\"Math Comparison: More, Less, & Equal\"\r\nLevel,Date\r\n"
                              "4,2021-06-17T01:00:00\r\n3,2021-06-16T01:00:00\r\n\r\n"
                              "Reading Game\r\nLevel,Date\r\n\r\n"));
    EXPECT_TRUE(text.startsWith("Notice Differences in Shapes\r\nLevel,Date\r\n\r\n"));
    // One line break ends the last header, one is the block's blank line, and one more closes the
    // file.
    EXPECT_TRUE(text.endsWith("\r\n\r\n\r\n"));
    // A game without any days still gets its title and header, so a game's index is also its
    // block's index.
    EXPECT_EQ(text.count("Level,Date\r\n"), gameCount);
}

// Read back by an independent reader: the csv module splits the blocks as a spreadsheet would.
QJsonArray readBack(const QString& file)
{
    // A block is stored only when a blank row follows it, so the last game is found only if the
    // file ends with one. Further blank rows add nothing. Opening with newline='' leaves the line
    // breaks to the csv module.
    const char* script = R"(
import csv, json, sys
blocks, block = [], []
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for row in csv.reader(f):
        if row:
            block.append(row)
        elif block:
            blocks.append(block)
            block = []
print(json.dumps(blocks))
)";
    QProcess python;
    // With -c, the file path arrives as sys.argv[1]. If python3 cannot run, the result is an empty
    // array and the callers' size checks fail too.
    python.start("python3", {"-c", script, file});
    EXPECT_TRUE(python.waitForFinished(20000));
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

TEST(ProgressExport, WritesThreeFilesThatACsvReaderSplitsIntoGames)
{
    QTemporaryDir folder;
    // Exported twice into one folder: the English files must replace the German ones, as appending
    // would double the number of blocks.
    exportProgress(sampleHistory(), folder.path(), Translator(Language::DE));
    exportProgress(sampleHistory(), folder.path(), english);

    const QJsonArray levels = readBack(folder.filePath("DifficultyLevels_OverTime.csv"));
    ASSERT_EQ(levels.size(), gameCount);
    const QJsonArray comparison =
        QJsonArray{QJsonArray{"Math Comparison: More, Less, & Equal"}, QJsonArray{"Level", "Date"},
                   QJsonArray{"4", "2021-06-17T01:00:00"}, QJsonArray{"3", "2021-06-16T01:00:00"}};
    EXPECT_EQ(levels[41], comparison);
    EXPECT_EQ(levels[42], (QJsonArray{QJsonArray{"Reading Game"}, QJsonArray{"Level", "Date"}}));

    const QJsonArray rates = readBack(folder.filePath("SuccessRate_OverTime.csv"));
    ASSERT_EQ(rates.size(), gameCount);
    // Rows 0 and 1 are the title and the header, so row 2 is the newest day.
    EXPECT_EQ(rates[41].toArray()[2], (QJsonArray{"90", "2021-06-16T01:00:00"}));
    const QJsonArray puzzles = readBack(folder.filePath("NumberOfPuzzles_OverTime.csv"));
    ASSERT_EQ(puzzles.size(), gameCount);
    EXPECT_EQ(puzzles[0].toArray()[1], (QJsonArray{"NumberOfPuzzles", "Date"}));
    EXPECT_EQ(puzzles[0].toArray()[2], (QJsonArray{"12", "2020-02-29T01:00:00"}));
}

TEST(ProgressExport, AFileThatCannotBeWrittenIsNamedAndKeepsItsOldContent)
{
    QTemporaryDir folder;
    writeFileAtomically(folder.filePath("NumberOfPuzzles_OverTime.csv"), "old");
    // A folder that has the file's name makes this one write fail. The levels file is complete by
    // then, and the puzzles file must keep its old content.
    QDir(folder.path()).mkdir("SuccessRate_OverTime.csv");
    try {
        exportProgress(sampleHistory(), folder.path(), english);
        FAIL() << "The export reported success";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith("The progress data could not be saved."));
        EXPECT_TRUE(error.message().contains(folder.filePath("SuccessRate_OverTime.csv")));
    }
    EXPECT_TRUE(readFile(folder.filePath("DifficultyLevels_OverTime.csv")).startsWith("Notice"));
    EXPECT_EQ(readFile(folder.filePath("NumberOfPuzzles_OverTime.csv")), "old");
}

} // namespace
} // namespace oskelund
