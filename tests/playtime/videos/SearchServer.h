#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

// A stand-in for the video search service on loopback: it answers each page token with a page of results in
// the service's form, a failure, or nothing at all.
namespace oskelund::testing {

struct SearchPage {
    int videos = 0;
    int playlists = 0;
    QString next;        // the token of the next page, empty on the last
    bool fails = false;  // answers 500
    bool stalls = false; // never answers
    int firstVideo = 0;  // where its ids start counting
    QByteArray raw;      // answered as it stands, in place of a page
    bool floods = false; // answers the start of a page and then blanks without end, with no length given
};

inline QString videoIdNumber(int n)
{
    return QString("vid-%1_x").arg(n, 4, 10, QChar('0')).leftJustified(11, 'z');
}

class SearchServer : public QTcpServer {
public:
    SearchServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    QUrl address() const { return QUrl(QString("http://127.0.0.1:%1/").arg(serverPort())); }

    QHash<QString, SearchPage> pages; // by token; the first page has none
    QStringList requests;             // the path and query of each request

    static QByteArray body(const SearchPage& page)
    {
        QJsonArray items;
        for (int i = 0; i < page.videos + page.playlists; ++i) {
            const bool video = i % 5 != 4 || i / 5 >= page.playlists; // playlists spread among the videos
            QJsonObject id{{"kind", video ? "youtube#video" : "youtube#playlist"}};
            if (video)
                id.insert("videoId", videoIdNumber(page.firstVideo + i));
            else
                id.insert("playlistId", "PL" + QString::number(i));
            items.append(QJsonObject{{"id", id}, {"snippet", QJsonObject{{"title", "A video"}}}});
        }
        QJsonObject result{{"kind", "youtube#searchListResponse"}, {"items", items}};
        if (!page.next.isEmpty())
            result.insert("nextPageToken", page.next);
        return QJsonDocument(result).toJson();
    }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray head = socket->peek(8192);
        if (!head.contains("\r\n\r\n"))
            return;
        socket->readAll();
        const QByteArray target = head.split(' ').value(1);
        requests << QString::fromUtf8(target);
        const QString token = QUrlQuery(QUrl(QString::fromUtf8(target)).query())
                                  .queryItemValue("pageToken", QUrl::FullyDecoded);
        const SearchPage page = pages.value(token, SearchPage{.fails = true});
        if (page.stalls)
            return;
        if (page.floods)
            return flood(socket);
        const QByteArray content = page.fails            ? QByteArray("{\"error\": 500}")
                                   : !page.raw.isEmpty() ? page.raw
                                                         : body(page);
        socket->write((page.fails ? "HTTP/1.1 500 Failed\r\n" : "HTTP/1.1 200 OK\r\n") +
                      QByteArray("Content-Type: application/json\r\nConnection: close\r\nContent-Length: ") +
                      QByteArray::number(content.size()) + "\r\n\r\n" + content);
        socket->disconnectFromHost();
    }

    static void flood(QTcpSocket* socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
                      "{\"items\": [");
        const QByteArray blanks(64 << 10, ' ');
        socket->write(blanks);
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, blanks] {
            if (socket->bytesToWrite() < blanks.size())
                socket->write(blanks);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

} // namespace oskelund::testing
