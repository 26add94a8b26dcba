#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>

namespace oskelund {

// "KIVOfull.csv": one puzzle line a row, oldest first, waiting for the cloud. Beside it, the lines whose
// record is on its way, so that a crash or a kill before the answer loses none of them; the batch on its way,
// or sent but not yet out of the file, so that it is never sent twice; and whatever in the file turned out
// to be no statistics line, kept as it was but never sent. The file may have grown large while the cloud was
// out of reach: it is read a line at a time and never held whole. It only ever grows by appending whole
// lines, or is written anew beside itself and put in its place, so that a kill at any moment leaves it as it
// was or as it is after. None of these files is read or written through a symbolic link: a link in the place
// of one is taken away, and the file made anew. Failures throw Error.
class StatisticsFile {
public:
    // Far above a statistics line: a longer line is read, and set aside, in pieces of about this size.
    static constexpr qsizetype longestLine = 1024;
    // The aside file keeps only its newest lines, of about this much.
    static constexpr qint64 asideKept = 4 << 20;
    // A line on its way that went into the file just before a kill is among this many of its newest.
    static constexpr qsizetype newestLeftOnTheWay = 8;

    explicit StatisticsFile(QString path);

    const QString& path() const { return m_path; }
    QString asidePath() const { return m_path + ".aside"; }
    QString inFlightPath() const { return m_path + ".sending"; }
    QString batchPath() const { return m_path + ".batch"; }
    bool exists() const;
    // The statistics lines in the file that are still to be sent; 0 if it is missing.
    qsizetype count() const;
    // The lines go at the end of the file, each on a line of its own, all of them or, if the disk refuses
    // any, none.
    void append(const QStringList& lines);
    void append(const QString& line) { append(QStringList{line}); }

    // The newest lines of the file, as they were read for a batch.
    struct Batch {
        QStringList lines;   // oldest first
        qsizetype total = 0; // the statistics lines that the file held, those of the batch among them
        qsizetype first = 0; // how many statistics lines come before the batch's
        qint64 from = 0;     // where the first of `lines` begins in the file
        qint64 end = 0;      // where the last one ends
        // Where the lines that are no statistics lines could not be set aside; empty if they could, or if
        // there were none. They are still in the file, and never sent.
        QString notSetAside;
        QString id;           // of its record, chosen once for every try
        bool arrived = false; // the cloud has it: only its removal from the file is left
    };
    // Up to `most` of the newest lines. Whatever is no statistics line is set aside first, so that the file
    // holds nothing else; if that fails, it stays where it is and the failure is logged and noted in the
    // batch.
    Batch newest(qsizetype most);

    // Notes the batch, with its record's identifier, before it is sent, so that a resend is the same record.
    void remember(const Batch& batch);
    // The cloud has it: should it not leave the file, it is still never sent again.
    void rememberArrived(const Batch& batch);
    // The batch noted before, with its lines as the file has them now; none if it is no longer there.
    std::optional<Batch> remembered();

    // Removes the lines of `batch` and keeps every other line, those appended since included, in their order,
    // and forgets the batch. Returns the statistics lines left; if the batch is no longer where it was read,
    // or the file has gone, the file is left as it is and -1 is returned.
    qsizetype removeSent(const Batch& batch);

    // A line on its way as a record of its own, under the identifier that every try of it keeps.
    struct InFlight {
        QString id;
        QString line;
    };
    void holdInFlight(const InFlight& held);
    // The held line goes on its way under another identifier.
    void moveInFlight(const InFlight& moved);
    // It reached the cloud, or, with `keep`, it goes into the file after all.
    void releaseInFlight(const QString& line, bool keep);
    // What a previous run left on its way, to be sent again under their own identifiers, and kept on their
    // way until the cloud has them; those of a former version without one go into the file. A copy that a
    // kill left half made is removed.
    QList<InFlight> recoverInFlight();

private:
    struct Record;
    std::optional<Record> readRecord() const;
    void writeRecord(const Batch& batch, bool arrived);
    void forgetBatch();
    // Moves every line that is no statistics line to the aside file. Returns whether there was one.
    bool setAside();

    QString m_path;
};

} // namespace oskelund
