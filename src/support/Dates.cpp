/*
 * Converts dates and times to and from their stored texts and counts the days and minutes between
 * them. The parsers share dateFromParts(), and the counts work on the date and time as shown,
 * without regard to time zones.
 */
#include "support/Dates.h"

#include <QLocale>

#include <algorithm>

namespace oskelund {
namespace {

constexpr qint64 millisecondsPerDay = qint64(minutesPerDay) * 60 * 1000;

// A part that is not a number reads as 0, which no date has.
QDate dateFromParts(QStringView year, QStringView month, QStringView day)
{
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    return date.year() >= 1 && date.year() <= latestStoredYear ? date : QDate();
}

QString englishMonth(int month, QLocale::FormatType format)
{
    return month >= 1 && month <= 12 ? QLocale::c().monthName(month, format) : "Set month";
}

} // namespace

QString shortDateString(QDate date)
{
    return QString("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QDate parseShortDate(QStringView text)
{
    // The year is the last part, whatever stands between it and the first two.
    const auto parts = text.split(u'/');
    return parts.size() < 3 ? QDate() : dateFromParts(parts.last(), parts[0], parts[1]);
}

QString eightDigitDate(QDate date)
{
    return date.toString(u"yyyyMMdd");
}

QDate parseEightDigitDate(QStringView text)
{
    // The length is tested first, as first(8) needs eight characters.
    if (text.size() < 8 || !std::ranges::all_of(text.first(8), [](QChar c) { return c.isDigit(); }))
        return {};
    return dateFromParts(text.first(4), text.sliced(4, 2), text.sliced(6, 2));
}

QString sixDigitTime(QTime time)
{
    return time.toString(u"HHmmss");
}

int minutesFromMidnight(QTime time)
{
    return time.hour() * 60 + time.minute();
}

QDateTime storedMoment(QDate date)
{
    // Only its face is ever read, and in some zones one day a year has no local 01:00.
    return {date, QTime(1, 0), Qt::UTC};
}

int daysBetween(const QDateTime& past, const QDateTime& future)
{
    // From the 1st at 01:00 to the 3rd at 00:30 is two days less 30 minutes, which the division
    // cuts to 1.
    const qint64 milliseconds =
        past.date().daysTo(future.date()) * millisecondsPerDay + past.time().msecsTo(future.time());
    return int(milliseconds / millisecondsPerDay);
}

int daysSince(QStringView shortDate, const QDateTime& now)
{
    const QDate date = parseShortDate(shortDate);
    return date.isValid() ? daysBetween(storedMoment(date), now) : -1;
}

int minutesPassedSince(QStringView shortDate, int minutes, const QDateTime& now)
{
    const QDate date = parseShortDate(shortDate);
    const qint64 days = date.isValid() ? date.daysTo(now.date()) : -1;
    // From minute 1430 of one day to 00:10 of the next: 1440 + 10 - 1430 = 20.
    return int(days * minutesPerDay + minutesFromMidnight(now.time()) - minutes);
}

QDate lastSunday(QDate today)
{
    // dayOfWeek() runs from Monday, 1, to Sunday, 7: a Wednesday goes back 3 days, a Sunday 0.
    return today.addDays(-(today.dayOfWeek() % 7));
}

QDate windowStart(QDate last, int days)
{
    // Seven days begin 6 before `last`; a count below 1 is taken as 1.
    return last.addDays(1 - std::max(days, 1));
}

QString monthName(int month)
{
    return month == 0 ? "Month" : englishMonth(month, QLocale::LongFormat);
}

} // namespace oskelund
