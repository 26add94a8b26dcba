#include "cloud/StatisticsFile.h"

#include "support/Error.h"
#include "support/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <deque>

namespace oskelund {
namespace {

constexpr int statisticsFields = 15;
constexpr qint64 movedAtOnce = 1 << 16;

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
        throw Error("Cannot read " + file.fileName());
    return true;
}

void write(QFileDevice& file, QByteArrayView text)
{
    if (file.write(text.data(), text.size()) != text.size())
        throw Error("Cannot write " + file.fileName());
}

struct Scan {
    StatisticsFile::Batch batch;
    bool onlyStatistics = true;
};

// Only where the newest lines begin is kept on the way, and they are read at the end.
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
            result.onlyStatistics = false;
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
        throw Error("Cannot read " + path);
    for (const QByteArray& line : file.read(result.batch.end - result.batch.from).split('\n')) {
        if (isStatisticsLine(line))
            result.batch.lines << QString::fromLatin1(line);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(joined(lines)) < 0 || !file.commit())
        throw Error("Cannot write " + path);
}

void appendTo(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(joined(lines)) < 0 || !file.flush())
        throw Error("Cannot write " + path);
}

} // namespace

bool isStatisticsLine(QByteArrayView line)
{
    return line.count(',') == statisticsFields - 1 &&
           std::ranges::all_of(line, [](char c) { return c > ' ' && c <= '~' && c != '"'; });
}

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
    if (!found.onlyStatistics && setAside())
        found = scan(m_path, most);
    return found.batch;
}

// The lines set aside are written before the file loses them: a kill in between keeps them twice, not never.
bool StatisticsFile::setAside()
{
    QFile file(m_path);
    if (!openToRead(file))
        return false;
    QSaveFile kept(m_path);
    QFile aside(asidePath());
    if (!kept.open(QIODevice::WriteOnly) || !aside.open(QIODevice::Append))
        throw Error("Cannot write " + m_path);
    qsizetype others = 0;
    LineReader lines(file);
    while (lines.next()) {
        QFileDevice& to = lines.isStatisticsLine() ? static_cast<QFileDevice&>(kept) : aside;
        write(to, lines.text());
        if (!lines.continues())
            write(to, "\n");
        others += &to == &aside && !lines.continues();
    }
    if (!aside.flush() || !kept.commit())
        throw Error("Cannot write " + m_path);
    qCWarning(logApp).noquote() << "###STATISTICS: I have set aside" << others
                                << "lines of the local file that are no puzzle lines, in" << asidePath();
    return others > 0;
}

qsizetype StatisticsFile::removeSent(const Batch& batch)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Error("Cannot write " + m_path);
    if (file.size() < batch.end || !file.seek(batch.from) ||
        file.read(batch.end - batch.from) != joined(batch.lines))
        return -1;
    qint64 to = batch.from;
    qsizetype appended = 0;
    for (qint64 from = batch.end;; from += movedAtOnce) {
        if (!file.seek(from))
            throw Error("Cannot read " + m_path);
        const QByteArray moved = file.read(movedAtOnce);
        if (moved.isEmpty())
            break;
        appended += moved.count('\n');
        if (!file.seek(to))
            throw Error("Cannot write " + m_path);
        write(file, moved);
        to += moved.size();
    }
    if (!file.resize(to))
        throw Error("Cannot write " + m_path);
    return batch.total - batch.lines.size() + appended;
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
    const QStringList held = readLines(inFlightPath());
    if (!held.isEmpty())
        appendTo(m_path, held);
    QFile::remove(inFlightPath());
}

} // namespace oskelund
