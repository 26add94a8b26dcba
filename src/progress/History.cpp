#include "progress/History.h"

#include "support/Numbers.h"

namespace oskelund {
namespace {

constexpr int dateLength = 8;

// Cuts today's entry off the end of the series and returns its value; 0 if there is none.
int takeTodaysEntry(QString& series, QDate today)
{
    const qsizetype comma = series.lastIndexOf(',');
    const QString last = series.mid(comma + 1);
    if (!last.startsWith(eightDigitDate(today)))
        return 0;
    series.truncate(comma);
    return last.mid(dateLength).toInt();
}

QString entryText(QDate date, int value)
{
    return ',' + eightDigitDate(date) + QString::number(value);
}

// At most nine digits, so that it fits an int; -1 for anything else.
int plainNumber(QStringView digits)
{
    constexpr int mostDigits = 9;
    if (digits.isEmpty() || digits.size() > mostDigits)
        return -1;
    int number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// The usual entry, eight digits and a whole number, read without the general conversions, which took most
// of the time that ten years of history need to open. Whatever this leaves, readEntry() decides.
std::optional<HistoryEntry> readPlainEntry(QStringView piece)
{
    if (piece.size() <= dateLength)
        return std::nullopt;
    const int year = plainNumber(piece.first(4));
    const int month = plainNumber(piece.sliced(4, 2));
    const int day = plainNumber(piece.sliced(6, 2));
    const QStringView rest = piece.sliced(dateLength);
    const bool negative = rest.startsWith(u'-');
    const int value = plainNumber(negative ? rest.sliced(1) : rest);
    const QDate date(year, month, day);
    if (value < 0 || !date.isValid() || year < 1 || year > latestStoredYear)
        return std::nullopt;
    return HistoryEntry{date, negative ? -value : value};
}

std::optional<HistoryEntry> readEntry(QStringView piece)
{
    bool isNumber = false;
    const HistoryEntry entry{parseEightDigitDate(piece), piece.mid(dateLength).toInt(&isNumber)};
    return isNumber && entry.date.isValid() ? std::optional(entry) : std::nullopt;
}

} // namespace

std::vector<HistoryEntry> parseHistory(QStringView series)
{
    const QStringView text = series.trimmed();
    std::vector<HistoryEntry> entries;
    entries.reserve(size_t(text.count(u',')) + 1);
    for (qsizetype start = 0; start <= text.size();) {
        const qsizetype comma = text.indexOf(u',', start);
        const qsizetype end = comma < 0 ? text.size() : comma;
        const QStringView piece = text.sliced(start, end - start);
        std::optional<HistoryEntry> entry = readPlainEntry(piece);
        if (!entry)
            entry = readEntry(piece);
        if (entry)
            entries.push_back(*entry);
        start = end + 1;
    }
    return entries;
}

QString lastHistoryEntries(const QString& series, int count)
{
    const QString text = series.trimmed();
    const QStringList entries = text.split(',', Qt::SkipEmptyParts);
    return entries.size() <= count ? text : entries.last(count).join(',');
}

void setTodaysEntry(Student student, const StudentKey<QString>& series, QDate today, int value)
{
    QString text = student.get(series);
    takeTodaysEntry(text, today);
    student.set(series, text + entryText(today, value));
}

void addToTodaysEntry(Student student, const StudentKey<QString>& series, QDate today, int amount)
{
    QString text = student.get(series);
    const int earlier = takeTodaysEntry(text, today);
    student.set(series, text + entryText(today, saturatingSum(earlier, amount)));
}

} // namespace oskelund
