/*
 * Reads the evaluations kept in the preferences under keys numbered by index, and keeps the queue
 * of uploads as one string. An evaluation counts as completed when its scores are stored, and
 * reading one, listing them and choosing the next index all rest on that. The queue functions
 * share one text form, so what one of them writes the others can read back.
 */
#include "progress/Evaluations.h"

#include <QRegularExpression>

namespace oskelund {
namespace {

int number(const Preferences& preferences, const Key<QString>& key)
{
    // Text that is no whole number gives 0: " 12 " is read as 12, "12a" as 0.
    return preferences.get(key).trimmed().toInt();
}

// Each entry is "$", the index and "$".
QString queueText(const std::vector<int>& indexes)
{
    // The indexes 7 and 3 give "$7$$3$". Both ends carry a "$", so two queue texts can be joined
    // as they are.
    QString text;
    for (const int k : indexes)
        text += '$' + QString::number(k) + '$';
    return text;
}

} // namespace

std::optional<CompletedChecklist> completedChecklist(const Preferences& preferences, int k)
{
    const std::optional<QString> scores = preferences.find(keys::checklist(k));
    if (!scores)
        return std::nullopt;
    CompletedChecklist checklist{.index = k,
                                 .scores = *scores,
                                 .date = preferences.get(keys::checklistDate(k)),
                                 .total = number(preferences, keys::checklistTotalScore(k)),
                                 .student = number(preferences, keys::checklistStudent(k)),
                                 .milliseconds = preferences.get(keys::checklistDuration(k)).toLongLong()};
    // The array counts the parts from 0, the keys from 1: parts[0] is read from section 1,
    // parts[4] from section 5.
    for (int part = 0; part < int(checklist.parts.size()); ++part)
        checklist.parts[part] = number(preferences, keys::checklistSectionScore(part + 1, k));
    return checklist;
}

std::vector<int> completedChecklists(const Preferences& preferences)
{
    static const QRegularExpression name(QStringLiteral("^Checklist_(\\d{1,5})$"));
    std::vector<int> indexes;
    for (const QString& each : preferences.names()) {
        const QRegularExpressionMatch match = name.match(each);
        // A matching name is not enough: the key built from its number must be stored as well.
        if (match.hasMatch() && preferences.has(keys::checklist(match.captured(1).toInt())))
            indexes.push_back(match.captured(1).toInt());
    }
    // Sorted as numbers, so 9 comes before 10. nextChecklistIndex() relies on this when it takes
    // the last entry as the highest.
    std::ranges::sort(indexes);
    return indexes;
}

std::optional<int> nextChecklistIndex(const Preferences& preferences)
{
    const std::vector<int> stored = completedChecklists(preferences);
    const int highest = stored.empty() ? -1 : stored.back();
    // With 2 and 5 stored and 7 completed last, the next index is 8. With nothing stored and 3
    // completed last, it is 4.
    const int next = std::max(highest, preferences.get(keys::lastChecklistIndex)) + 1;
    if (next >= maxChecklists)
        return std::nullopt;
    return std::max(next, 0);
}

std::vector<int> checklistsToUpload(const Preferences& preferences)
{
    std::vector<int> indexes;
    // The doubled "$" between two entries leaves an empty piece, which is skipped: "$7$$3$" gives
    // 7 and 3.
    for (const QString& piece : preferences.get(keys::checklistsToSync).split('$', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int k = piece.toInt(&isNumber);
        if (isNumber && k >= 0)
            indexes.push_back(k);
    }
    return indexes;
}

void queueChecklistUpload(Preferences& preferences, int k)
{
    // Put in front, which keeps the newest first: queueing 8 before "$7$$3$" gives "$8$$7$$3$".
    preferences.set(keys::checklistsToSync, queueText({k}) + preferences.get(keys::checklistsToSync));
}

void markChecklistUploaded(Preferences& preferences, int k)
{
    std::vector<int> indexes = checklistsToUpload(preferences);
    // Takes out one entry, the newest, if k is queued more than once. If k is not queued, the list
    // stays as it was read.
    if (const auto found = std::ranges::find(indexes, k); found != indexes.end())
        indexes.erase(found);
    preferences.set(keys::checklistsToSync, queueText(indexes));
}

} // namespace oskelund
