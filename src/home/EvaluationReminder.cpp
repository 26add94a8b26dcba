/*
 * Decides whether an evaluation is due and how firmly to ask for it. It stores nothing:
 * Notices::remindOfEvaluation shows the matching notice and writes the reminder date that is read
 * here.
 */
#include "home/EvaluationReminder.h"

#include "home/HomeKeys.h"

namespace oskelund {
namespace {

constexpr int puzzlesBeforeReminder = 100;
constexpr int daysBeforeReminder = 7;
constexpr int daysBetweenChecklists = 75;

} // namespace

EvaluationReminder evaluationReminder(const Student& student, const QDateTime& now)
{
    using enum EvaluationReminder;
    const Preferences& preferences = student.preferences();
    // A negative count does not pass for a recent checklist, so it holds no reminder back.
    const int sinceChecklist = daysSince(student.get(keys::lastChecklistDate), now);
    if (preferences.get(keys::totalSolvedPuzzles) < puzzlesBeforeReminder ||
        daysSince(preferences.get(keys::registrationDate), now) < daysBeforeReminder ||
        (sinceChecklist >= 0 && sinceChecklist < daysBetweenChecklists))
        return NotDue;
    // Tested before the skips, so spending the last skip brings no final reminder on the same day.
    if (student.get(keys::reminderDate) == shortDateString(now.date()))
        return ShownToday;
    return student.get(keys::skipsLeft) < 1 ? Final : Skippable;
}

} // namespace oskelund
