#include "playtime/videos/ListRefresh.h"

#include "platform/Deployment.h"
#include "playtime/videos/VideoIds.h"
#include "storage/VideoList.h"
#include "support/Log.h"
#include "support/ServiceAddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <optional>

namespace oskelund {
namespace {

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A page of results: the ids of its videos (channels, playlists and malformed ids are left out) and the token
// of the next page. None when the answer is no search page.
struct Page {
    QStringList ids;
    QString next;
};

std::optional<Page> readPage(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject() || !document.object().value("items").isArray())
        return std::nullopt;
    Page page;
    for (const QJsonValue item : document.object().value("items").toArray()) {
        const QString id = item.toObject().value("id").toObject().value("videoId").toString();
        if (isVideoId(id))
            page.ids << id;
    }
    page.next = document.object().value("nextPageToken").toString();
    return page;
}

} // namespace

VideoSearch videoSearch(const Deployment& deployment)
{
    QUrl address(deployment.value("videos/address").trimmed(), QUrl::StrictMode);
    // The key travels in the address's query.
    if (!address.isEmpty() && !isServiceAddress(address)) {
        qCWarning(logApp) << "The setting videos/address is left out: it is not https, or plain http to this "
                             "computer";
        address.clear();
    }
    return {address, deployment.value("videos/key"), deployment.value("videos/channel")};
}

VideoListRefresh::VideoListRefresh(QNetworkAccessManager& network, VideoSearch search,
                                   Preferences& preferences, Tell tell)
    : m_network(network), m_search(std::move(search)), m_preferences(preferences), m_tell(std::move(tell))
{
}

VideoListRefresh::~VideoListRefresh()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QUrl VideoListRefresh::pageAddress(const QString& token) const
{
    const QString first = token.isEmpty() ? QString("?") : "?pageToken=" + encoded(token);
    QUrl address = m_search.address;
    address.setPath(address.path().chopped(address.path().endsWith('/')) + "/youtube/v3/search");
    // In one call: a later one would also take the "%2F" or "%3D" of an encoded token for its own place.
    const QString query =
        QString("%1&channelId=%2&part=snippet&maxResults=%3&key=%4")
            .arg(first, encoded(m_search.channel), QString::number(perPage), encoded(m_search.key));
    return QUrl(address.toString(QUrl::RemoveQuery) + query, QUrl::StrictMode);
}

void VideoListRefresh::start()
{
    if (running())
        return;
    m_ids.clear();
    m_tokens.clear();
    m_pages = 0;
    request({});
}

void VideoListRefresh::request(const QString& token)
{
    QNetworkRequest request(pageAddress(token));
    request.setTransferTimeout(m_timeout);
    ++m_pages;
    m_tooLong = false;
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &VideoListRefresh::readSome);
    connect(m_reply, &QNetworkReply::finished, this, &VideoListRefresh::received);
}

// The answer is looked at as it comes, so that no more of it is ever held than the longest one taken.
void VideoListRefresh::readSome()
{
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (m_reply->bytesAvailable() > longestAnswer || announced > longestAnswer) {
        m_tooLong = true;
        m_reply->abort();
    }
}

void VideoListRefresh::received()
{
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    const std::optional<Page> page =
        reply->error() == QNetworkReply::NoError ? readPage(reply->readAll()) : std::nullopt;
    if (!page) {
        // The reply's error text names the address, and with it the key: only its code is logged.
        if (m_tooLong)
            qCWarning(logApp) << "The video search said more than" << longestAnswer << "bytes on page"
                              << m_pages << "and was stopped";
        else
            qCWarning(logApp) << "The video search failed on page" << m_pages << "with" << reply->error();
        m_tell({VideoListOutcome::Failed, int(m_ids.size())});
        return end(false);
    }
    m_ids << page->ids.mid(0, perPage);
    if (m_ids.size() > storedAbove) {
        storeVideoIds(m_preferences, m_ids);
        qCInfo(logApp) << "Stored" << m_ids.size() << "video ids";
    }
    // A service that keeps sending tokens, or sends the same one again, must not page forever.
    const bool more = !page->next.isEmpty() && !page->ids.isEmpty() && !m_tokens.contains(page->next) &&
                      m_ids.size() < mostIds && m_pages < mostPages;
    const QString count = QString::number(m_ids.size());
    if (more) {
        m_tokens.insert(page->next);
        qCInfo(logApp).noquote() << "Global.channelVideosList.Count= " + count;
        m_tell({VideoListOutcome::Loading, int(m_ids.size())});
        return request(page->next);
    }
    qCInfo(logApp).noquote() << "All videos have been loaded.  Videos Count = " + count;
    m_tell({VideoListOutcome::Loaded, int(m_ids.size())});
    end(true);
}

void VideoListRefresh::end(bool fetched)
{
    emit finished(fetched ? m_ids : loadVideoIds(m_preferences), fetched);
}

} // namespace oskelund
