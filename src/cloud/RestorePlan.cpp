/*
 * Turns a backup record into the list of preference writes that would restore it, and writes
 * nothing itself. A Planner checks and converts one entry after another and stops at the first
 * that is damaged. The order matters: the shared entries and the last checklist index are planned
 * first, because the choice of evaluations and further students depends on them. A damaged plan
 * still carries the writes gathered up to that point, so a caller has to look at `damaged` before
 * using them.
 */
#include "cloud/RestorePlan.h"

#include "progress/Evaluations.h"
#include "progress/History.h"
#include "progress/Student.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace oskelund {
namespace {

using Form = BackupEntry::Form;

// Collects the plan for one restore. It keeps references to the preferences and the record, so
// both must outlive it.
class Planner {
public:
    Planner(const Preferences& local, const BackupProperties& record) : m_local(local), m_record(record) {}

    // False once a value is damaged. Where `whole`, an entry that every backup holds is damaged when missing.
    bool add(const std::vector<BackupEntry>& entries, bool whole = false)
    {
        for (const BackupEntry& entry : entries) {
            if (!add(entry, whole))
                return false;
        }
        return true;
    }

    bool add(const BackupEntry& entry, bool whole = false)
    {
        const auto found = m_record.constFind(entry.name);
        if (found == m_record.cend()) {
            if (whole && entry.always)
                m_plan.damaged = entry.name;
            // An entry that is missing but not required is skipped, which leaves this device's
            // value as it is.
            return m_plan.damaged.isEmpty();
        }
        const std::optional<Preferences::Value> value = convert(entry, *found);
        if (!value) {
            m_plan.damaged = entry.name;
            return false;
        }
        // The value is kept twice: the list holds the order of writing, the map lets after() find
        // it by name.
        m_plan.writes.emplace_back(entry.name, *value);
        m_planned[entry.name] = *value;
        return true;
    }

    // What the preference will hold once the plan is written.
    std::optional<Preferences::Value> after(const QString& name) const
    {
        // A planned value hides the local one, so later decisions rest on the state after the
        // restore.
        const auto planned = m_planned.find(name);
        return planned != m_planned.end() ? std::optional(planned->second) : m_local.value(name);
    }

    RestorePlan take() { return std::move(m_plan); }
    RestorePlan& plan() { return m_plan; }

private:
    std::optional<Preferences::Value> convert(const BackupEntry& entry, const QString& value) const
    {
        switch (entry.form) {
        case Form::Text: return value;
        case Form::Name:
            return isPossibleName(value) ? std::optional<Preferences::Value>(value) : std::nullopt;
        case Form::Integer: {
            // Plain decimal digits: the conversion alone would pass blanks around them.
            static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,10}$"));
            bool isNumber = false;
            const int number = value.toInt(&isNumber, 10);
            // Both checks are needed: "2147483648" has ten digits and passes the pattern, but
            // overflows an int, which only isNumber reveals.
            if (!decimal.match(value).hasMatch() || !isNumber || number < entry.minimum ||
                number > entry.maximum)
                return std::nullopt;
            return number;
        }
        case Form::Series: {
            if (!isHistory(value))
                return std::nullopt;
            // A local value that is missing or not a text counts as an empty series, so the
            // backup's days are taken alone.
            const auto local = m_local.value(entry.name);
            const auto* text = local ? std::get_if<QString>(&*local) : nullptr;
            return mergeHistories(text ? *text : QString(), value);
        }
        }
        return std::nullopt;
    }

    const Preferences& m_local;
    const BackupProperties& m_record;
    RestorePlan m_plan;
    std::map<QString, Preferences::Value> m_planned;
};

// The evaluations that the record holds, from its last one down: none but these are looked for.
std::set<int, std::greater<>> heldChecklists(const BackupProperties& record, int last)
{
    // The optional middle part lets "Checklist_12" and "Checklist_ScoreSec3_12" both yield 12,
    // which the set then holds once. Five digits at most keep the number within an int.
    static const QRegularExpression pattern(
        QStringLiteral("^Checklist_(?:date_|TotScore_|ScoreSec[1-5]_|StudentIndex_)?([0-9]{1,5})$"));
    std::set<int, std::greater<>> held;
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry) {
        const QRegularExpressionMatch match = pattern.match(entry.key());
        const int index = match.hasMatch() ? match.captured(1).toInt() : -1;
        if (index >= 0 && index <= last)
            held.insert(index);
    }
    return held;
}

} // namespace

bool isHistory(const QString& series)
{
    // The series passes when parseHistory() returns as many entries as there are non-empty parts
    // between the commas; a part that it leaves out makes the counts differ.
    return parseHistory(series).size() == size_t(series.trimmed().split(',', Qt::SkipEmptyParts).size());
}

QString mergeHistories(const QString& local, const QString& backup)
{
    // The map sorts by date and holds one value a day. Local entries go in first and try_emplace()
    // never replaces them: with 5 here and 7 in the backup for the same day, 5 stays.
    std::map<QDate, int> days;
    for (const HistoryEntry& entry : parseHistory(local))
        days[entry.date] = entry.value;
    for (const HistoryEntry& entry : parseHistory(backup))
        days.try_emplace(entry.date, entry.value);
    QString merged;
    // Each entry is a comma, eight date digits and the value with nothing between: 85 on 5 January
    // 2024 becomes ",2024010585".
    for (const auto& [date, value] : days)
        merged += ',' + eightDigitDate(date) + QString::number(value);
    return merged;
}

RestorePlan planRestore(const Preferences& local, const BackupProperties& record)
{
    Planner planner(local, record);
    // A record without what every backup holds was not written as one, and would restore next to nothing.
    if (!planner.add(sharedBackupEntries(), true) || !planner.add(lastChecklistBackupEntry()))
        return planner.take();
    // The record must name a last index itself; one stored only on this device does not bring in
    // evaluations.
    if (const auto last = planner.after(keys::lastChecklistIndex.name);
        record.contains(keys::lastChecklistIndex.name) && last) {
        for (const int index : heldChecklists(record, std::get<int>(*last))) {
            if (!planner.add(checklistBackupEntries(index)))
                return planner.take();
        }
    }
    // Student 0 is left out, being covered by the shared entries. Whether another student is
    // restored is judged by the planned values first, then the local ones.
    for (int student = 1; student < maxStudents; ++student) {
        if (!studentTravels(student, [&](const QString& name) { return planner.after(name); }))
            continue;
        if (!planner.add(studentBackupEntries(student)))
            return planner.take();
        planner.plan().students.push_back(student);
    }
    return planner.take();
}

} // namespace oskelund
