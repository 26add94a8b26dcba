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

} // namespace

std::vector<HistoryEntry> parseHistory(QStringView series)
{
    std::vector<HistoryEntry> entries;
    for (const QStringView piece : series.trimmed().split(u',')) {
        bool isNumber = false;
        const HistoryEntry entry{parseEightDigitDate(piece), piece.mid(dateLength).toInt(&isNumber)};
        if (isNumber && entry.date.isValid())
            entries.push_back(entry);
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
