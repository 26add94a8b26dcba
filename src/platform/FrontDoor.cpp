#include "platform/FrontDoor.h"

#include "support/Log.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace oskelund {
namespace {

constexpr int answerMilliseconds = 2000;

// One name for each data folder, since each may have an app of its own.
QString doorName(const QString& dataDir)
{
    return "oskelund-" +
           QCryptographicHash::hash(dataDir.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
}

} // namespace

FrontDoor::FrontDoor(const QString& dataDir, std::function<void()> come)
{
    // The caller holds the data folder's lock, so a door of that name is one that a crash left behind.
    QLocalServer::removeServer(doorName(dataDir));
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(doorName(dataDir)))
        qCWarning(logApp).noquote() << "A second start cannot call this window:" << m_server.errorString();
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this, come = std::move(come)] {
        while (QLocalSocket* visitor = m_server.nextPendingConnection()) {
            visitor->disconnectFromServer();
            visitor->deleteLater();
            come();
        }
    });
}

bool FrontDoor::knock(const QString& dataDir)
{
    QLocalSocket socket;
    socket.connectToServer(doorName(dataDir));
    if (!socket.waitForConnected(answerMilliseconds))
        return false;
    // The door answers by closing.
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(answerMilliseconds);
}

} // namespace oskelund
