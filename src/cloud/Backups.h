#pragma once

#include "cloud/BackupContent.h"
#include "cloud/Statistics.h"

namespace oskelund {

// The backup of the whole device under its registration e-mail, the parents' area's upload on request that
// ends with it, and the restore of a backup by e-mail. Anyone who can reach the table and knows the address
// can read or replace its backup: the address is the record's only key.
class Backups {
public:
    struct Surroundings {
        Serializable& cloud;
        Statistics& statistics;
        Preferences& preferences;
        const Clock& clock;
    };
    using Report = Statistics::Report;
    // Asks the user whether to replace a backup that this installation did not write; their yes comes back as
    // replaceConfirmed().
    using Question = std::function<void()>;

    explicit Backups(const Surroundings& surroundings);

    bool configured() const { return m_cloud.settings().configured(); }
    // The one place where the outcome of what the user started is shown, the statistics' uploads included;
    // empty while nothing shows it, and an outcome then is dropped.
    void setListener(Report report, Question ask);

    // One request a tap: the first upload that waits, and the backup once nothing else does.
    // Whether the device is online is the caller's to tell: only the device knows.
    void uploadOnRequest(bool online);
    void userAccountCreate();
    void replaceConfirmed();

    // Forgets any earlier request and its message; the outcome arrives in "CloudRestoreMessage". An answer
    // that comes once the screens' watch has given up is ignored.
    // Blanks around the address are no part of it.
    void restore(const QString& email);
    // Whatever answers the restore under way is ignored.
    void abandonRestore() { ++m_restoreRequest; }

private:
    void lookUpBeforeReplacing(const QString& email);
    void put(const QString& email, const BackupProperties& properties);
    void restoreRecord(const QString& email, const std::optional<User>& user);

    Serializable& m_cloud;
    Statistics& m_statistics;
    Preferences& m_preferences;
    const Clock& m_clock;
    Question m_ask;
    QString m_awaitingConfirmation; // the address whose backup the user was asked to replace
    quint64 m_restoreRequest = 0;
};

} // namespace oskelund
