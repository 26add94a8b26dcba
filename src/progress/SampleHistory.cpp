/*
 * Fills a student's stored histories with made-up data. A history is one string in which each
 * entry is a comma, an eight-digit date and the value, with nothing between the last two, so
 * `,2021081112` reads as 12 on 11 August 2021. The helpers build these strings, mostly from a
 * function of the entry's number, and the two public functions replace the stored ones for every
 * game and for finished games in a single transaction.
 */
#include "progress/SampleHistory.h"

#include "progress/Student.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace oskelund {
namespace {

QString series(int count, int daysApart, const std::function<int(int)>& value)
{
    QString text;
    for (int entry = 0; entry < count; ++entry)
        text += ',' + eightDigitDate(QDate(2021, 6, 16).addDays(entry * daysApart)) +
                QString::number(value(entry));
    return text;
}

// A few games get the shapes that trip a graph: lone entries, long gaps, and dates out of order.
QString levels(const Game& game)
{
    switch (game.index) {
    case 3: return ",202106165";
    case 4: return ",202106161,202107106,2021081112";
    case 5: return ",202106202,202108059";
    case 6: return ",202108107";
    case 7: return ",202107013,202106201,202108028,202107155";
    // 57 days in a row, 16 June to 11 August: even games climb from 1 to 57, odd ones half as fast
    // to 29.
    default: return series(57, 1, [&](int day) { return 1 + (game.index % 2 == 0 ? day : day / 2); });
    }
}

// A day's entries of one game. Each game has its own pace, so that the charts of a page differ.
struct Day {
    int level, rate, puzzles;
};

Day dayOf(const Game& game, int day, int days)
{
    const int pace = 2 + game.index % 7;
    // With 60 days and 40 levels, a pace of 2 divides by 31 and reaches the cap of 39 on day 31,
    // while a pace of 8 divides by 121 and gets only to 19 by day 59. The + 1 keeps the divisor
    // above zero when there are very few days.
    const int climb = std::min(game.maxLevel - 1, day * game.maxLevel / (days * pace / 4 + 1));
    // From -2 to 2. A negative setback lifts the level, so the result below needs clamping at both
    // ends.
    const int setback = int(std::lround(1.5 * std::sin(day / 4.0 + game.index)));
    const double wave = std::sin(day / 11.0 + game.index) * 9 + std::sin(day / 2.3) * 3;
    return {std::clamp(1 + climb - setback, 1, game.maxLevel), std::clamp(int(84 + wave), 0, 100),
            5 + (day + game.index) % 11};
}

QString dailySeries(QDate first, int days, const std::function<int(int)>& value)
{
    QString text;
    text.reserve(days * 12);
    for (int day = 0; day < days; ++day)
        text += ',' + eightDigitDate(first.addDays(day)) + QString::number(value(day));
    return text;
}

} // namespace

void storeDailyHistory(Preferences& preferences, QDate last, int days)
{
    Student student = Student::current(preferences);
    // `last` is itself one of the days: 7 days that end on 7 June start on 1 June.
    const QDate first = last.addDays(1 - days);
    preferences.transact([&] {
        for (const Game& game : catalogue()) {
            student.set(keys::levelHistory(game),
                        dailySeries(first, days, [&](int day) { return dayOf(game, day, days).level; }));
            student.set(keys::performanceHistory(game),
                        dailySeries(first, days, [&](int day) { return dayOf(game, day, days).rate; }));
            student.set(keys::puzzlesSolvedHistory(game),
                        dailySeries(first, days, [&](int day) { return dayOf(game, day, days).puzzles; }));
        }
        student.set(keys::gamesFinishedHistory,
                    dailySeries(first, days, [](int day) { return 4 + day % 5; }));
    });
}

void storeSampleHistory(Preferences& preferences)
{
    Student student(preferences, 0);
    preferences.transact([&] {
        for (const Game& game : catalogue()) {
            student.set(keys::puzzlesSolvedHistory(game),
                        series(10, 6, [](int n) { return 5 + 5 * (n % 3); }));
            student.set(keys::performanceHistory(game), series(10, 6, [](int n) { return 55 + 5 * n; }));
            student.set(keys::levelHistory(game), levels(game));
        }
        student.set(keys::gamesFinishedHistory, series(10, 6, [](int n) { return 3 + n % 4; }));
    });
}

} // namespace oskelund
