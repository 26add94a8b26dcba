#pragma once

#include "progress/Student.h"

namespace oskelund {

// Whether this installation is set up, and the one place where it becomes so: through the choices of first
// start, or by adopting a backup restored in their place. Every fact that it writes is one of the home
// screen's routing, the registration or the restore.
class FirstStart {
public:
    // What first start still has to ask, in its order.
    enum class Step { Language, Restore, StartingDifficulty, Done };

    explicit FirstStart(Preferences& preferences) : m_preferences(preferences) {}

    // Someone who read the first-use tips is not asked for a language again. Where a cloud is set up, a new
    // installation is offered the restore of a backup once, before it is asked where to start.
    Step next(bool restoreOffered) const;

    void chooseLanguage(const QString& code);
    // 1 is the most demanding choice, 3 the easiest. It also gives `student` their start set, unless they
    // have one, such as one that a restore brought with their levels.
    void chooseStartingDifficulty(Student student, int choice);

    // The address that the registration or the restore screen took, without blanks around it.
    void registerContact(const QString& email);
    // The restore screen, left with or without a restore, on `today`, which becomes the registration date
    // unless one is stored already, such as the one a backup just brought back. No address keeps the one
    // stored, if any.
    void leaveRestoreScreen(const QString& email, QDate today);

    // Part of a restore's transaction, after the backup's values: what a set-up installation holds beside
    // them. The start set that the backup brought stands for the starting difficulty, so that first start
    // applies none over the restored levels. The app's language is no part of a backup, so first start still
    // asks for it where it was never chosen.
    void adoptRestore(const QString& email);

private:
    Preferences& m_preferences;
};

} // namespace oskelund
