/*
 * Runs HTTP POSTs with libcurl on one worker thread and delivers the outcomes on the client's own
 * thread. post() prepares a Transfer on the caller's thread, queues it under the mutex and wakes
 * the worker; run() moves queued transfers into the multi handle, drives them and passes each
 * finished one to finish(). The mutex guards only the queue and the stop flag, since a transfer
 * belongs to the worker once queued. Destruction stops and joins the worker before the multi
 * handle goes, and outcomes not yet delivered are dropped.
 */
#include "cloud/Http.h"

#include "support/Curl.h"

#include <vector>

namespace oskelund {
namespace {

// No answer of the cloud is this long; garbage that is, is cut off.
constexpr size_t maximumAnswer = 4 << 20;

// libcurl calls this for each piece of the body. Returning anything but the number of bytes
// offered makes the transfer fail, so an overlong answer reaches the caller as a failure with
// status 0, not as a shortened body.
size_t append(char* data, size_t size, size_t count, void* answer)
{
    auto* body = static_cast<QByteArray*>(answer);
    const size_t bytes = size * count;
    // The limit is 4 << 20, or 4,194,304 bytes; an answer of exactly that size still passes.
    if (size_t(body->size()) + bytes > maximumAnswer)
        return 0; // ends the transfer
    body->append(data, qsizetype(bytes));
    return bytes;
}

} // namespace

// Everything that one request needs until it ends. libcurl keeps plain pointers to the body, the
// header list, the error buffer and this object itself, so a Transfer must neither move nor die
// while its handle is in use; hence the unique_ptr that travels between the containers.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    QByteArray url, body, provider, user, password;
    QByteArray answer;
    char error[CURL_ERROR_SIZE] = {};
    Callback done;

    ~Transfer()
    {
        // The handle goes first because it still refers to the header list.
        Curl::get().easyCleanup(easy);
        Curl::get().slistFreeAll(headers);
    }
};

CurlHttp::CurlHttp()
{
    // Must exist before the thread starts, as run() uses it at once.
    m_multi = Curl::get().multiInit();
    m_thread = std::thread([this] { run(); });
}

CurlHttp::~CurlHttp()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Ends a poll in progress, so that join() need not sit out the rest of its second.
    Curl::get().multiWakeup(m_multi);
    m_thread.join();
    Curl::get().multiCleanup(m_multi);
}

// Verified TLS, a limit in time, and the signature computed over what is actually sent.
void CurlHttp::configure(Transfer& transfer, const HttpRequest& request)
{
    CURL* easy = transfer.easy;
    // Appending may return a new head of the list, so the result is stored each time.
    for (const auto& [name, value] : request.headers)
        transfer.headers = Curl::get().slistAppend(transfer.headers, (name + ": " + value).constData());
    Curl::get().easySetopt(easy, CURLOPT_URL, transfer.url.constData());
    Curl::get().easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl::get().easySetopt(easy, CURLOPT_POSTFIELDS, transfer.body.constData());
    // With the size given, libcurl does not look for a terminating zero, and the body may hold any
    // bytes.
    Curl::get().easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.body.size()));
    Curl::get().easySetopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    // Limits the whole transfer, connecting included.
    Curl::get().easySetopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
    Curl::get().easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which does not go together with several
    // threads.
    Curl::get().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl::get().easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl::get().easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl::get().easySetopt(easy, CURLOPT_WRITEFUNCTION, append);
    Curl::get().easySetopt(easy, CURLOPT_WRITEDATA, &transfer.answer);
    Curl::get().easySetopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    Curl::get().easySetopt(easy, CURLOPT_PRIVATE, &transfer);
    if (request.signing) {
        const Signing& signing = *request.signing;
        // For example "aws:amz:eu-west-1:dynamodb". Requests without signing, such as those to the
        // identity pool, skip this block.
        transfer.provider = "aws:amz:" + signing.region + ':' + signing.service;
        transfer.user = signing.accessKey;
        transfer.password = signing.secretKey;
        Curl::get().easySetopt(easy, CURLOPT_AWS_SIGV4, transfer.provider.constData());
        Curl::get().easySetopt(easy, CURLOPT_USERNAME, transfer.user.constData());
        Curl::get().easySetopt(easy, CURLOPT_PASSWORD, transfer.password.constData());
    }
}

void CurlHttp::post(const HttpRequest& request, Callback done)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = Curl::get().easyInit();
    transfer->url = request.url.toEncoded();
    transfer->body = request.body;
    transfer->done = std::move(done);
    configure(*transfer, request);
    {
        const std::lock_guard lock(m_mutex);
        // From here on the worker may use or destroy the transfer, so it must be fully configured
        // by now.
        m_incoming.push_back(std::move(transfer));
    }
    Curl::get().multiWakeup(m_multi);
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
                Curl::get().multiAddHandle(m_multi, transfer->easy);
                running.push_back(std::move(transfer));
            }
            m_incoming.clear();
        }
        int active = 0;
        Curl::get().multiPerform(m_multi, &active);
        int left = 0;
        while (CURLMsg* message = Curl::get().multiInfoRead(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            Curl::get().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Read before the handle is removed, since removal invalidates the message.
            const int code = message->data.result;
            Curl::get().multiRemoveHandle(m_multi, transfer->easy);
            finish(*transfer, code);
            // Destroys the transfer, so it comes after finish(), which still reads from it.
            std::erase_if(running, [transfer](const auto& each) { return each.get() == transfer; });
        }
        // Sleeps until a socket is ready, a wakeup comes or a second has passed. A wakeup sent
        // just before the poll is not lost: it ends the next one.
        Curl::get().multiPoll(m_multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before `running` destroys them.
    for (auto& transfer : running)
        Curl::get().multiRemoveHandle(m_multi, transfer->easy);
}

void CurlHttp::finish(Transfer& transfer, int code)
{
    HttpResponse response;
    // CURLE_OK means only that an answer came: a 403 also lands here, with its status and body,
    // and is judged by errorOf().
    if (code == CURLE_OK) {
        long status = 0;
        Curl::get().easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        response.body = std::move(transfer.answer);
    } else {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        response.failure =
            QString::fromUtf8(transfer.error[0] ? transfer.error : Curl::get().easyStrerror(CURLcode(code)));
    }
    // The callback and response are moved or copied into the queued call, so nothing in it refers
    // to the transfer, which is destroyed right after.
    QMetaObject::invokeMethod(
        &m_receiver, [done = std::move(transfer.done), response] { done(response); }, Qt::QueuedConnection);
}

} // namespace oskelund
