/*
 * Works out the next question of first start from which keys are stored, and writes the keys that
 * answer it. next() keeps no state of its own, so first start resumes at the same question after a
 * restart. Changes that belong together are written in one transaction, so that no half-answered
 * step is left behind.
 */
#include "progress/FirstStart.h"

#include "progress/StartSets.h"

namespace oskelund {

FirstStart::Step FirstStart::next(bool restoreOffered) const
{
    if (!m_preferences.has(keys::languageChosen) && !m_preferences.has(keys::homeTipsFinished))
        return Step::Language;
    // Checked before the restore: once a starting difficulty is stored, by choice or by
    // adoptRestore(), the restore is no longer offered.
    if (m_preferences.has(keys::startingDifficulty))
        return Step::Done;
    return restoreOffered && !m_preferences.has(keys::restoreScreenShown) ? Step::Restore
                                                                          : Step::StartingDifficulty;
}

void FirstStart::chooseLanguage(const QString& code)
{
    m_preferences.transact([&] {
        m_preferences.set(keys::appLanguage, code);
        m_preferences.set(keys::languageChosen, true);
    });
}

void FirstStart::chooseStartingDifficulty(Student student, int choice)
{
    m_preferences.transact([&] {
        m_preferences.set(keys::startingDifficulty, choice);
        // Applying a start set over an existing one would replace what the student already has;
        // the choice itself is stored either way.
        if (!student.has(keys::startSet))
            applyStartSet(student, startSetOfDifficulty(choice));
    });
}

void FirstStart::registerContact(const QString& email)
{
    m_preferences.set(keys::registrationEmail, email.trimmed());
}

void FirstStart::leaveRestoreScreen(const QString& email, QDate today)
{
    m_preferences.transact([&] {
        // Stored even when nothing was restored, so that next() goes on to the starting
        // difficulty.
        m_preferences.set(keys::restoreScreenShown, true);
        if (!email.trimmed().isEmpty())
            registerContact(email);
        // A date that is stored but empty counts as missing.
        if (!m_preferences.has(keys::registrationDate) || m_preferences.get(keys::registrationDate).isEmpty())
            m_preferences.set(keys::registrationDate, shortDateString(today));
    });
}

void FirstStart::adoptRestore(const QString& email)
{
    m_preferences.transact([&] {
        registerContact(email);
        m_preferences.set(keys::totalSolvedPuzzles, 100);
        m_preferences.set(keys::ageRegistered, true);
        const Student first(m_preferences, 0);
        // Read from the first student, after the backup's values are in place. Without a start
        // set, or with one that stands for no difficulty, nothing is stored and next() still asks.
        const std::optional<int> difficulty =
            first.has(keys::startSet) ? difficultyOfStartSet(first.get(keys::startSet)) : std::nullopt;
        if (difficulty && !m_preferences.has(keys::startingDifficulty))
            m_preferences.set(keys::startingDifficulty, *difficulty);
    });
}

} // namespace oskelund
