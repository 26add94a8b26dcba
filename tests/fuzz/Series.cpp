/*
 * Takes the input for a stored history and adds to today's entry. That entry must then be readable
 * and last, and the entries of other days unchanged.
 */
#include "Fuzz.h"
#include "progress/History.h"

void oskelund::test::fuzz(const QByteArray& input)
{
    const QDate today(2026, 3, 7);
    const QString text = QString::fromUtf8(input);
    std::vector<HistoryEntry> past = parseHistory(text);
    require(parseHistory(lastHistoryEntries(text, 3)).size() <= 3, "no more entries than were asked for");

    Preferences preferences;
    Student student(preferences, 0);
    const StudentKey<QString> series{"series"};
    student.set(series, text);
    addToTodaysEntry(student, series, today, 1);

    std::vector<HistoryEntry> entries = parseHistory(student.get(series));
    require(!entries.empty() && entries.back().date == today, "today's entry can be read");
    const auto isTodays = [&](const HistoryEntry& entry) { return entry.date == today; };
    // The input may hold entries of today already, so they leave both lists before the comparison.
    std::erase_if(past, isTodays);
    std::erase_if(entries, isTodays);
    require(entries == past, "other days are left alone");
}
