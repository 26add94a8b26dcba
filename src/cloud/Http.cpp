#include "cloud/Http.h"

#include <curl/curl.h>

#include <vector>

namespace oskelund {
namespace {

// No answer of the cloud is this long; garbage that is, is cut off.
constexpr size_t maximumAnswer = 4 << 20;

struct Global {
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

size_t append(char* data, size_t size, size_t count, void* answer)
{
    auto* body = static_cast<QByteArray*>(answer);
    const size_t bytes = size * count;
    if (size_t(body->size()) + bytes > maximumAnswer)
        return 0; // ends the transfer
    body->append(data, qsizetype(bytes));
    return bytes;
}

} // namespace

struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    QByteArray url, body, provider, user, password;
    QByteArray answer;
    char error[CURL_ERROR_SIZE] = {};
    Callback done;

    ~Transfer()
    {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

CurlHttp::CurlHttp()
{
    static const Global global;
    m_multi = curl_multi_init();
    m_thread = std::thread([this] { run(); });
}

CurlHttp::~CurlHttp()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    curl_multi_wakeup(m_multi);
    m_thread.join();
    curl_multi_cleanup(m_multi);
}

// Verified TLS, a limit in time, and the signature computed over what is actually sent.
void CurlHttp::configure(Transfer& transfer, const HttpRequest& request)
{
    CURL* easy = transfer.easy;
    for (const auto& [name, value] : request.headers)
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).constData());
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.constData());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.answer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (request.signing) {
        const Signing& signing = *request.signing;
        transfer.provider = "aws:amz:" + signing.region + ':' + signing.service;
        transfer.user = signing.accessKey;
        transfer.password = signing.secretKey;
        curl_easy_setopt(easy, CURLOPT_AWS_SIGV4, transfer.provider.constData());
        curl_easy_setopt(easy, CURLOPT_USERNAME, transfer.user.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, transfer.password.constData());
    }
}

void CurlHttp::post(const HttpRequest& request, Callback done)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->url = request.url.toEncoded();
    transfer->body = request.body;
    transfer->done = std::move(done);
    configure(*transfer, request);
    {
        const std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(m_multi);
}

void CurlHttp::run()
{
    std::vector<std::unique_ptr<Transfer>> running;
    while (true) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
            for (auto& transfer : m_incoming) {
                curl_multi_add_handle(m_multi, transfer->easy);
                running.push_back(std::move(transfer));
            }
            m_incoming.clear();
        }
        int active = 0;
        curl_multi_perform(m_multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const int code = message->data.result;
            curl_multi_remove_handle(m_multi, transfer->easy);
            finish(*transfer, code);
            std::erase_if(running, [transfer](const auto& each) { return each.get() == transfer; });
        }
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : running)
        curl_multi_remove_handle(m_multi, transfer->easy);
}

void CurlHttp::finish(Transfer& transfer, int code)
{
    HttpResponse response;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        response.body = std::move(transfer.answer);
    } else {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        response.failure =
            QString::fromUtf8(transfer.error[0] ? transfer.error : curl_easy_strerror(CURLcode(code)));
    }
    QMetaObject::invokeMethod(
        &m_receiver, [done = std::move(transfer.done), response] { done(response); }, Qt::QueuedConnection);
}

} // namespace oskelund
