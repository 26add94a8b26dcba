#include "parents/ProgressChart.h"

#include <algorithm>
#include <ranges>

namespace oskelund {
namespace {

constexpr double entryHour = 1.0 / 24;
constexpr double edgeMargin = 0.6;
constexpr int dayMarks = 16;
constexpr int monthsInYear = 12;

// The entries inside the period, oldest first. Like the look-ups, the walk stops at the first entry older
// than the period.
std::span<const HistoryEntry> entriesIn(const Series& series, const ProgressPeriod& period)
{
    auto first = series.end();
    for (auto entry = series.rbegin(); entry != series.rend() && entry->date >= period.oldest(); ++entry)
        first = std::prev(entry.base());
    return {first, series.end()};
}

// A chart shows the levels that the period reached, but never less than a level's step of height, and from
// level 1 whenever that hides little.
void setBounds(GameChart& chart, std::span<const HistoryEntry> levels, const Game& game)
{
    int highest = 0;
    int lowest = game.maxLevel;
    for (const HistoryEntry& entry : levels) {
        highest = std::max(highest, entry.value);
        lowest = std::min(lowest, entry.value);
    }
    chart.top = highest == 0 || highest > game.maxLevel ? game.maxLevel : highest;
    chart.bottom = lowest < 3 || lowest >= chart.top ? 1 : lowest;
    if (chart.bottom == chart.top)
        ++chart.top;
}

} // namespace

double dayPosition(QDate day, const ProgressPeriod& period)
{
    const auto span = double(period.oldest().daysTo(period.newest()));
    return float((double(period.oldest().daysTo(day)) + entryHour + edgeMargin) / (span + 1));
}

GameChart chartOf(const GameSeries& series, const Game& game, const ProgressPeriod& period)
{
    GameChart chart;
    const auto levels = entriesIn(series.levels, period);
    const auto inPeriod = [&](const HistoryEntry& entry) { return entry.date <= period.newest(); };
    std::vector<HistoryEntry> shown;
    std::ranges::copy_if(levels, std::back_inserter(shown), inPeriod);
    if (shown.empty())
        return chart;
    setBounds(chart, shown, game);
    for (const HistoryEntry& entry : shown) {
        if (entry.value >= chart.bottom && entry.value <= chart.top)
            chart.levels.emplace_back(dayPosition(entry.date, period),
                                      double(entry.value - chart.bottom) / (chart.top - chart.bottom));
    }
    for (const HistoryEntry& entry : entriesIn(series.successRates, period)) {
        if (inPeriod(entry))
            chart.successRates.emplace_back(dayPosition(entry.date, period),
                                            std::clamp(entry.value, 0, 100) / 100.0);
    }
    return chart;
}

Axis axisOf(const ProgressPeriod& period, const Translator& translator)
{
    const QLocale locale = translator.locale();
    const auto month = [&](QDate day) {
        return locale.standaloneMonthName(day.month(), QLocale::ShortFormat);
    };
    Axis axis;
    if (period.length() == PeriodLength::Year) {
        // From the month after the newest one, a year earlier, to the newest one: each at its first day. The
        // ends name the years of the months beside them, even where the period's first day is a day of the
        // year before.
        const QDate newest = period.newest();
        const QDate firstMonth = QDate(newest.year(), newest.month(), 1).addMonths(1 - monthsInYear);
        for (int k = 0; k < monthsInYear; ++k) {
            const QDate first = firstMonth.addMonths(k);
            axis.marks.push_back({month(first), dayPosition(first, period)});
        }
        axis.oldestEnd = QString::number(firstMonth.year());
        axis.newestEnd = QString::number(newest.year());
        return axis;
    }
    for (int k = 0; k < dayMarks; ++k) {
        const QDate day = period.oldest().addDays(2 * k);
        if (day > period.newest())
            break;
        axis.marks.push_back({locale.toString(day.day()), dayPosition(day, period)});
    }
    axis.oldestEnd = month(period.oldest());
    axis.newestEnd = month(period.newest());
    return axis;
}

} // namespace oskelund
