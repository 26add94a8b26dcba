#pragma once

#include "progress/Student.h"

// A history series is a text with one entry a day, oldest first: ",20210616100,2021061760" holds 100 for
// 16 June 2021 and 60 for the day after.
namespace oskelund {

struct HistoryEntry {
    QDate date;
    int value = 0;

    bool operator==(const HistoryEntry&) const = default;
};

// Malformed entries are left out.
std::vector<HistoryEntry> parseHistory(QStringView series);

// The newest `count` entries, without the leading comma; the whole text if it has no more than that.
QString lastHistoryEntries(const QString& series, int count);

// Only the last entry is ever rewritten, so a clock that was set back cannot spoil the past.
void setTodaysEntry(Student student, const StudentKey<QString>& series, QDate today, int value);
void addToTodaysEntry(Student student, const StudentKey<QString>& series, QDate today, int amount);

} // namespace oskelund
