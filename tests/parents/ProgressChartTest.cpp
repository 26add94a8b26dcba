/*
 * Checks how a game's history becomes a chart and how the axis under it is marked.
 * levelsUpTo16June builds a series ending on a fixed day, chartOf cuts it to a ProgressPeriod and
 * scales it, and heights and texts reduce results to plain lists. Positions are fractions from 0
 * to 1, across the period for x and from bottom to top for y.
 */
#include "parents/ProgressChart.h"

#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const QDate june16(2021, 6, 16);
const Translator english;
// The search result is dereferenced at once, so the catalogue must hold a game whose last level is
// 100.
const Game& hundredLevels = *std::ranges::find(catalogue(), 100, &Game::maxLevel);

// Consecutive days that end on 16 June.
GameSeries levelsUpTo16June(const std::vector<int>& values)
{
    GameSeries series;
    // Three values start on 14 June, 1 - 3 = -2 days from the 16th. std::ssize is signed, so the
    // difference can go negative instead of wrapping.
    QDate day = june16.addDays(1 - std::ssize(values));
    for (const int value : values)
        series.levels.push_back({std::exchange(day, day.addDays(1)), value});
    return series;
}

std::vector<double> heights(const GameChart& chart)
{
    std::vector<double> ys;
    for (const QPointF& point : chart.levels)
        ys.push_back(point.y());
    return ys;
}

TEST(ProgressChart, ItsBoundsFollowThePeriodsLevels)
{
    struct Case {
        std::vector<int> levels;
        int bottom, top;
        std::vector<double> heights;
    };
    // A height is (level - bottom) / (top - bottom): 7 between 5 and 9 gives 2 / 4 = 0.5, and 2
    // between 1 and 9 gives 0.125. When level 1 is all there is, the top is still 2, which keeps
    // the divisor above zero.
    const std::vector<Case> cases = {
        {{5, 7, 9}, 5, 9, {0, 0.5, 1}},
        {{2, 9}, 1, 9, {0.125, 1}},
        {{7}, 1, 7, {1}},
        {{1, 1, 1}, 1, 2, {0, 0, 0}},
        {{3, 3}, 1, 3, {1, 1}},
        // A level above the game's last one is left out rather than drawn off the chart.
        {{99, 120}, 99, 100, {0}},
    };
    const ProgressPeriod month(PeriodLength::Month, june16);
    for (const auto& [levels, bottom, top, expected] : cases) {
        const GameChart chart = chartOf(levelsUpTo16June(levels), hundredLevels, month);
        EXPECT_EQ(chart.bottom, bottom);
        EXPECT_EQ(chart.top, top);
        ASSERT_EQ(heights(chart).size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(heights(chart)[i], expected[i], 1e-6);
    }
}

TEST(ProgressChart, DaysSitAtTheirHourBetweenThePeriodsEnds)
{
    const ProgressPeriod month(PeriodLength::Month, june16);
    // The 31 days begin on 17 May, so that day has index 0 and 16 June has index 30.
    EXPECT_NEAR(dayPosition({2021, 5, 17}, month), (1.0 / 24 + 0.6) / 31, 1e-6);
    EXPECT_NEAR(dayPosition(june16, month), (30 + 1.0 / 24 + 0.6) / 31, 1e-6);

    // Parentheses make forty fours, where braces would make the two values 40 and 4. The days
    // begin on 8 May, and the 31 from 17 May on remain.
    GameSeries series = levelsUpTo16June(std::vector(40, 4));
    // 1 May lies before the period and drops out, 80 percent becomes 0.8, and 120 is capped at 1.
    series.successRates = {{{2021, 5, 1}, 50}, {{2021, 6, 1}, 80}, {{2021, 6, 2}, 120}};
    const GameChart chart = chartOf(series, hundredLevels, month);
    EXPECT_EQ(chart.levels.size(), 31);
    EXPECT_NEAR(chart.levels.front().x(), dayPosition({2021, 5, 17}, month), 1e-6);
    ASSERT_EQ(chart.successRates.size(), 2);
    EXPECT_EQ(chart.successRates[0].y(), 0.8);
    EXPECT_EQ(chart.successRates[1].y(), 1);
}

TEST(ProgressChart, APeriodWithoutLevelsHasNoChart)
{
    GameSeries series = levelsUpTo16June({3, 4});
    series.successRates = {{june16, 90}};
    // Ends on 14 June 2021, a day before the first level. One step forward covers 15 June 2021 to
    // 14 June 2022, and the next has left both levels behind.
    ProgressPeriod year(PeriodLength::Year, june16.addDays(-2));
    EXPECT_FALSE(chartOf(series, hundredLevels, year).hasData());
    year.forward();
    EXPECT_TRUE(chartOf(series, hundredLevels, year).hasData());
    year.forward();
    EXPECT_FALSE(chartOf(series, hundredLevels, year).hasData());
}

QStringList texts(const Axis& axis)
{
    QStringList marks;
    for (const AxisMark& mark : axis.marks)
        marks << mark.text;
    return marks;
}

TEST(ProgressChart, AMonthIsMarkedEverySecondDayAndAYearByMonths)
{
    const Axis month = axisOf({PeriodLength::Month, june16}, english);
    EXPECT_EQ(texts(month).join(' '), "17 19 21 23 25 27 29 31 2 4 6 8 10 12 14 16");
    EXPECT_EQ(month.oldestEnd, "May");
    EXPECT_EQ(month.newestEnd, "Jun");

    const Axis year = axisOf({PeriodLength::Year, june16}, Translator(Language::DE));
    EXPECT_EQ(texts(year).join(' '), "Jul Aug Sep Okt Nov Dez Jan Feb Mär Apr Mai Jun");
    EXPECT_EQ(year.oldestEnd, "2020");
    EXPECT_EQ(year.newestEnd, "2021");
    const ProgressPeriod decemberYear(PeriodLength::Year, {2021, 12, 31});
    const Axis december = axisOf(decemberYear, english);
    EXPECT_EQ(texts(december).front(), "Jan");
    EXPECT_EQ(texts(december).back(), "Dec");
    for (const AxisMark& mark : december.marks) {
        EXPECT_GT(mark.x, 0);
        EXPECT_LT(mark.x, 1);
    }
}

// A year that ends on 30 December begins on the 31st of the year before, under its first month, January.
TEST(ProgressChart, TheYearsAtTheEndsAreThoseOfTheMonthsBesideThem)
{
    const Axis year = axisOf({PeriodLength::Year, {2026, 12, 30}}, Translator(Language::RU));
    EXPECT_EQ(texts(year).front(), "янв.");
    EXPECT_EQ(year.oldestEnd, "2026");
    EXPECT_EQ(year.newestEnd, "2026");
    // These 31 days begin on 30 November, so the older end still names November.
    const Axis month = axisOf({PeriodLength::Month, {2026, 12, 30}}, Translator(Language::RU));
    EXPECT_EQ(month.oldestEnd, "нояб.");
    EXPECT_EQ(month.newestEnd, "дек.");
}

} // namespace
} // namespace oskelund
