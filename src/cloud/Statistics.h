#pragma once

#include "cloud/Records.h"
#include "cloud/Serializable.h"
#include "cloud/StatisticsFile.h"
#include "progress/UploadOutcome.h"
#include "storage/Key.h"

namespace oskelund {

namespace keys {
inline const Key<QString> pingedInternetOn{"CheckIfWeHavePingedInternetToday"};
inline const Key<int> puzzlesInLocalFile{"NumberOfPuzzlesStoredInTheLocalFile"};
inline const Key<QString> localFileLastSyncedOn{"DateWhenLastSyncedLocalFileWithPuzzlesStats"};
} // namespace keys

// Where each solved puzzle's statistics line goes, and the uploads of the statistics records. The day's
// first line goes to the cloud at once, and its success lets the other uploads run for the rest of the
// run; every other line waits in the statistics file. At most one upload is under way at a time.
class Statistics {
public:
    struct Surroundings {
        Serializable& cloud;
        Preferences& preferences;
        const Clock& clock;
        DeviceValues device; // as the device gives them
        QString dataDir;
        bool debugging = false; // sends no puzzle line or play time, and stores no line
    };

    // Shows the outcome of an upload that the user started.
    using Report = std::function<void(const UploadOutcome& outcome)>;

    static constexpr char delimiter[] = "$D$";
    static constexpr qsizetype batchLimit = 200;
    // Of the lines that the disk refused, no more than these wait for it.
    static constexpr qsizetype unwrittenKept = 20'000;

    explicit Statistics(const Surroundings& surroundings);

    // Never without a data folder, where the lines would wait.
    bool collecting() const { return m_cloud.settings().collectStatistics && m_hasDataDir; }
    bool syncBusy() const { return m_syncBusy; }
    // For the other uploads that take turns with these.
    void setSyncBusy(bool busy) { m_syncBusy = busy; }
    bool canSyncOK() const { return m_canSyncOK; }
    // A puzzle line's own record is out: the day's first, or one held on its way from before.
    bool sendingPuzzleLine() const { return m_puzzleLinesOut > 0; }
    // The one listener of the uploads on request, the backup's among them, given by Backups::setListener.
    void setReport(Report report) { m_report = std::move(report); }
    // What a tap on the upload button comes to at once.
    void report(const UploadOutcome& outcome) const
    {
        if (m_report)
            m_report(outcome);
    }
    // What came back: only an upload that the user started is reported, and only once.
    void reportToUser(const UploadOutcome& outcome);
    const StatisticsFile& file() const { return m_file; }

    // From the puzzle screen.
    void puzzleShown();
    void puzzleSolved(const QString& line);

    void flushOnePuzzleStatisticsAndPingInternet(const QString& line);
    void flushOnePuzzleStatisticsToLocalFile(const QString& line);
    void sendStatisticsFromLocalFileToParse();
    void sendUserInfoToParse();
    void sendChecklistToParse();
    void sendPlayTimeInfoToParse();

private:
    bool mayStoreLines() const;
    bool maySend(const char* what) const;
    std::optional<int> takeQueuedChecklist();
    void send(const SerializableObject& record, const QString& kind,
              std::function<void(const CloudError&)> done);
    Serializable::Done answered(std::function<void(const CloudError&)> done);
    // Under the identifier chosen for every try of the record, and noted by `moving` where it changes.
    void sendAs(const SerializableObject& record, const QString& id, const Serializable::Moving& moving,
                std::function<void(const CloudError&)> done);
    static Serializable::Moving noting(std::function<void(const QString& id)> note);
    enum class Sending {
        daysFirst,
        daysFirstUnheld, // which the disk refused to keep while it is on its way
        again,           // held on its way from before
    };
    void sendPuzzleLine(const StatisticsFile::InFlight& line, Sending sending);
    void sendHeld();
    void writeUnwritten();
    bool removeArrived(const StatisticsFile::Batch& batch);
    void logProgress(const SerializableObject& record) const;

    Serializable& m_cloud;
    Preferences& m_preferences;
    const Clock& m_clock;
    DeviceValues m_device;
    StatisticsFile m_file;
    // Lines that the disk refused, to be written before the next; lost only if the app ends first.
    QStringList m_unwritten;
    // Left on their way by an earlier run, oldest first: each stays held until the cloud has it, and goes
    // again at the next start, or at the next upload step once the cloud answers.
    QList<StatisticsFile::InFlight> m_held;
    int m_puzzleLinesOut = 0;
    bool m_debugging;
    bool m_hasDataDir;
    bool m_syncBusy = false;
    bool m_canSyncOK = false;
    Report m_report;
};

} // namespace oskelund
