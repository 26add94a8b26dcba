/*
 * Runs the uploads a user asks for, writes the backup record to the cloud and restores from it. An
 * upload ends in userAccountCreate(), which writes at once, or looks first and may wait for
 * replaceConfirmed(). The busy flag held by the statistics is shared by all uploads, so one is
 * under way at a time, and the cloud's answers arrive later in callbacks. Uploads report through
 * the statistics, while a restore leaves its outcome in the preferences.
 */
#include "cloud/Backups.h"

#include "cloud/RestorePlan.h"
#include "cloud/Safely.h"
#include "progress/FirstStart.h"
#include "progress/Keys.h"
#include "progress/RestoreWatch.h"
#include "storage/PlayerHash.h"
#include "support/Error.h"
#include "support/Log.h"

namespace oskelund {
namespace {

// Sent with the record and counted in its size, so both take it from here.
const QString information = QStringLiteral("V1");

} // namespace

Backups::Backups(const Surroundings& surroundings)
    : m_cloud(surroundings.cloud), m_statistics(surroundings.statistics),
      m_preferences(surroundings.preferences), m_clock(surroundings.clock)
{
}

// The report goes to the statistics, so uploads of statistics and of the backup reach the listener
// by the same way. The question stays here, as it concerns only the backup.
void Backups::setListener(Report report, Question ask)
{
    m_ask = std::move(ask);
    m_statistics.setReport(std::move(report));
}

// Each refusal is reported before returning, so a request does not end without an answer. After
// that the steps are tried in a fixed order, with the backup last.
void Backups::uploadOnRequest(bool online)
{
    if (!m_statistics.collecting()) {
        m_statistics.report({UploadOutcome::NotCollecting});
        return;
    }
    if (!online) {
        m_statistics.report({UploadOutcome::Offline});
        return;
    }
    if (m_statistics.syncBusy()) {
        m_statistics.report({UploadOutcome::StillUploading});
        return;
    }
    m_statistics.report({UploadOutcome::Uploading});
    // A step that sets the busy flag makes the later ones in this call pass without sending. The
    // preference is set before sending, so that it already holds if the send reports at once.
    const auto step = [this](bool due, void (Statistics::*send)()) {
        if (m_statistics.syncBusy() || !due)
            return;
        m_preferences.set(keys::uploadStartedByUser, true);
        (m_statistics.*send)();
    };
    step(m_preferences.get(keys::checklistsToSync).size() > 2, &Statistics::sendChecklistToParse);
    step(!m_preferences.get(keys::synchedDeviceInfo), &Statistics::sendUserInfoToParse);
    if (m_statistics.file().exists()) {
        const qsizetype lines = m_statistics.file().count();
        qCInfo(logApp) << "numLinesInFile=" << lines;
        step(lines > 0, &Statistics::sendStatisticsFromLocalFileToParse);
    }
    step(m_preferences.get(keys::playTimeToSync), &Statistics::sendPlayTimeInfoToParse);
    // The backup is written in this call only if none of the steps before it is still sending.
    if (!m_statistics.syncBusy()) {
        m_preferences.set(keys::uploadStartedByUser, true);
        userAccountCreate();
    }
    // A step that found nothing to send after all must not leave its report pending.
    if (!m_statistics.syncBusy())
        m_preferences.set(keys::uploadStartedByUser, false);
}

void Backups::userAccountCreate()
{
    const QString email = m_preferences.get(keys::registrationEmail);
    // An address of fewer than two characters counts as none.
    if (email.size() < 2) {
        qCInfo(logApp) << "###ERROR: EMPTY EMAIL";
        m_statistics.reportToUser({UploadOutcome::NoEmail});
        return;
    }
    const BackupProperties properties = backupProperties(m_preferences);
    const qsizetype size = backupItemSize(email, information, properties);
    // Exactly 409600 bytes still pass; one more is refused here, without a request to the cloud.
    if (size > backupItemLimit) {
        qCInfo(logApp) << "KIVOUSer FAILED: the backup has" << size << "bytes, more than the cloud takes";
        m_statistics.reportToUser({UploadOutcome::TooLarge});
        return;
    }
    // A backup that this installation neither wrote nor restored may hold what it does not.
    if (m_preferences.get(keys::cloudBackupAddress) != email)
        lookUpBeforeReplacing(email);
    else
        put(email, properties);
}

// Three answers are possible: an error is reported, no record leads straight to put(), and a
// record that exists leads to the question.
void Backups::lookUpBeforeReplacing(const QString& email)
{
    m_statistics.setSyncBusy(true);
    m_cloud.getUser(email, [this, email](const CloudError& error, const std::optional<User>& user) {
        // Cleared before anything else, because put() sets it again for its own request and the
        // other paths end here.
        m_statistics.setSyncBusy(false);
        if (error) {
            qCInfo(logApp) << "KIVOUSer FAILED" << error.message;
            safely([this] { m_statistics.reportToUser({UploadOutcome::Failed}); });
            return;
        }
        if (!user) {
            // The properties are gathered again, as the preferences may have changed while the
            // request was under way.
            safely([&] { put(email, backupProperties(m_preferences)); });
            return;
        }
        qCInfo(logApp) << "KIVOUSer found that this installation did not write; asking before replacing it";
        // Remembers which address the question was about. The upload counts as over until
        // replaceConfirmed() starts it anew.
        m_awaitingConfirmation = email;
        safely([this] { m_preferences.set(keys::uploadStartedByUser, false); });
        if (m_ask)
            m_ask();
    });
}

void Backups::replaceConfirmed()
{
    // Taking the address out makes a confirmation good for one use. It also lapses if the
    // registered address has changed since the question or another upload is running.
    const QString email = std::exchange(m_awaitingConfirmation, {});
    if (email.isEmpty() || email != m_preferences.get(keys::registrationEmail) || m_statistics.syncBusy())
        return;
    m_preferences.set(keys::uploadStartedByUser, true);
    m_statistics.report({UploadOutcome::Uploading});
    put(email, backupProperties(m_preferences));
}

void Backups::put(const QString& email, const BackupProperties& properties)
{
    m_statistics.setSyncBusy(true);
    m_cloud.createUser(email, information, properties, [this, email](const CloudError& error) {
        m_statistics.setSyncBusy(false);
        safely([&] {
            if (error) {
                qCInfo(logApp) << "KIVOUSer FAILED" << error.message;
                m_statistics.reportToUser({UploadOutcome::Failed});
                return;
            }
            qCInfo(logApp) << "KIVOUSer saved";
            // Stored only after success. The next backup to the same address then skips the lookup
            // and the question.
            m_preferences.set(keys::cloudBackupAddress, email);
            m_statistics.reportToUser({UploadOutcome::BackupSaved});
        });
    });
}

void Backups::restore(const QString& typed)
{
    const QString email = typed.trimmed();
    // The outcome of an earlier restore is removed first, so that it cannot be taken for the
    // outcome of this one.
    m_preferences.remove(keys::cloudRestoreMessage);
    m_preferences.remove(keys::cloudRestoreProblem);
    // Each request gets a new number. If request 2 starts before request 1 is answered, the answer
    // to 1 finds 2 in the member and is dropped.
    const quint64 request = ++m_restoreRequest;
    // An answer after this moment is ignored too, so a restore that has run out of time cannot
    // overwrite the preferences later.
    const QDateTime deadline = m_clock.now().addMSecs(RestoreWatch::limit.count());
    m_cloud.getUser(
        email, [this, request, deadline, email](const CloudError& error, const std::optional<User>& user) {
            if (request != m_restoreRequest || m_clock.now() > deadline) {
                qCInfo(logApp) << "Restore: an answer came too late or for an earlier request; I ignored it";
                return;
            }
            if (error) {
                qCInfo(logApp) << "Restore: the cloud did not answer" << error.message;
                // Said at once: the request has given up, and waiting longer brings no answer.
                safely([this] { m_preferences.set(keys::cloudRestoreMessage, restoreMessage::unreachable); });
                return;
            }
            safely([&] { restoreRecord(email, user); });
        });
}

void Backups::restoreRecord(const QString& email, const std::optional<User>& user)
{
    if (!user) {
        qCInfo(logApp) << "KIVOUSer not found";
        m_preferences.set(keys::cloudRestoreMessage, restoreMessage::notFound);
        return;
    }
    qCInfo(logApp) << "Restore this KIVO user (KIVO user found)";
    m_preferences.set(keys::cloudRestoreMessage, restoreMessage::found);
    // A record already marked as damaged is not planned at all: the plan then carries just the
    // name of the bad value and no writes.
    const RestorePlan plan = user->damaged.isEmpty() ? planRestore(m_preferences, user->mapProperties)
                                                     : RestorePlan{.damaged = user->damaged};
    if (!plan.damaged.isEmpty()) {
        qCInfo(logApp).noquote() << "Restore: the backup's value of " + plan.damaged +
                                        " cannot be read; I restored nothing";
        // The name of the bad value and the message go in together, so whoever reads the message
        // finds the name as well.
        m_preferences.transact([&] {
            m_preferences.set(keys::cloudRestoreProblem, plan.damaged);
            m_preferences.set(keys::cloudRestoreMessage, restoreMessage::damaged);
        });
        return;
    }
    qCInfo(logApp).noquote() << "RegistrationDate=" + user->getProperty(keys::registrationDate.name);
    for (const int student : plan.students)
        qCInfo(logApp) << "Restoring student number" << student;
    // The values, the address and the finished message form one transaction, so the message does
    // not stand beside a half-written restore.
    m_preferences.transact([&] {
        for (const auto& [name, value] : plan.writes)
            m_preferences.setValue(name, value);
        FirstStart(m_preferences).adoptRestore(email);
        // This installation now holds what the record holds, so a later backup to this address may
        // replace it without asking.
        m_preferences.set(keys::cloudBackupAddress, email);
        m_preferences.set(keys::cloudRestoreMessage, restoreMessage::finished);
    });
    qCInfo(logApp) << "Restore: Finished";
}

} // namespace oskelund
