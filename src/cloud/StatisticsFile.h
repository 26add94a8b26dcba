#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace oskelund {

// "KIVOfull.csv": one puzzle line a row, oldest first, waiting for the cloud. Beside it, the lines whose
// record is on its way, so that a crash or a kill before the answer loses none of them, and whatever in the
// file turned out to be no statistics line, kept as it was but never sent. The file may have grown large
// while the cloud was out of reach: it is read a line at a time and never held whole. It only ever grows
// by appending, or is written anew beside itself and put in its place, so that a kill at any moment leaves
// it as it was or as it is after. Failures throw Error.
class StatisticsFile {
public:
    // Far above a statistics line: a longer line is read, and set aside, in pieces of about this size.
    static constexpr qsizetype longestLine = 1024;
    // The aside file keeps only its newest lines, of about this much.
    static constexpr qint64 asideKept = 4 << 20;

    explicit StatisticsFile(QString path);

    const QString& path() const { return m_path; }
    QString asidePath() const { return m_path + ".aside"; }
    bool exists() const;
    // The statistics lines in the file; 0 if it is missing.
    qsizetype count() const;
    void append(const QString& line);

    // The newest lines of the file, as they were read for a batch.
    struct Batch {
        QStringList lines;   // oldest first
        qsizetype total = 0; // the statistics lines that the file held
        qint64 from = 0;     // where the first of `lines` begins in the file
        qint64 end = 0;      // where the last one ends
        // Where the lines that are no statistics lines could not be set aside; empty if they could, or if
        // there were none. They are still in the file, and never sent.
        QString notSetAside;
    };
    // Up to `most` of the newest lines. Whatever is no statistics line is set aside first, so that the file
    // holds nothing else; if that fails, it stays where it is and the failure is logged and noted in the
    // batch.
    Batch newest(qsizetype most);

    // Removes the lines of `batch` and keeps every other line, those appended since included, in their order.
    // Returns the statistics lines left; if the batch is no longer where it was read, or the file has gone,
    // the file is left as it is and -1 is returned.
    qsizetype removeSent(const Batch& batch);

    // A line on its way as a record of its own.
    void holdInFlight(const QString& line);
    // It reached the cloud, or, with `keep`, it goes into the file after all.
    void releaseInFlight(const QString& line, bool keep);
    // What a previous run left on its way goes into the file: better twice in the cloud than never. A copy
    // that a kill left half made is removed.
    void recoverInFlight();

private:
    QString inFlightPath() const { return m_path + ".sending"; }
    // Moves every line that is no statistics line to the aside file. `others` is about how many bytes they
    // take. Returns whether there was one.
    bool setAside(qint64 others);

    QString m_path;
};

} // namespace oskelund
