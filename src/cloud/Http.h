#pragma once

#include "support/Clock.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace oskelund {

// Signature Version 4 of a request, which the transfer computes over what it actually sends.
struct Signing {
    QByteArray region;
    QByteArray service;
    QByteArray accessKey;
    QByteArray secretKey;
};

struct HttpRequest {
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body; // sent as a POST
    std::optional<Signing> signing;
    Duration timeout{20'000};
};

struct HttpResponse {
    int status = 0; // 0 when no answer came
    QByteArray body;
    QString failure; // why no answer came; never holds a header or the body
    bool timedOut = false;

    bool answered() const { return status != 0; }
};

// Posts requests in the background. Each callback comes exactly once, on the thread that made the client,
// between events, and never after the client is gone.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    virtual void post(const HttpRequest& request, Callback done) = 0;
};

// libcurl on a thread of its own, so that no frame waits on the network.
class CurlHttp final : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    void post(const HttpRequest& request, Callback done) override;

private:
    struct Transfer;

    static void configure(Transfer& transfer, const HttpRequest& request);
    void run();
    void finish(Transfer& transfer, int code);

    void* m_multi;
    std::mutex m_mutex;
    std::deque<std::unique_ptr<Transfer>> m_incoming;
    bool m_stopping = false;
    QObject m_receiver; // delivers on the client's thread; its queued calls die with it
    std::thread m_thread;
};

// Starts its transfers' thread only when the first request is made.
class LazyHttp final : public HttpClient {
public:
    void post(const HttpRequest& request, Callback done) override
    {
        if (!m_http)
            m_http = std::make_unique<CurlHttp>();
        m_http->post(request, std::move(done));
    }

private:
    std::unique_ptr<CurlHttp> m_http;
};

} // namespace oskelund
