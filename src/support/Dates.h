#pragma once

#include <QDateTime>

// Dates as the app stores and counts them. All times are local, and differences are read off the wall
// clock: a day on which the clocks change has 24 hours like any other.
namespace oskelund {

constexpr int minutesPerDay = 24 * 60;

// What a date preference reads as until it is first written.
inline constexpr char absentDate[] = "12/31/2015";

// No stored date is later.
constexpr int latestStoredYear = 3000;

// "3/7/2021", the form of preferences. The parsers give an invalid date for a malformed text.
QString shortDateString(QDate date);
QDate parseShortDate(QStringView text);
// "20210307", the form of history series and record identifiers. Further characters are ignored.
QString eightDigitDate(QDate date);
QDate parseEightDigitDate(QStringView text);
// "093005"
QString sixDigitTime(QTime time);

int minutesFromMidnight(QTime time);

// A stored date stands for 01:00 of its day, so the counts of days turn at that hour.
QDateTime storedMoment(QDate date);
// Complete days of 24 hours; negative if `future` is the earlier one.
int daysBetween(const QDateTime& past, const QDateTime& future);
// -1 if the text is no date.
int daysSince(QStringView shortDate, const QDateTime& now);
// Since `minutes` past midnight of that date. Unlike daysSince(), this turns the day at midnight. A text
// that is no date counts as day -1.
int minutesPassedSince(QStringView shortDate, int minutes, const QDateTime& now);

// In years of 365 days and months of 30.
struct Age {
    int days = 0;

    double inYears() const { return days / 365.0; }
    int years() const { return days / 365; }
    int months() const { return days % 365 / 30; } // beyond years()
};

// Today, on a Sunday.
QDate lastSunday(QDate today);
// The first day of the `days` days that end on `last`.
QDate windowStart(QDate last, int days);

// In English, which is the key to their translations. Month 0 is the heading of a list of months.
QString monthName(int month);

} // namespace oskelund
