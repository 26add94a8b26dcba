#include "cloud/StatisticsFile.h"

#include "progress/StatisticsLine.h"
#include "storage/Files.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <deque>
#include <functional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oskelund {
namespace {

// As a caregiver would look for it.
QString readable(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void cannot(const char* what, const QString& path)
{
    throw Error(
        QString("Cannot %1 %2: %3").arg(what, readable(path), QString::fromLocal8Bit(std::strerror(errno))));
}

// The one way to open a file of the statistics: a symbolic link in its place is never followed, but taken
// away, so that the file there is one of its own. -1 if there is none and none is to be made.
int openOwn(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const char* const what = (flags & O_ACCMODE) == O_RDONLY ? "read" : "write";
    for (;;) {
        const int handle = ::open(name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0 && errno == ELOOP) {
            qCWarning(logApp).noquote() << "###STATISTICS: I replace the link" << readable(path)
                                        << "by a file of its own, and leave what it leads to as it is";
            if (::unlink(name.constData()) != 0)
                cannot(what, path);
            continue;
        }
        if (handle < 0 && errno == ENOENT && !(flags & O_CREAT))
            return -1;
        if (handle < 0)
            cannot(what, path);
        struct stat status {};
        if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(handle);
            errno = EISDIR;
            cannot(what, path);
        }
        return handle;
    }
}

// Goes through a file a line at a time, holding no more of it than a statistics line may be long. A longer
// line comes in pieces, each of them overlong.
class LineReader {
public:
    explicit LineReader(QIODevice& file) : m_file(file) {}

    // False at the end of the file.
    bool next()
    {
        m_at = m_file.pos();
        const qint64 read = m_file.readLine(m_buffer.data(), qint64(m_buffer.size()));
        if (read <= 0)
            return false;
        const bool ended = m_buffer[std::size_t(read - 1)] == '\n';
        m_text = QByteArrayView(m_buffer.data(), ended ? read - 1 : read);
        const bool goesOn = m_continues; // from the piece before
        m_continues = !ended && !m_file.atEnd();
        m_overlong = goesOn || m_continues;
        m_ended = ended;
        // A statistics line from a file edited elsewhere, where lines end in CR LF.
        if (ended && !m_overlong && m_text.endsWith('\r') && oskelund::isStatisticsLine(m_text.chopped(1)))
            m_text.chop(1);
        return true;
    }

    // The line, or a piece of it, without its "\n".
    QByteArrayView text() const { return m_text; }
    qint64 at() const { return m_at; }
    // The line goes on in the next piece.
    bool continues() const { return m_continues; }
    // A whole statistics line, "\n" and all: a line cut short by the end of the file is none.
    bool isStatisticsLine() const { return m_ended && !m_overlong && oskelund::isStatisticsLine(m_text); }

private:
    QIODevice& m_file;
    std::array<char, StatisticsFile::longestLine + 2> m_buffer{};
    QByteArrayView m_text;
    qint64 m_at = 0;
    bool m_ended = false;
    bool m_continues = false;
    bool m_overlong = false;
};

// Opened to be read, or not at all when it is missing.
bool openToRead(QFile& file, const QString& path)
{
    const int handle = openOwn(path, O_RDONLY);
    if (handle < 0)
        return false;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw Error("Cannot read " + readable(path));
    }
    return true;
}

// Lines at the end of a file, all of them or none: a failure cuts the file back to where it ended. A file
// that ends in half a line, as a write cut short leaves it, goes on on a line of its own, so that the half
// line stays whole for the aside file and the new lines are sent.
class Appender {
public:
    explicit Appender(QString path) : m_path(std::move(path))
    {
        m_handle = openOwn(m_path, O_RDWR | O_APPEND | O_CREAT);
        struct stat status {};
        if (::fstat(m_handle, &status) != 0)
            fail();
        m_before = status.st_size;
        char last = '\n';
        if (m_before > 0 && ::pread(m_handle, &last, 1, m_before - 1) != 1)
            fail();
        if (last != '\n')
            m_buffer += '\n';
    }
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }

    void write(QByteArrayView text)
    {
        m_buffer.append(text.data(), text.size());
        if (m_buffer.size() >= (1 << 16))
            flush();
    }

    void finish()
    {
        flush();
        if (::close(std::exchange(m_handle, -1)) != 0)
            cannot("write", m_path);
    }

