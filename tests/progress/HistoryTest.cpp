/*
 * Checks the text form of a history, in which each entry is an eight-digit date followed directly
 * by its value, with commas between entries. It covers writing today's entry, parsing a damaged
 * series and cutting a series to its last entries.
 */
#include "progress/History.h"

#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const QDate today(2021, 6, 17);

TEST(History, OnlyTodaysLastEntryIsRewritten)
{
    struct Case {
        QString before, afterSetting, afterAdding;
    };
    // Adding to 60 gives 63, adding to the largest int stays there, and an unreadable value counts
    // as 0. In the last case today's entry is followed by another, so it is left alone and a new
    // one is appended.
    const std::vector<Case> cases = {
        {"", ",202106173", ",202106173"},
        {",20210616100", ",20210616100,202106173", ",20210616100,202106173"},
        {",20210616100,2021061760", ",20210616100,202106173", ",20210616100,2021061763"},
        {"2021061760", ",202106173", ",2021061763"},
        {",202106172147483647", ",202106173", ",202106172147483647"},
        {",20210617x", ",202106173", ",202106173"},
        {",202106179,2021", ",202106179,2021,202106173", ",202106179,2021,202106173"},
    };
    Preferences preferences;
    Student student(preferences, 0);
    const StudentKey<QString> series{"series"};
    for (const auto& [before, afterSetting, afterAdding] : cases) {
        student.set(series, before);
        setTodaysEntry(student, series, today, 3);
        EXPECT_EQ(student.get(series), afterSetting);
        student.set(series, before);
        addToTodaysEntry(student, series, today, 3);
        EXPECT_EQ(student.get(series), afterAdding);
    }
}

TEST(History, AMalformedEntryHarmsNoOther)
{
    // Entries without a value, with 30 February, with letters or with dashes are dropped; a
    // negative value is valid.
    const std::vector<HistoryEntry> expected = {{{2021, 6, 16}, 100}, {today, -4}};
    EXPECT_EQ(parseHistory(u",20210616100,20210616,2021,,202102305,20210616x,2021-6-165,20210617-4"),
              expected);
}

TEST(History, TheLastTwentyShortEntriesAllReadBack)
{
    QString series;
    for (int day = 1; day <= 21; ++day) {
        // Up to twenty entries come back unchanged, leading comma included. The cut made at
        // twenty-one drops that comma, and parseHistory has to read the first entry all the same.
        EXPECT_EQ(lastHistoryEntries(series, 20), series);
        series += ',' + eightDigitDate({2021, 6, day}) + '5';
    }
    const QString last = lastHistoryEntries(series, 20);
    EXPECT_TRUE(last.startsWith("202106025,"));
    const auto entries = parseHistory(last);
    ASSERT_EQ(entries.size(), 20);
    EXPECT_EQ(entries.back().date, QDate(2021, 6, 21));
}

} // namespace
} // namespace oskelund
