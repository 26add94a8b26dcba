/*
 * Checks the arithmetic behind the progress table: which days a period covers, what a game's
 * figures are over those days, how they turn into cells, and how games add up to totals. Series
 * are written in their stored form and parsed, then passed with a ProgressPeriod to figuresOf or
 * totalsOf. Dates are fixed around 16 June 2021, and "today" is an argument of label, so the
 * results do not depend on the day of the run.
 */
#include "parents/ProgressCells.h"
#include "parents/ProgressHistory.h"

#include "testing/Printing.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

const QDate june16(2021, 6, 16);
const Translator english;

ProgressPeriod period(PeriodLength length, QDate newest = june16)
{
    return {length, newest};
}

// Leaves startLevel at its default, which stands for a starting level that is not known.
GameSeries levels(QStringView series)
{
    return {.levels = parseHistory(series)};
}

TEST(ProgressPeriod, ItsLabelNamesTheDaysItCoversInTheAppLanguage)
{
    struct Case {
        ProgressPeriod period;
        Language language;
        QString label;
    };
    using enum Language;
    // A period is counted back from its newest day, which is included: a week is 7 days, a month
    // 31 and a year 365, whatever the calendar says. Only a single day equal to the given today is
    // called "Today"; other single days get their weekday.
    const std::vector<Case> cases = {
        {period(PeriodLength::Day), EN, "Today, Jun 16, 2021"},
        {period(PeriodLength::Day, {2021, 6, 15}), EN, "Tuesday, Jun 15, 2021"},
        {period(PeriodLength::Week), EN, "Jun 10, 2021 \u2014 Jun 16, 2021"},
        {period(PeriodLength::Month), EN, "May 17, 2021 \u2014 Jun 16, 2021"},
        {period(PeriodLength::Year), EN, "Jun 17, 2020 \u2014 Jun 16, 2021"},
        {period(PeriodLength::Day), DE, "Heute, 16. Juni 2021"},
        {period(PeriodLength::Day), CN, "今天，2021年6月16日"},
        {period(PeriodLength::Day, {2021, 6, 15}), RU, "Вторник, 15 июн. 2021"},
        {period(PeriodLength::Week, {2026, 12, 30}), ES, "24 dic 2026 \u2014 30 dic 2026"},
        {period(PeriodLength::Week, {2026, 12, 30}), BR, "24 dez. 2026 \u2014 30 dez. 2026"},
    };
    for (const auto& [period, language, label] : cases)
        EXPECT_EQ(period.label(june16, Translator(language)), label) << qPrintable(languageCode(language));
}

TEST(ProgressPeriod, MovesByWholePeriodsAndKeepsItsEndWhenItsLengthChanges)
{
    ProgressPeriod week = period(PeriodLength::Week);
    week.back();
    EXPECT_EQ(week.oldest(), QDate(2021, 6, 3));
    EXPECT_EQ(week.newest(), QDate(2021, 6, 9));
    // Two steps forward from 9 June end on 23 June. The period itself does not stop at today.
    week.forward();
    week.forward();
    EXPECT_EQ(week.newest(), QDate(2021, 6, 23));
    // Only the oldest day moves when the length changes, so the next step back is a whole year
    // from 23 June.
    week.setLength(PeriodLength::Year);
    EXPECT_EQ(week.newest(), QDate(2021, 6, 23));
    week.back();
    EXPECT_EQ(week.newest(), QDate(2020, 6, 23));

    ProgressPeriod day = period(PeriodLength::Day);
    day.back();
    EXPECT_EQ(day.oldest(), QDate(2021, 6, 15));
    EXPECT_EQ(day.newest(), QDate(2021, 6, 15));
}

// The example that caregivers are shown: a level that dipped on the day but rose over the week.
TEST(ProgressFigures, ADayAndAWeekOfTheSameSeries)
{
    // Levels 4, 6 and 5 on 10, 14 and 16 June. The change is the period's highest level less the
    // last level before the period. For the day that is 5 - 6 = -1; for the week nothing comes
    // before, so the starting level counts and 6 - 3 = 3.
    GameSeries game = levels(u",202106104,202106146,202106165");
    game.startLevel = 3;
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Day)).levelChange, -1);
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Week)).levelChange, 3);
    EXPECT_EQ(levelChangeCell(-1, english), (Cell{"\u2193 -1 Level", Tone::Poor}));
    EXPECT_EQ(levelChangeCell(5, english), (Cell{"\u2191 5 Levels", Tone::Good}));
}

TEST(ProgressFigures, APeriodSumsPuzzlesAndRoundsTheRateUp)
{
    // In the week, 5 + 7 = 12 puzzles, and the rates 80 and 81 average 80.5, shown as 81. The
    // highest level is 3, and the last one before the week was 5 on 31 May, hence -2. For 15 June
    // alone the level before is 3, so 2 - 3 = -1.
    const GameSeries game{
        .levels = parseHistory(u",202105315,202106123,202106152"),
        .successRates = parseHistory(u",2021061280,2021061581"),
        .puzzles = parseHistory(u",202105319,202106125,202106157"),
    };
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Week)), (GameFigures{12, 81, -2, 3}));
    // Nothing was played on 16 June, so the figures stay at their defaults and no earlier level is
    // carried into the day.
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Day)), (GameFigures{}));
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Day, {2021, 6, 15})), (GameFigures{7, 81, -1, 2}));
    EXPECT_EQ(figuresOf(levels(u",202106151"), period(PeriodLength::Week)).levelChange, 0);
}