private:
    void flush()
    {
        if (!writeWhole(m_handle, m_buffer))
            fail();
        m_buffer.clear();
    }

    [[noreturn]] void fail()
    {
        const int saved = errno;
        if (m_handle >= 0 && ::ftruncate(m_handle, m_before) != 0)
            qCWarning(logApp).noquote()
                << "###STATISTICS: I could not cut" << readable(m_path) << "back to its length before";
        errno = saved;
        cannot("write", m_path);
    }

    QString m_path;
    QByteArray m_buffer;
    qint64 m_before = 0;
    int m_handle = -1;
};

// The lines set aside, old and new: only the newest whole lines that fit in the aside file's room go on, so
// that no line is kept in part, and one longer than the whole room is left out rather than crowd out the
// shorter lines before it. Every line is measured first, in the order in which it is then kept.
class Tail {
public:
    void measure(qint64 size, bool ends)
    {
        m_length += size;
        if (!ends)
            return;
        if (m_length + 1 <= StatisticsFile::asideKept) {
            m_window.push_back(m_length + 1);
            m_room -= m_length + 1;
            for (; m_room < 0; m_window.pop_front(), ++m_left)
                m_room += m_window.front();
        }
        m_length = 0;
    }

    void keep(FileReplacement& to, QByteArrayView piece, bool ends)
    {
        if (!m_overlong) {
            m_line.append(piece.data(), piece.size());
            m_overlong = m_line.size() + 1 > StatisticsFile::asideKept;
            if (m_overlong)
                m_line.clear();
        }
        if (!ends)
            return;
        if (!m_overlong && m_fitting++ >= m_left) {
            to.write(m_line);
            to.write("\n");
        }
        m_line.clear();
        m_overlong = false;
    }

private:
    // The lengths of the newest lines that fit, and how many that would fit alone go before them.
    std::deque<qint64> m_window;
    qint64 m_room = StatisticsFile::asideKept;
    qint64 m_left = 0;
    qint64 m_length = 0;
    QByteArray m_line;
    bool m_overlong = false;
    qint64 m_fitting = 0;
};

enum class Fate { kept, takenOut, leftAlone };

// One pass through the file writes it anew without the lines that `fate` takes out, which go to `takenOut`
// if it is given. Either `fate` or `beforeReplacing` may leave the file as it is, with leftAlone or false.
// Returns the statistics lines kept, or -1 if the file was left as it is.
using TakenOut = std::function<void(QByteArrayView piece, bool ends)>;

qsizetype rewrite(QFile& file, const QString& path, const std::function<Fate(const LineReader&)>& fate,
                  const TakenOut& takenOut = {}, const std::function<bool()>& beforeReplacing = {})
{
    FileReplacement kept(path);
    qsizetype statistics = 0;
    LineReader lines(file);
    while (lines.next()) {
        const Fate each = fate(lines);
        if (each == Fate::leftAlone)
            return -1;
        if (each == Fate::takenOut) {
            if (takenOut)
                takenOut(lines.text(), !lines.continues());
            continue;
        }
        kept.write(lines.text());
        if (!lines.continues())
            kept.write("\n");
        statistics += lines.isStatisticsLine();
    }
    if (file.error() != QFileDevice::NoError)
        throw Error("Cannot read " + readable(path));
    if (beforeReplacing && !beforeReplacing())
        return -1;
    kept.commit();
    return statistics;
}

struct Scan {
    StatisticsFile::Batch batch;
    qint64 others = 0; // bytes of lines that are no statistics lines
};

