/*
 * Runs the Python programs that play the cloud in tests and chains them by port: the verifier is
 * told the database's port, the fault proxy the verifier's. The app's requests thus pass the fault
 * proxy, then the verifier, then the database. The helpers that read or write records run the same
 * script once per call, straight against the database's port, so the fault proxy's mode does not
 * touch them.
 */
#include "cloud/Peers.h"

#include "testing/Folders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include <stdexcept>

namespace oskelund::test {
QString peersScript()
{
    return sourceDir() + "/tests/cloud/peers.py";
}

// `done` is asked before the clock, so a condition that already holds succeeds even with a limit
// of zero. A slow event handler can overrun the limit.
bool waitUntil(const std::function<bool()>& done, Duration limit)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

Peer::Peer(const QStringList& arguments)
{
    const QString program = "/usr/bin/python3";
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10'000))
        throw std::runtime_error("cannot start " + program.toStdString());
    // A line may come in pieces: only whole ones are read.
    while (m_port == 0 && (m_process.canReadLine() || m_process.waitForReadyRead(20'000))) {
        if (!m_process.canReadLine())
            continue;
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        // "port 5123" gives 5123. Text that is no number gives 0, which leaves the loop reading
        // on.
        if (line.startsWith("port "))
            m_port = line.mid(5).toInt();
    }
    if (m_port == 0)
        throw std::runtime_error("no port from " + arguments.join(' ').toStdString());
}

Peer::~Peer()
{
    // Closing its input lets the program end by itself; one still running after two seconds is
    // killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(2'000)) {
        m_process.kill();
        m_process.waitForFinished(2'000);
    }
}

// The verifier and the fault proxy need the port of the peer before them. Members are built in the
// order the class declares them, so that order matters; destruction runs backwards and ends the
// proxies before the database.
CloudPeers::CloudPeers()
    : m_database({peersScript(), "database"}),
      m_verifier({peersScript(), "verify", QString::number(m_database.port())}),
      m_faults({peersScript(), "fault", QString::number(m_verifier.port()), "--mode-file",
                m_folder.filePath("mode")}),
      m_identity({peersScript(), "identity"})
{
    QProcess tables;
    tables.start("/usr/bin/python3", {peersScript(), "tables", QString::number(m_database.port())});
    if (!tables.waitForFinished(30'000) || tables.exitCode() != 0)
        throw std::runtime_error("cannot make the tables: " + tables.readAllStandardError().toStdString());
}

void CloudPeers::setMode(const QString& mode)
{
    QFile file(m_folder.filePath("mode"));
    if (!file.open(QIODevice::WriteOnly) || file.write(mode.toUtf8()) < 0)
        throw std::runtime_error("cannot set the mode");
}

CloudSettings CloudPeers::settings(Duration timeout) const
{
    CloudSettings settings = CloudSettings::read({
        {"cloud/identityPool", "us-east-1:00000000-0000-4000-8000-000000000000"},
        {"cloud/databaseRegion", "us-east-1"},
        {"cloud/identityEndpoint", m_identity.url().toString()},
        {"cloud/databaseEndpoint", m_faults.url().toString()},
        {"cloud/deviceIdKey", "test key"},
        {"cloud/collectStatistics", "1"},
    });
    settings.timeout = timeout;
    return settings;
}

QByteArray CloudPeers::ini() const
{
    // Keep these values in step with settings(); only the timeout has no place here.
    return ("[cloud]\nidentityPool=us-east-1:00000000-0000-4000-8000-000000000000\ndatabaseRegion=us-east-1\n"
            "identityEndpoint=" +
            m_identity.url().toString() + "\ndatabaseEndpoint=" + m_faults.url().toString() +
            "\ndeviceIdKey=test key\ncollectStatistics=1\n")
        .toUtf8();
}

QJsonObject CloudPeers::user(const QString& email) const
{
    QProcess read;
    read.start("/usr/bin/python3", {peersScript(), "user", QString::number(m_database.port()), email});
    if (!read.waitForFinished(30'000) || read.exitCode() != 0)
        throw std::runtime_error("cannot read the user: " + read.readAllStandardError().toStdString());
    return QJsonDocument::fromJson(read.readAllStandardOutput()).object();
}

void CloudPeers::putUser(const QJsonObject& item) const
{
    QProcess put;
    put.start("/usr/bin/python3", {peersScript(), "put", QString::number(m_database.port())});
    put.write(QJsonDocument(item).toJson());
    // QProcess closes the channel once the pending bytes are written, so the script gets the whole
    // item and then the end of its input.
    put.closeWriteChannel();
    if (!put.waitForFinished(30'000) || put.exitCode() != 0)
        throw std::runtime_error("cannot write the user: " + put.readAllStandardError().toStdString());
}

QList<QJsonObject> CloudPeers::items(const QString& table) const
{
    QProcess scan;
    scan.start("/usr/bin/python3", {peersScript(), "scan", QString::number(m_database.port()), table});
    if (!scan.waitForFinished(30'000) || scan.exitCode() != 0)
        throw std::runtime_error("cannot read the table: " + scan.readAllStandardError().toStdString());
    QList<QJsonObject> items;
    // One JSON object per line; the newline at the end leaves an empty last piece, which is
    // skipped.
    for (const QByteArray& line : scan.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            items << QJsonDocument::fromJson(line).object();
    return items;
}

} // namespace oskelund::test
