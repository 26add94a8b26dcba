#pragma once

#include "language/Translator.h"
#include "support/Dates.h"

namespace oskelund {

// In days.
enum class PeriodLength { Day = 1, Week = 7, Month = 31, Year = 365 };

// The days that the progress views cover: one day, or the days that end on the newest one.
class ProgressPeriod {
public:
    ProgressPeriod(PeriodLength length, QDate newest) : m_length(length), m_newest(newest) {}

    PeriodLength length() const { return m_length; }
    int days() const { return int(m_length); }
    bool isDay() const { return m_length == PeriodLength::Day; }
    QDate newest() const { return m_newest; }
    QDate oldest() const { return windowStart(m_newest, days()); }

    // Keeps the newest day.
    void setLength(PeriodLength length) { m_length = length; }
    // By a whole period. Days after today are allowed: they simply hold nothing.
    void back() { m_newest = m_newest.addDays(-days()); }
    void forward() { m_newest = m_newest.addDays(days()); }
    void endOn(QDate newest) { m_newest = newest; }

    // "Today, Jun 16, 2021", "Tuesday, Jun 15, 2021" or "Jun 10, 2021 — Jun 16, 2021", each date in the
    // locale's own way: "Dienstag, 15. Juni 2021".
    QString label(QDate today, const Translator& translator) const;

    bool operator==(const ProgressPeriod&) const = default;

private:
    PeriodLength m_length;
    QDate m_newest;
};

} // namespace oskelund