// Only where the newest lines begin is kept on the way, and they are read again at the end, a line at a time.
Scan scan(const QString& path, qsizetype most)
{
    Scan result;
    QFile file;
    if (!openToRead(file, path))
        return result;
    std::deque<qint64> newest;
    LineReader lines(file);
    while (lines.next()) {
        if (!lines.isStatisticsLine()) {
            result.others += lines.text().size() + !lines.continues();
            continue;
        }
        ++result.batch.total;
        newest.push_back(lines.at());
        result.batch.end = file.pos();
        if (qsizetype(newest.size()) > most)
            newest.pop_front();
    }
    if (newest.empty())
        return result;
    result.batch.first = result.batch.total - qsizetype(newest.size());
    result.batch.from = newest.front();
    if (!file.seek(result.batch.from))
        throw Error("Cannot read " + readable(path));
    LineReader again(file);
    while (again.next() && again.at() < result.batch.end) {
        if (again.isStatisticsLine())
            result.batch.lines << QString::fromLatin1(again.text());
    }
    return result;
}

// The statistics lines numbered `first` to `first + count - 1`, and where they are in the file.
StatisticsFile::Batch linesAt(const QString& path, qsizetype first, qsizetype count)
{
    StatisticsFile::Batch found;
    found.first = first;
    QFile file;
    if (!openToRead(file, path))
        return found;
    LineReader lines(file);
    while (lines.next()) {
        if (!lines.isStatisticsLine())
            continue;
        const qsizetype index = found.total++;
        if (index < first || index >= first + count)
            continue;
        if (index == first)
            found.from = lines.at();
        found.lines << QString::fromLatin1(lines.text());
        found.end = file.pos();
    }
    if (file.error() != QFileDevice::NoError)
        throw Error("Cannot read " + readable(path));
    return found;
}

QByteArray digest(const QStringList& lines)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& line : lines)
        hash.addData(line.toLatin1() + '\n');
    return hash.result().toHex();
}

// An entry of the in-flight file: the record's identifier, a tab and the line; a former version wrote the
// line alone.
StatisticsFile::InFlight entryOf(QByteArrayView text)
{
    const qsizetype tab = text.indexOf('\t');
    if (tab < 0)
        return {{}, QString::fromLatin1(text)};
    return {QString::fromLatin1(text.first(tab)), QString::fromLatin1(text.sliced(tab + 1))};
}

QByteArray entryText(const StatisticsFile::InFlight& held)
{
    return (held.id.isEmpty() ? held.line : held.id + '\t' + held.line).toLatin1() + '\n';
}

} // namespace

// The batch on its way, or sent but still in the file: one line of its record's identifier, how many lines
// come before it, how many it has, their digest and "sending" or "arrived", between tabs.
struct StatisticsFile::Record {
    QString id;
    qsizetype first = 0;
    qsizetype count = 0;
    QByteArray digest;
    bool arrived = false;
};

StatisticsFile::StatisticsFile(QString path) : m_path(std::move(path)) {}

bool StatisticsFile::exists() const
{
    return QFileInfo::exists(m_path);
}

qsizetype StatisticsFile::count() const
{
    const qsizetype total = scan(m_path, 0).batch.total;
    const std::optional<Record> record = readRecord();
    if (!record || !record->arrived)
        return total;
    const Batch kept = linesAt(m_path, record->first, record->count);
    return kept.lines.size() == record->count && digest(kept.lines) == record->digest ? total - record->count
                                                                                      : total;
}

void StatisticsFile::append(const QStringList& lines)
{
    Appender file(m_path);
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
    file.finish();
}

StatisticsFile::Batch StatisticsFile::newest(qsizetype most)
{
    Scan found = scan(m_path, most);
    if (found.others == 0)
        return found.batch;
    try {
        if (setAside())
            found = scan(m_path, most);
    } catch (const Error& error) {
        qCWarning(logApp).noquote() << "###STATISTICS: I have left the lines that are no puzzle lines in"
                                    << readable(m_path) << "-" << error.message();
        found.batch.notSetAside = readable(asidePath());
    }
    return found.batch;
}

