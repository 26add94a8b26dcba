#pragma once

#include <QDate>
#include <QLocale>

// Dates as a reader of the locale's language writes them out, in its own order and with its own names.
namespace oskelund {

enum class DateStyle {
    Abbreviated,            // "Dec 30, 2026", "30. Dez. 2026", "30 дек. 2026", "2026年12月30日"
    AbbreviatedWithWeekday, // "Wednesday, Dec 30, 2026", "Mittwoch, 30. Dez. 2026"
    Written,                // "December 30, 2026", "30. Dezember 2026", "30 декабря 2026 г."
};

// The locale's long form of a date is the model: its weekday is left out where the style has none, and an
// abbreviated month sheds the words that join a written-out one to the day and year ("de", "г.").
QString dateFormat(const QLocale& locale, DateStyle style);
QString writtenDate(QDate date, const QLocale& locale, DateStyle style);

// The first letter as a capital, as at the start of a line: "среда" gives "Среда".
QString capitalised(const QString& text, const QLocale& locale);

} // namespace oskelund
