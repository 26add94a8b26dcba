#include "cloud/StatisticsFile.h"

#include "puzzle/Scorecard.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <deque>
#include <functional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oskelund {
namespace {

// What is written or copied at a time.
constexpr qint64 piece = 1 << 16;

// As a caregiver would look for it.
QString readable(const QString& path)
{
    return QDir::toNativeSeparators(path);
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
bool openToRead(QFile& file)
{
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + readable(file.fileName()));
    return true;
}

// A file written anew beside the one that it replaces, which stays untouched until commit() puts the new
// one in its place whole. The copy has one name, so that a kill leaves at most one behind, which the next
// copy or the next start removes. It never follows a symbolic link: commit() replaces the link itself.
class Replacement {
public:
    explicit Replacement(QString path) : m_path(std::move(path)), m_copy(QFile::encodeName(m_path + ".new"))
    {
        ::unlink(m_copy.constData());
        m_handle = ::open(m_copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_handle < 0)
            fail();
        m_buffer.reserve(piece);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Abandoned unless committed.
    ~Replacement()
    {
        if (m_handle < 0)
            return;
        ::close(m_handle);
        ::unlink(m_copy.constData());
    }

    void write(QByteArrayView text)
    {
        m_buffer.append(text.data(), text.size());
        if (m_buffer.size() >= piece)
            flush();
    }

    void commit()
    {
        flush();
        if (::fsync(m_handle) != 0)
            fail();
        ::close(std::exchange(m_handle, -1));
        if (::rename(m_copy.constData(), QFile::encodeName(m_path).constData()) != 0) {
            ::unlink(m_copy.constData());
            fail();
        }
        // So that the new name outlasts a loss of power, too.
        const int folder = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }

private:
    void flush()
    {
        for (qsizetype written = 0; written < m_buffer.size();) {
            const ssize_t wrote =
                ::write(m_handle, m_buffer.constData() + written, m_buffer.size() - written);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                fail();
            written += wrote;
        }
        m_buffer.clear();
    }

    [[noreturn]] void fail() const { throw Error("Cannot write " + readable(m_path)); }

    QString m_path;
    QByteArray m_copy;
    QByteArray m_buffer;
    int m_handle = -1;
};

// Passes on only the end of what it is given: the first `skipped` bytes, and the rest of the line in which
// they end, are left out.
class Tail {
public:
    Tail(Replacement& to, qint64 skipped) : m_to(to), m_skipped(skipped) {}

    void write(QByteArrayView text)
    {
        if (text.isEmpty())
            return;
        if (m_skipped > 0) {
            const qint64 left = std::min(m_skipped, qint64(text.size()));
            m_midLine = text[left - 1] != '\n';
            text = text.sliced(left);
            m_skipped -= left;
            if (m_skipped > 0)
                return;
        }
        if (m_midLine) {
            const qsizetype end = text.indexOf('\n');
            if (end < 0)
                return;
            text = text.sliced(end + 1);
            m_midLine = false;
        }
        m_to.write(text);
    }

private:
    Replacement& m_to;
    qint64 m_skipped;
    bool m_midLine = false;
};

// The aside file as it is, for its newest part to be kept. A symbolic link in its place is not followed:
// it is replaced, and what it leads to stays as it is.
bool openAside(QFile& file, const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ELOOP)
            qCWarning(logApp).noquote()
                << "###STATISTICS: I replace the link" << readable(path) << "by a file of its own";
        else if (errno != ENOENT)
            throw Error("Cannot write " + readable(path));
        return false;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw Error("Cannot write " + readable(path));
    }
    return true;
}

enum class Fate { kept, takenOut, leftAlone };

