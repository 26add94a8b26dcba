#pragma once

#include <QStringList>

namespace oskelund {

// "KIVOfull.csv": one puzzle line a row, oldest first, waiting for the cloud. Beside it, the lines whose
// record is on its way, so that a crash or a kill before the answer loses none of them. Failures throw
// Error.
class StatisticsFile {
public:
    explicit StatisticsFile(QString path);

    const QString& path() const { return m_path; }
    bool exists() const;
    QStringList lines() const; // none if the file is missing
    void append(const QString& line);

    // Removes `count` lines from the end of `snapshot`, which is what lines() gave, and keeps every other
    // line, those appended since included. The file is replaced at once, never half-written. Returns the
    // lines left; if the file no longer begins with the snapshot it is left as it is and -1 is returned.
    qsizetype removeSent(const QStringList& snapshot, qsizetype count);

    // A line on its way as a record of its own.
    void holdInFlight(const QString& line);
    // It reached the cloud, or, with `keep`, it goes into the file after all.
    void releaseInFlight(const QString& line, bool keep);
    // What a previous run left on its way goes into the file: better twice in the cloud than never.
    void recoverInFlight();

private:
    QString inFlightPath() const { return m_path + ".sending"; }

    QString m_path;
};

} // namespace oskelund