// The lines set aside are written before the file loses them: a kill in between keeps them twice, not never.
bool StatisticsFile::setAside()
{
    QFile file;
    if (!openToRead(file, m_path))
        return false;
    QFile before;
    const bool hadAside = openToRead(before, asidePath());
    // Each line of the aside file as it is, then each of the file that is none of the puzzles'.
    const auto eachLine = [&](const TakenOut& take) {
        if (hadAside) {
            for (LineReader lines(before); lines.next();)
                take(lines.text(), !lines.continues());
            if (before.error() != QFileDevice::NoError)
                throw Error("Cannot read " + readable(asidePath()));
        }
    };
    Tail tail;
    eachLine([&](QByteArrayView piece, bool ends) { tail.measure(piece.size(), ends); });
    for (LineReader lines(file); lines.next();) {
        if (!lines.isStatisticsLine())
            tail.measure(lines.text().size(), !lines.continues());
    }
    if (file.error() != QFileDevice::NoError || !file.seek(0) || (hadAside && !before.seek(0)))
        throw Error("Cannot read " + readable(m_path));

    FileReplacement aside(asidePath());
    const TakenOut keep = [&](QByteArrayView piece, bool ends) { tail.keep(aside, piece, ends); };
    eachLine(keep);
    qsizetype moved = 0;
    rewrite(
        file, m_path,
        [&](const LineReader& line) {
            moved += !line.isStatisticsLine() && !line.continues();
            return line.isStatisticsLine() ? Fate::kept : Fate::takenOut;
        },
        keep,
        [&] {
            aside.commit();
            return true;
        });
    qCWarning(logApp).noquote() << "###STATISTICS: I have set aside" << moved
                                << "lines of the local file that are no puzzle lines, in"
                                << readable(asidePath());
    return moved > 0;
}

std::optional<StatisticsFile::Record> StatisticsFile::readRecord() const
{
    QFile file;
    if (!openToRead(file, batchPath()))
        return std::nullopt;
    const QList<QByteArray> fields = file.read(longestLine).trimmed().split('\t');
    bool counted = false, placed = false;
    Record record;
    if (fields.size() == 5) {
        record = {QString::fromLatin1(fields[0]), fields[1].toLongLong(&placed),
                  fields[2].toLongLong(&counted), fields[3], fields[4] == "arrived"};
    }
    if (!counted || !placed || record.count <= 0 || record.first < 0 ||
        (fields[4] != "arrived" && fields[4] != "sending")) {
        qCWarning(logApp).noquote() << "###STATISTICS: I cannot read" << readable(batchPath())
                                    << "and send the newest lines anew";
        return std::nullopt;
    }
    return record;
}

void StatisticsFile::writeRecord(const Batch& batch, bool arrived)
{
    writeFileAtomically(
        batchPath(),
        (batch.id + '\t' + QString::number(batch.first) + '\t' + QString::number(batch.lines.size()) + '\t')
                .toLatin1() +
            digest(batch.lines) + '\t' + (arrived ? "arrived" : "sending") + '\n');
}

void StatisticsFile::remember(const Batch& batch)
{
    writeRecord(batch, false);
}

void StatisticsFile::rememberArrived(const Batch& batch)
{
    writeRecord(batch, true);
}

std::optional<StatisticsFile::Batch> StatisticsFile::remembered()
{
    const std::optional<Record> record = readRecord();
    if (!record) {
        forgetBatch();
        return std::nullopt;
    }
    Batch found = linesAt(m_path, record->first, record->count);
    // Removed from the file just before a kill, or the file was replaced.
    if (found.lines.size() != record->count || digest(found.lines) != record->digest) {
        forgetBatch();
        return std::nullopt;
    }
    found.id = record->id;
    found.arrived = record->arrived;
    return found;
}

void StatisticsFile::forgetBatch()
{
    if (::unlink(QFile::encodeName(batchPath()).constData()) != 0 && errno != ENOENT)
        cannot("remove", batchPath());
}

qsizetype StatisticsFile::removeSent(const Batch& batch)
{
    QFile file;
    if (!openToRead(file, m_path) || file.size() < batch.end) {
        forgetBatch();
        return -1;
    }
    qsizetype found = 0;
    const qsizetype left = rewrite(
        file, m_path,
        [&](const LineReader& line) {
            if (line.at() < batch.from || line.at() >= batch.end || !line.isStatisticsLine())
                return Fate::kept;
            if (found == batch.lines.size() || line.text() != batch.lines[found].toLatin1())
                return Fate::leftAlone;
            ++found;
            return Fate::takenOut;
        },
        nullptr, [&] { return found == batch.lines.size(); });
    forgetBatch();
    return left;
}