// A game's first day is measured from the level it started at, not from level 1; where that is not known,
// the first day's own level stands in and nothing is claimed.
TEST(ProgressFigures, AGamesFirstDayCountsFromItsStartingLevel)
{
    // Level 42 on 15 June and 43 on 16 June; the value may have several digits because the date
    // always takes eight.
    GameSeries game = levels(u",2021061542,2021061643");
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Day, {2021, 6, 15})).levelChange, 0);
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Week)).levelChange, 1);
    // With the start known, 15 June gives 42 - 40 = 2 and the week 43 - 40 = 3. 16 June alone
    // still gives 43 - 42 = 1, as an earlier day exists.
    game.startLevel = 40;
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Day, {2021, 6, 15})).levelChange, 2);
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Day)).levelChange, 1);
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Week)).levelChange, 3);
    EXPECT_EQ(figuresOf(game, period(PeriodLength::Week, {2021, 6, 23})), (GameFigures{}));
}

TEST(ProgressFigures, TheCellsShowTrafficLightsAndDashes)
{
    struct Case {
        Cell cell, shown;
    };
    // The pairs sit on both sides of each limit: 94 and up is good, 77 to 93 fair, and below that
    // poor. Zero puzzles is a real figure and shows as 0, while noValue shows a dash. Russian
    // needs three plural forms, which 21, 2 and -5 exercise.
    const std::vector<Case> cases = {
        {successCell(94), {"94%", Tone::Good}},
        {successCell(93), {"93%", Tone::Fair}},
        {successCell(77), {"77%", Tone::Fair}},
        {successCell(76), {"76%", Tone::Poor}},
        {successCell(noValue), {"\u2014", Tone::Absent}},
        {puzzlesCell(0, english.locale()), {"0"}},
        {puzzlesCell(1234, Translator(Language::DE).locale()), {"1.234"}},
        {puzzlesCell(noValue, english.locale()), {"\u2014", Tone::Absent}},
        {levelChangeCell(0, english), {"\u2014 no change", Tone::Fair}},
        {highestLevelCell(7, 30, english), {"7 of 30"}},
        {highestLevelCell(noValue, 30, english), {"\u2014", Tone::Absent}},
        {levelChangeCell(2, Translator(Language::DE)), {"\u2191 2 Level", Tone::Good}},
        {levelChangeCell(1, english), {"\u2191 1 Level", Tone::Good}},
        {levelChangeCell(2, Translator(Language::RU)), {"\u2191 2 уровня", Tone::Good}},
        {levelChangeCell(-5, Translator(Language::RU)), {"\u2193 -5 уровней", Tone::Poor}},
        {levelChangeCell(21, Translator(Language::RU)), {"\u2191 21 уровень", Tone::Good}},
        {levelChangeCell(1, Translator(Language::ES)), {"\u2191 1 nivel", Tone::Good}},
    };
    for (const auto& [cell, shown] : cases)
        EXPECT_EQ(cell, shown);
}

TEST(ProgressTotals, CountOnlyTheGamesThatHaveFigures)
{
    // The fields compared are games finished, puzzles and mean rate. On 16 June that is 1, 5 + 3 =
    // 8, and (90 + 85) / 2 = 87.5, cut to 87. A game's own mean rounds up, but this mean across
    // games is truncated.
    ProgressHistory history;
    history.games[0].successRates = parseHistory(u",2021061690");
    history.games[0].puzzles = parseHistory(u",202106165");
    history.games[5].successRates = parseHistory(u",2021061481,2021061685");
    history.games[5].puzzles = parseHistory(u",2021061410,202106163");
    history.gamesFinished = parseHistory(u",202106142,202106161");

    EXPECT_EQ(totalsOf(history, period(PeriodLength::Day)), (ProgressTotals{1, 8, 87}));
    // Game 5's mean of 83 against game 0's 90: 86.5, truncated.
    EXPECT_EQ(totalsOf(history, period(PeriodLength::Week)), (ProgressTotals{3, 18, 86}));
    EXPECT_EQ(totalsOf(history, period(PeriodLength::Day, {2021, 6, 15})), (ProgressTotals{}));
    // A total rate of 0 means that no game had one, so it is shown as a dash.
    EXPECT_EQ(totalRateText(0), "\u2014");
    EXPECT_EQ(totalRateText(86), "86%");
}

TEST(ProgressHistory, ReadsTheCurrentStudentsSeriesOnly)
{
    Preferences preferences;
    Student first(preferences, 0);
    Student second(preferences, 2);
    const Game& game = catalogue()[41];
    // Both students use the same key in the same preferences with different levels, so a read that
    // ignored the student would return 3 instead of 7.
    first.set(keys::levelHistory(game), ",202106163");
    second.set(keys::levelHistory(game), ",202106167");
    second.set(keys::gamesFinishedHistory, ",202106161");
    const ProgressHistory history = ProgressHistory::read(second);
    EXPECT_EQ(history.games[41].levels, (Series{{june16, 7}}));
    EXPECT_EQ(history.gamesFinished, (Series{{june16, 1}}));
    EXPECT_TRUE(history.games[40].levels.empty());
}

} // namespace
} // namespace oskelund
