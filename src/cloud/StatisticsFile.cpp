#include "cloud/StatisticsFile.h"

#include "support/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace oskelund {
namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + path);
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray joined(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + '\n';
    return text;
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

StatisticsFile::StatisticsFile(QString path) : m_path(std::move(path)) {}

bool StatisticsFile::exists() const
{
    return QFileInfo::exists(m_path);
}

QStringList StatisticsFile::lines() const
{
    return readLines(m_path);
}

void StatisticsFile::append(const QString& line)
{
    appendTo(m_path, {line});
}

qsizetype StatisticsFile::removeSent(const QStringList& snapshot, qsizetype count)
{
    const QStringList now = lines();
    if (now.size() < snapshot.size() || now.mid(0, snapshot.size()) != snapshot)
        return -1;
    const QStringList left = snapshot.mid(0, snapshot.size() - count) + now.mid(snapshot.size());
    replace(m_path, left);
    return left.size();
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