void StatisticsFile::holdInFlight(const InFlight& held)
{
    Appender file(inFlightPath());
    file.write(entryText(held));
    file.finish();
}

void StatisticsFile::moveInFlight(const InFlight& moved)
{
    QFile held;
    if (!openToRead(held, inFlightPath()))
        return;
    FileReplacement kept(inFlightPath());
    bool found = false;
    for (LineReader entries(held); entries.next();) {
        if (!found && !entries.continues() && entryOf(entries.text()).line == moved.line) {
            found = true;
            kept.write(entryText(moved));
            continue;
        }
        kept.write(entries.text());
        if (!entries.continues())
            kept.write("\n");
    }
    if (held.error() != QFileDevice::NoError)
        throw Error("Cannot read " + readable(inFlightPath()));
    kept.commit();
}

void StatisticsFile::releaseInFlight(const QString& line, bool keep)
{
    if (keep)
        append(line);
    QFile held;
    if (!openToRead(held, inFlightPath()))
        return;
    const QByteArray text = line.toLatin1();
    qsizetype others = 0;
    bool found = false;
    const auto fate = [&](const LineReader& entry) {
        if (!found && !entry.continues() && entryOf(entry.text()).line == line) {
            found = true;
            return Fate::takenOut;
        }
        others += !entry.continues();
        return Fate::kept;
    };
    for (LineReader entries(held); entries.next();)
        fate(entries);
    if (others == 0) {
        if (::unlink(QFile::encodeName(inFlightPath()).constData()) != 0 && errno != ENOENT)
            cannot("remove", inFlightPath());
        return;
    }
    if (!found || !held.seek(0))
        return;
    found = false;
    rewrite(held, inFlightPath(), fate);
}

QList<StatisticsFile::InFlight> StatisticsFile::recoverInFlight()
{
    for (const QString& path : {m_path, asidePath(), inFlightPath(), batchPath()}) {
        const QByteArray copy = QFile::encodeName(FileReplacement::copyOf(path));
        struct stat status {};
        if (::lstat(copy.constData(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        if (S_ISLNK(status.st_mode))
            qCWarning(logApp).noquote()
                << "###STATISTICS: I replace the link" << readable(FileReplacement::copyOf(path))
                << "by a file of its own, and leave what it leads to as it is";
        ::unlink(copy.constData());
    }
    QFile held;
    if (!openToRead(held, inFlightPath()))
        return {};
    // A line that went into the file after all, just before a kill, is among its newest.
    const QStringList newest = scan(m_path, newestLeftOnTheWay).batch.lines;
    const QSet<QString> inTheFile(newest.begin(), newest.end());
    QList<InFlight> again;
    qsizetype entries = 0;
    {
        std::optional<Appender> file;
        for (LineReader lines(held); lines.next();) {
            entries += !lines.continues();
            const InFlight entry = lines.continues() ? InFlight{} : entryOf(lines.text());
            if (!lines.continues() && inTheFile.contains(entry.line))
                continue;
            if (!entry.id.isEmpty() && isStatisticsLine(entry.line.toLatin1())) {
                again << entry;
                continue;
            }
            if (!file)
                file.emplace(m_path);
            file->write(lines.continues() || entry.id.isEmpty() ? lines.text() : entry.line.toLatin1());
            if (!lines.continues())
                file->write("\n");
        }
        if (held.error() != QFileDevice::NoError)
            throw Error("Cannot read " + readable(inFlightPath()));
        if (file)
            file->finish();
    }
    if (!again.isEmpty() && again.size() == entries)
        return again;
    if (again.isEmpty()) {
        if (::unlink(QFile::encodeName(inFlightPath()).constData()) != 0 && errno != ENOENT)
            cannot("remove", inFlightPath());
        return again;
    }
    FileReplacement kept(inFlightPath());
    for (const InFlight& entry : again)
        kept.write(entryText(entry));
    kept.commit();
    return again;
}

} // namespace oskelund
