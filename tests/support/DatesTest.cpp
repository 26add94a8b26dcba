/*
 * Checks the date helpers against a fixed Sunday, passing the current time in, so that no result
 * depends on the day of the run. The cases centre on boundaries: one in the morning, midnight, a
 * clock change, and the edges of a week or a year.
 */
#include "support/Dates.h"

#include "testing/Printing.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const QDate sunday(2021, 3, 7);

TEST(Dates, StoredAndShownForms)
{
    EXPECT_EQ(shortDateString(sunday), "3/7/2021");
    EXPECT_EQ(eightDigitDate(sunday), "20210307");
    EXPECT_EQ(sixDigitTime({21, 30, 5}), "213005");
    // Numbers outside 1 to 12 yield captions instead of an error.
    EXPECT_EQ((QStringList{monthName(0), monthName(9), monthName(13)}),
              (QStringList{"Month", "September", "Set month"}));
}

TEST(Dates, DaysTurnAtOneInTheMorning)
{
    // The results match whole days since one o'clock on the stored date, cut toward zero: 23.5
    // hours give 0, 24 give 1, and a date 64 hours ahead gives -2. Unreadable dates give -1,
    // whereas absentDate counts as a real date.
    const std::vector<std::tuple<QString, QTime, int>> cases = {
        {"3/6/2021", {0, 30}, 0},   {"3/6/2021", {1, 0}, 1},   {"3/7/2021", {0, 30}, 0},
        {"3/8/2021", {9, 0}, 0},    {"3/10/2021", {9, 0}, -2}, {" 3/ 1/2021 ", {9, 0}, 6},
        {absentDate, {9, 0}, 1893}, {"", {9, 0}, -1},          {"2/30/2021", {9, 0}, -1},
        {"13/1/2021", {9, 0}, -1},  {"1/1/0", {9, 0}, -1},     {"1/1/3001", {9, 0}, -1},
        {"12/31", {9, 0}, -1},
    };
    for (const auto& [stored, time, days] : cases)
        EXPECT_EQ(daysSince(stored, {sunday, time}), days) << qPrintable(stored);
}

TEST(Dates, ADayIsReadOffTheWallClock)
{
    // Noon to noon here is 23 hours, because the offset grows from one hour to two; dividing
    // elapsed time by 24 hours would give 0.
    const QDateTime winter({2021, 3, 27}, {12, 0}, QTimeZone(3600));
    const QDateTime summer({2021, 3, 28}, {12, 0}, QTimeZone(7200));
    EXPECT_EQ(daysBetween(winter, summer), 1);
}

TEST(Dates, MinutesRunOnAcrossMidnight)
{
    const int elevenAtNight = 23 * 60;
    EXPECT_EQ(minutesPassedSince(u"3/6/2021", elevenAtNight, {sunday, {0, 30}}), 90);
    // The date changes at midnight here, not at one as in daysSince, so 23:00 to 1:30 is simply
    // 150.
    EXPECT_EQ(minutesPassedSince(u"3/6/2021", elevenAtNight, {sunday, {1, 30}}), 150);
    EXPECT_EQ(minutesPassedSince(u"3/7/2021", 600, {sunday, {12, 1}}), 121);
}

TEST(Dates, WeeksAndAges)
{
    const QDate saturday(2021, 3, 13);
    EXPECT_EQ(lastSunday(sunday), sunday);
    EXPECT_EQ(lastSunday(saturday), sunday);
    // The window includes its last day: seven days ending on the 13th start on the 7th. A length
    // of 0 gives the day itself.
    EXPECT_EQ(windowStart(saturday, 7), sunday);
    EXPECT_EQ(windowStart(saturday, 0), saturday);
    // Months can reach 12 just before a year is full. Of 400 days, 35 remain after the year, which
    // make one month.
    EXPECT_EQ(std::pair(Age{364}.years(), Age{364}.months()), std::pair(0, 12));
    EXPECT_EQ(std::pair(Age{400}.years(), Age{400}.months()), std::pair(1, 1));
}

} // namespace
} // namespace oskelund
