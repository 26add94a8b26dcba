#include "cloud/Statistics.h"

#include "cloud/Safely.h"
#include "progress/Evaluations.h"
#include "progress/Keys.h"
#include "progress/Student.h"
#include "storage/PlayerHash.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QDir>

namespace oskelund {

Statistics::Statistics(const Surroundings& surroundings)
    : m_cloud(surroundings.cloud), m_preferences(surroundings.preferences), m_clock(surroundings.clock),
      m_device(deviceValuesToSend(surroundings.device, surroundings.cloud.settings().deviceIdKey)),
      m_file(surroundings.dataDir + "/KIVOfull.csv"), m_debugging(surroundings.debugging),
      m_hasDataDir(!surroundings.dataDir.isEmpty())
{
    if (!m_hasDataDir)
        return;
    safely([this] { m_held = m_file.recoverInFlight(); });
    sendHeld();
}

void Statistics::puzzleSolved(const QString& line)
{
    if (!mayStoreLines())
        return;
    const QString today = shortDateString(m_clock.today());
    if (m_preferences.get(keys::pingedInternetOn) != today) {
        // Stored first, so that a failed send is not repeated the same day.
        m_preferences.set(keys::pingedInternetOn, today);
        flushOnePuzzleStatisticsAndPingInternet(line);
    } else {
        flushOnePuzzleStatisticsToLocalFile(line);
    }
}

// The order of the day: each step only while no other upload runs, so that one request starts at most.
void Statistics::puzzleShown()
{
    if (!collecting() || !m_canSyncOK)
        return;
    // Nobody asked for these: what the disk refuses is logged, and the person at play never hears of it.
    safely([this] {
        if (!m_syncBusy && m_preferences.get(keys::checklistsToSync).size() > 2)
            sendChecklistToParse();
        if (!m_syncBusy && !m_preferences.get(keys::synchedDeviceInfo))
            sendUserInfoToParse();
        sendHeld();
        if (!m_syncBusy &&
            (m_preferences.get(keys::puzzlesInLocalFile) > batchLimit ||
             m_preferences.get(keys::localFileLastSyncedOn) != shortDateString(m_clock.today())))
            sendStatisticsFromLocalFileToParse();
        if (!m_syncBusy && m_preferences.get(keys::playTimeToSync))
            sendPlayTimeInfoToParse();
    });
}

bool Statistics::mayStoreLines() const
{
    if (m_debugging) {
        qCInfo(logApp)
            << "###STATISTICS: I am NOT sending data to CLOUD in Debugging mode to avoid junk in Cloud";
        return false;
    }
    if (!collecting()) {
        qCInfo(logApp)
            << "###STATISTICS: bCollectStatistics=false; I am NOT sending data to CLOUD for any app "
               "but KIVO";
        return false;
    }
    return true;
}

// Whoever calls, nothing leaves the device while collection is off.
bool Statistics::maySend(const char* what) const
{
    if (!collecting())
        qCInfo(logApp) << "###STATISTICS: bCollectStatistics=false; I am NOT sending" << what;
    return collecting();
}

void Statistics::flushOnePuzzleStatisticsAndPingInternet(const QString& line)
{
    if (!mayStoreLines())
        return;
    const StatisticsFile::InFlight first{m_cloud.nextId("PUZZ"), line};
    Sending sending = Sending::daysFirst;
    try {
        m_file.holdInFlight(first);
    } catch (const Error& failure) {
        qCWarning(logApp).noquote() << "###STATISTICS: I send the line without keeping it on disk -"
                                    << failure.message();
        sending = Sending::daysFirstUnheld;
    }
    sendPuzzleLine(first, sending);
}

// The day's first line, or one held on its way from before, under the identifier that it keeps and that is
// noted where the line is held before every try under another. Only the day's first line tells whether the
// cloud can be reached for the rest of the run, and goes into the file if it fails; one held from before
// stays held, so that it never arrives twice.
void Statistics::sendPuzzleLine(const StatisticsFile::InFlight& line, Sending sending)
{
    SerializableObject record("OnePuzzlePerLine");
    record.addField("P", line.line);
    const Serializable::Moving moving = sending == Sending::daysFirstUnheld
                                            ? Serializable::Moving()
                                            : noting([this, line](const QString& id) {
                                                  m_file.moveInFlight({id, line.line});
                                                  for (StatisticsFile::InFlight& held : m_held)
                                                      if (held.line == line.line)
                                                          held.id = id;
                                              });
    Serializable::Done done = [this, line, sending](const CloudError& error) {
        --m_puzzleLinesOut;
        if (sending == Sending::again) {
            if (error) {
                qCInfo(logApp) << "###STATISTICS: Cloud not accessible!!! A puzzle line that was on its way "
                                  "before stays on its way"
                               << error.message;
                return;
            }
            qCInfo(logApp) << "###STATISTICS: a puzzle line that was on its way before is in the CLOUD";
            m_held.removeFirst();
            safely([&] { m_file.releaseInFlight(line.line, false); });
            sendHeld();
            return;
        }
        if (error)
            qCInfo(logApp)
                << "###STATISTICS: Cloud not accessible!!! PuzzleData were saved in the local file "
                << error.message;
        else
            qCInfo(logApp)
                << "###STATISTICS: PuzzleData were saved in CLOUD Successfully. Global.bCanSyncOK=true ";
        m_canSyncOK = !error;
        safely([&] {
            try {
                m_file.releaseInFlight(line.line, bool(error));
            } catch (const Error&) {
                // One that is held goes again at the next start.
                if (error && sending == Sending::daysFirstUnheld)
                    m_unwritten << line.line;
                throw;
            }
        });
    };
    ++m_puzzleLinesOut;
    if (sending == Sending::again)
        sendAs(record, line.id, moving, std::move(done));
    else
        m_cloud.saveAs(line.id, record, std::move(done), moving);
}

// One after another, while the cloud takes them and no other upload runs.
// Nothing leaves the device while collection is off, nor from a developer's run: the lines wait on their way.
void Statistics::sendHeld()
{
    if (!m_debugging && collecting() && !m_syncBusy && !m_held.isEmpty())
        sendPuzzleLine(m_held.first(), Sending::again);
}

void Statistics::flushOnePuzzleStatisticsToLocalFile(const QString& line)
{
    if (!mayStoreLines())
        return;
    m_unwritten << line;
    writeUnwritten();
    qCInfo(logApp) << "###STATISTICS: PuzzleData were saved in the local file.";
}

void Statistics::writeUnwritten()
{
    if (m_unwritten.isEmpty())
        return;
    if (m_unwritten.size() > unwrittenKept)
        m_unwritten.remove(0, m_unwritten.size() - unwrittenKept);
    m_file.append(m_unwritten);
    m_unwritten.clear();
}

// The answer to an upload, which frees the way for the next.
Serializable::Done Statistics::answered(std::function<void(const CloudError&)> done)
{
    m_syncBusy = true;
    return [this, done = std::move(done)](const CloudError& error) {
        m_syncBusy = false;
        safely([&] { done(error); });
    };
}

void Statistics::send(const SerializableObject& record, const QString& kind,
                      std::function<void(const CloudError&)> done)
{
    m_cloud.save(record, kind, answered(std::move(done)));
}

void Statistics::sendAs(const SerializableObject& record, const QString& id,
                        const Serializable::Moving& moving, std::function<void(const CloudError&)> done)
{
    m_cloud.saveAs(id, record, answered(std::move(done)), moving);
}

// A record whose identifier is taken by another goes under the next only once that is noted, so that a
// restart sends it again under the one that it may have reached the cloud with.
Serializable::Moving Statistics::noting(std::function<void(const QString& id)> note)
{
    return [note = std::move(note)](const QString& id) {
        try {
            note(id);
            return true;
        } catch (const Error& failure) {
            qCWarning(logApp).noquote() << "###STATISTICS: I have not sent a record under" << id
                                        << "which I could not note -" << failure.message();
            return false;
        }
    };
}

// A batch that reached the cloud before but could not leave the file then: it is never sent again, and
// nothing else is sent from the file before it has left.
bool Statistics::removeArrived(const StatisticsFile::Batch& batch)
{
    const qsizetype sent = batch.lines.size();
    try {
        m_file.removeSent(batch);
        qCInfo(logApp).noquote() << "###STATISTICS: " + QString::number(sent) +
                                        " Puzzle-lines that were transmitted to the CLOUD before have left "
                                        "the local file";
        return true;
    } catch (const Error& failure) {
        qCWarning(logApp).noquote() << "###STATISTICS: " + QString::number(sent) +
                                           " Puzzle-lines that were transmitted to the CLOUD before stay in "
                                           "the local file, and are not sent again -"
                                    << failure.message();
        m_preferences.set(keys::puzzlesInLocalFile, int(batch.total - sent));
        reportToUser(
            {.kind = UploadOutcome::PuzzlesKept, .notWritten = QDir::toNativeSeparators(m_file.path())});
        return false;
    }
}

void Statistics::sendStatisticsFromLocalFileToParse()
{
    if (!maySend("the statistics file"))
        return;
    safely([this] { writeUnwritten(); });
    if (!m_file.exists())
        return;
    std::optional<StatisticsFile::Batch> again = m_file.remembered();
    if (again && again->arrived) {
        if (!removeArrived(*again))
            return;
        again.reset();
    }
    // A batch whose answer never came goes again as it was, so that the cloud can tell it from a new one.
    StatisticsFile::Batch batch = again ? *again : m_file.newest(batchLimit);
    m_preferences.set(keys::puzzlesInLocalFile, int(batch.total));
    if (batch.total == 0)
        return;
    if (!again) {
        batch.id = m_cloud.nextId("FILE");
        try {
            m_file.remember(batch);
        } catch (const Error& failure) {
            qCWarning(logApp).noquote()
                << "###STATISTICS: I have sent nothing from the local file, because I could not note what I "
                   "would send -"
                << failure.message();
            reportToUser({.kind = UploadOutcome::PuzzlesNotSent,
                          .notSetAside = batch.notSetAside,
                          .notWritten = QDir::toNativeSeparators(m_file.batchPath())});
            return;
        }
    }
    QString list;
    for (auto line = batch.lines.crbegin(); line != batch.lines.crend(); ++line)
        list += delimiter + *line;
    SerializableObject record("OneFilePerLine");
    record.addField("MyList", list);
    const Serializable::Moving moving = noting([this, batch](const QString& id) {
        StatisticsFile::Batch moved = batch;
        moved.id = id;
        m_file.remember(moved);
    });
    sendAs(record, batch.id, moving, [this, batch](const CloudError& error) {
        if (error) {
            qCInfo(logApp)
                << "###STATISTICS: Cloud NOT accessible! Data from the local file were NOT saved in "
                   "cloud. I have left the file untouched"
                << error.message;
            reportToUser({UploadOutcome::Failed, 0, batch.notSetAside});
            return;
        }
        const QString sent = QString::number(batch.lines.size());
        // Should the lines not leave the file, the note keeps them from going again.
        safely([&] { m_file.rememberArrived(batch); });
        QString notRemoved;
        try {
            const qsizetype left = m_file.removeSent(batch);
            if (left < 0)
                qCWarning(logApp).noquote()
                    << "###STATISTICS: " + sent +
                           " Puzzle-lines were transmitted to the CLOUD from the local "
                           "file, which has gone or changed beyond appending; I have "
                           "left it as it is";
            else
                qCInfo(logApp).noquote()
                    << "###STATISTICS: " + sent +
                           " Puzzle-lines were transmitted to the CLOUD from the local "
                           "file; " +
                           QString::number(left) +
                           " remaining Puzzle-lines were written back into the local file";
        } catch (const Error& failure) {
            qCWarning(logApp).noquote() << "###STATISTICS: " + sent +
                                               " Puzzle-lines were transmitted to the CLOUD from the local "
                                               "file; they stay in it until it can be written, and are not "
                                               "sent again -"
                                        << failure.message();
            notRemoved = QDir::toNativeSeparators(m_file.path());
        }
        m_preferences.set(keys::localFileLastSyncedOn, shortDateString(m_clock.today()));
        reportToUser({UploadOutcome::PuzzlesSent, int(batch.lines.size()), batch.notSetAside, notRemoved});
    });
}

void Statistics::sendUserInfoToParse()
{
    if (!maySend("the device info"))
        return;
    send(deviceRecord(m_preferences, m_device), "REGN", [this](const CloudError& error) {
        if (error) {
            qCInfo(logApp) << "###STATISTICS: Cloud not accessible!!! I did NOT sync the device info to cloud"
                           << error.message;
            reportToUser({UploadOutcome::Failed});
            return;
        }
        m_preferences.set(keys::synchedDeviceInfo, true);
        qCInfo(logApp) << "###STATISTICS: I have synced the device info to cloud";
        reportToUser({UploadOutcome::DeviceSent});
    });
}

// The newest entry of the queue that can be sent. What cannot be read, or was never stored, is dropped, so
// that it cannot hold up the rest.
std::optional<int> Statistics::takeQueuedChecklist()
{
    const QString queue = m_preferences.get(keys::checklistsToSync);
    if (queue.size() < 2) {
        qCInfo(logApp).noquote() << "No checklists to sync: Checklist_toSync=" + queue;
        return std::nullopt;
    }
    qCInfo(logApp).noquote() << queue;
    const std::vector<int> queued = checklistsToUpload(m_preferences);
    QString readable;
    for (const int index : queued)
        readable += '$' + QString::number(index) + '$';
    if (readable != queue) {
        qCWarning(logApp).noquote() << "###STATISTICS: I dropped the malformed entries of Checklist_toSync=" +
                                           queue;
        m_preferences.set(keys::checklistsToSync, readable);
    }
    for (const int index : queued) {
        const std::optional<CompletedChecklist> checklist = completedChecklist(m_preferences, index);
        if (!checklist) {
            qCWarning(logApp) << "###STATISTICS: I dropped checklist" << index << "which was never stored";
            markChecklistUploaded(m_preferences, index);
            return std::nullopt;
        }
        // Only the evaluated person's own agreement lets their answers leave the device; without it
        // the checklist waits, and holds up no one else's.
        if (Student(m_preferences, checklist->student).get(keys::informedConsent))
            return index;
        qCInfo(logApp) << "###STATISTICS: no consent was given for checklist" << index
                       << "; I am NOT sending it";
    }
    return std::nullopt;
}

void Statistics::sendChecklistToParse()
{
    if (!maySend("evaluations"))
        return;
    const std::optional<int> index = takeQueuedChecklist();
    if (!index)
        return;
    qCInfo(logApp) << "I will now attmept to sync the Checklist_storage_index= " << *index;
    const SerializableObject record = evaluationRecord(m_preferences, m_device, *index);
    if (m_debugging)
        logProgress(record);
    send(record, "EVAL", [this, index = *index](const CloudError& error) {
        if (error) {
            qCInfo(logApp) << "###STATISTICS: I did NOT sync any evaluations to the cloud" << error.message;
            reportToUser({UploadOutcome::Failed});
            return;
        }
        const QString queue =
            m_preferences.get(keys::checklistsToSync).remove('$' + QString::number(index) + '$');
        m_preferences.set(keys::checklistsToSync, queue);
        qCInfo(logApp).noquote() << "###STATISTICS: I have just synced Checklist number " +
                                        QString::number(index) + queue;
        reportToUser({UploadOutcome::EvaluationSent});
    });
}

void Statistics::sendPlayTimeInfoToParse()
{
    if (m_debugging || !maySend("the play time"))
        return;
    send(playTimeRecord(m_preferences), "PLAY", [this](const CloudError& error) {
        if (error) {
            qCInfo(logApp) << "###STATISTICS: I did NOT sync the PlayTime info to cloud" << error.message;
            reportToUser({UploadOutcome::Failed});
            return;
        }
        m_preferences.set(keys::playTimeToSync, false);
        qCInfo(logApp) << "###STATISTICS: I have synced the PlayTime info to cloud";
        reportToUser({UploadOutcome::PlayTimeSent});
    });
}

// What the record says of each game, for whoever checks the evaluation's figures.
void Statistics::logProgress(const SerializableObject& record) const
{
    static const QStringList perGame{"LevCurr_", "PerfAvg_", "nPuzTot_", "Gradutd_"};
    for (const auto& [name, value] : record.fields()) {
        if (std::any_of(perGame.begin(), perGame.end(),
                        [&](const QString& prefix) { return name.startsWith(prefix); }))
            qCInfo(logApp).noquote() << name + ": " + value;
    }
}

void Statistics::reportToUser(const UploadOutcome& outcome)
{
    if (!m_preferences.get(keys::uploadStartedByUser))
        return;
    m_preferences.set(keys::uploadStartedByUser, false);
    report(outcome);
}

} // namespace oskelund
