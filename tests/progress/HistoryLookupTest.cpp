#include "progress/HistoryLookup.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const Series dailyJune =
    parseHistory(u",202106101,202106112,202106123,202106134,202106145,202106156,202106167");
const Series gappy = parseHistory(u",202106104,202106146,202106165");

TEST(HistoryLookup, ADayGivesItsOwnEntryOrNone)
{
    struct Case {
        QDate day;
        int value, before, beforeEntry, change;
    };
    const std::vector<Case> cases = {
        {{2021, 6, 16}, 5, 6, 6, -1},
        {{2021, 6, 14}, 6, 4, 4, 2},
        // The first entry has no predecessor: with no level known from before it, it shows no change.
        {{2021, 6, 10}, 4, noValue, noValue, 0},
        // A day without an entry finds nothing, though later entries exist.
        {{2021, 6, 12}, noValue, 4, noValue, noValue},
        {{2021, 6, 9}, noValue, noValue, noValue, noValue},
        {{2021, 6, 17}, noValue, 5, noValue, noValue},
    };
    for (const auto& [day, value, before, beforeEntry, change] : cases) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(valueOn(gappy, day), value);
        EXPECT_EQ(valueBefore(gappy, day), before);
        EXPECT_EQ(valueBeforeEntryOn(gappy, day), beforeEntry);
        EXPECT_EQ(changeOn(gappy, day, noValue), change);
    }
    // The level that the game started at is what the first day is measured from; later days ignore it.
    EXPECT_EQ(changeOn(gappy, {2021, 6, 10}, 2), 2);
    EXPECT_EQ(changeOn(gappy, {2021, 6, 14}, 2), 2);
}

TEST(HistoryLookup, APeriodGivesItsValuesNewestFirst)
{
    EXPECT_EQ(valuesBetween(dailyJune, {2021, 6, 10}, {2021, 6, 16}), (std::vector{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(valuesBetween(dailyJune, {2021, 6, 12}, {2021, 6, 13}), (std::vector{4, 3}));
    EXPECT_EQ(valueBefore(dailyJune, {2021, 6, 12}), 2);
    EXPECT_TRUE(valuesBetween(dailyJune, {2021, 6, 17}, {2021, 6, 23}).empty());
    EXPECT_TRUE(valuesBetween(gappy, {2021, 6, 11}, {2021, 6, 13}).empty());
    EXPECT_TRUE(valuesBetween({}, {2021, 6, 11}, {2021, 6, 13}).empty());
    EXPECT_EQ(allValues(gappy), (std::vector{5, 6, 4}));
}

// The walk stops at the first entry older than the period, so an entry stored out of order beyond it is
// not seen: what is shown depends on what was stored last, as the series writer keeps it.
TEST(HistoryLookup, TheWalkStopsAtTheFirstOlderEntry)
{
    const Series disordered = parseHistory(u",202107013,202106201,202108028,202107155");
    EXPECT_EQ(valuesBetween(disordered, {2021, 6, 25}, {2021, 8, 31}), (std::vector{5, 8}));
    EXPECT_EQ(valueOn(disordered, {2021, 7, 1}), noValue);
}

} // namespace
} // namespace oskelund
