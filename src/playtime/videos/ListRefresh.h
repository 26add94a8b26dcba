#pragma once

#include "progress/VideoListOutcome.h"
#include "storage/Preferences.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the ids of one channel's videos from the video search service, page by page, and stores the list
// once it holds more than twenty. The list in use is replaced only by a refresh that ends well; one that
// fails leaves the last stored list in use.
namespace oskelund {

struct Deployment;

struct VideoSearch {
    QUrl address; // the service's base address: https, or plain http to this computer
    QString key;  // never logged
    QString channel;

    bool usable() const { return address.isValid() && !key.isEmpty() && !channel.isEmpty(); }
};

// The service as the installation names it, under "[videos]"; without an address that may carry the key.
VideoSearch videoSearch(const Deployment& deployment);

class VideoListRefresh : public QObject {
    Q_OBJECT

public:
    static constexpr int mostIds = 300;
    // What each page is asked for, and all that is taken of it: a page that holds more adds no more.
    static constexpr int perPage = 50;
    static constexpr int mostPages = 20;
    static constexpr int storedAbove = 20;
    static constexpr int timeoutMs = 20'000;
    // A page of fifty results is some tens of KB. An answer that says far more than that is stopped there.
    static constexpr qint64 longestAnswer = 1 << 20;

    // Tells the caregivers how it goes.
    using Tell = std::function<void(const VideoListOutcome& outcome)>;

    VideoListRefresh(QNetworkAccessManager& network, VideoSearch search, Preferences& preferences, Tell tell);
    ~VideoListRefresh() override;

    void start();
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    bool running() const { return m_reply != nullptr; }

    // The request of one page; the first has no token.
    QUrl pageAddress(const QString& token) const;

signals:
    // The list to use from now on: the one fetched, or after a failure the last stored one.
    void finished(const QStringList& ids, bool fetched);

private:
    void request(const QString& token);
    void received();
    void readSome();
    void end(bool fetched);

    QNetworkAccessManager& m_network;
    VideoSearch m_search;
    Preferences& m_preferences;
    Tell m_tell;
    QNetworkReply* m_reply = nullptr;
    QStringList m_ids;
    QSet<QString> m_tokens;
    int m_pages = 0;
    bool m_tooLong = false;
    int m_timeout = timeoutMs;
};

} // namespace oskelund