// One pass through the file writes it anew without the lines that `fate` takes out, which go to `takenOut`
// if it is given. Either `fate` or `beforeReplacing` may leave the file as it is, with leftAlone or false.
// Returns the statistics lines kept, or -1 if the file was left as it is.
qsizetype rewrite(QFile& file, const QString& path, const std::function<Fate(const LineReader&)>& fate,
                  Tail* takenOut = nullptr, const std::function<bool()>& beforeReplacing = {})
{
    Replacement kept(path);
    qsizetype statistics = 0;
    LineReader lines(file);
    while (lines.next()) {
        const Fate each = fate(lines);
        if (each == Fate::leftAlone)
            return -1;
        if (each == Fate::takenOut && !takenOut)
            continue;
        const auto to = [&](QByteArrayView text) {
            each == Fate::kept ? kept.write(text) : takenOut->write(text);
        };
        to(lines.text());
        if (!lines.continues())
            to("\n");
        statistics += each == Fate::kept && lines.isStatisticsLine();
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
    QFile file(path);
    if (!openToRead(file))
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

QByteArray joined(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + '\n';
    return text;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!openToRead(file))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void replace(const QString& path, const QStringList& lines)
{
    Replacement file(path);
    file.write(joined(lines));
    file.commit();
}

void appendTo(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(joined(lines)) < 0 || !file.flush())
        throw Error("Cannot write " + readable(path));
}

} // namespace

StatisticsFile::StatisticsFile(QString path) : m_path(std::move(path)) {}

bool StatisticsFile::exists() const
{
    return QFileInfo::exists(m_path);
}

qsizetype StatisticsFile::count() const
{
    return scan(m_path, 0).batch.total;
}

void StatisticsFile::append(const QString& line)
{
    appendTo(m_path, {line});
}

StatisticsFile::Batch StatisticsFile::newest(qsizetype most)
{
    Scan found = scan(m_path, most);
    if (found.others == 0)
        return found.batch;
    try {
        if (setAside(found.others))
            found = scan(m_path, most);
    } catch (const Error& error) {
        qCWarning(logApp).noquote() << "###STATISTICS: I have left the lines that are no puzzle lines in"
                                    << readable(m_path) << "-" << error.message();
        found.batch.notSetAside = readable(asidePath());
    }
    return found.batch;
}

// The lines set aside are written before the file loses them: a kill in between keeps them twice, not never.
bool StatisticsFile::setAside(qint64 others)
{
    QFile file(m_path);
    if (!openToRead(file))
        return false;
    QFile before;
    const bool hadAside = openAside(before, asidePath());
    Replacement aside(asidePath());
    Tail tail(aside, std::max<qint64>(0, (hadAside ? before.size() : 0) + others - asideKept));
    if (hadAside) {
        QByteArray text(piece, Qt::Uninitialized);
        for (qint64 read; (read = before.read(text.data(), piece)) > 0;)
            tail.write(QByteArrayView(text.constData(), read));
        if (before.error() != QFileDevice::NoError)
            throw Error("Cannot read " + readable(asidePath()));
    }
    qsizetype moved = 0;
    rewrite(
        file, m_path,
        [&](const LineReader& line) {
            moved += !line.isStatisticsLine() && !line.continues();
            return line.isStatisticsLine() ? Fate::kept : Fate::takenOut;
        },
        &tail,
        [&] {
            aside.commit();
            return true;
        });
    qCWarning(logApp).noquote() << "###STATISTICS: I have set aside" << moved
                                << "lines of the local file that are no puzzle lines, in"
                                << readable(asidePath());
    return moved > 0;
}

qsizetype StatisticsFile::removeSent(const Batch& batch)
{
    QFile file(m_path);
    if (!openToRead(file) || file.size() < batch.end)
        return -1;
    qsizetype found = 0;
    return rewrite(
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
}

void StatisticsFile::holdInFlight(const QString& line)
{
    appendTo(inFlightPath(), {line});
}

void StatisticsFile::releaseInFlight(const QString& line, bool keep)
{
    if (keep)
        append(line);
    QStringList held = readLines(inFlightPath());
    held.removeOne(line);
    if (held.isEmpty())
        QFile::remove(inFlightPath());
    else
        replace(inFlightPath(), held);
}

void StatisticsFile::recoverInFlight()
{
    for (const QString& copy : {m_path, asidePath(), inFlightPath()})
        QFile::remove(copy + ".new");
    QStringList held = readLines(inFlightPath());
    // A line that went into the file after all, just before a kill, is there already.
    if (!held.isEmpty()) {
        for (const QString& line : scan(m_path, held.size()).batch.lines)
            held.removeOne(line);
    }
    if (!held.isEmpty())
        appendTo(m_path, held);
    QFile::remove(inFlightPath());
}

} // namespace oskelund
