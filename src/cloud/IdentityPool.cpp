/*
 * Obtains temporary credentials from Cognito in two steps, an identity and then credentials for
 * it, and shares one result among everyone who asks meanwhile. credentials() answers from memory
 * while fresh() holds; otherwise callers queue in m_waiting and the first of them starts fetch().
 * The identity is kept in the preferences, so GetId is skipped when one is stored. Each path of a
 * fetch that gets its answer ends in settle(), which empties the queue.
 */
#include "cloud/IdentityPool.h"

#include "cloud/JsonService.h"
#include "storage/Preferences.h"
#include "support/Error.h"
#include "support/Log.h"

namespace oskelund {
namespace {

// Renewed this long before they expire, so that no request is signed with credentials about to lapse.
constexpr qint64 renewalSeconds = 5 * 60;

// Leaves `signing` unset: these two operations are how the credentials are obtained, so there is
// nothing to sign with yet.
JsonCall identityCall(const CloudSettings& settings, const char* operation, QJsonObject body)
{
    return {.endpoint = settings.identityEndpoint,
            .target = QByteArray("AWSCognitoIdentityService.") + operation,
            .contentType = "application/x-amz-json-1.1",
            .body = std::move(body),
            .timeout = settings.timeout};
}

// What goes into a header must not be able to end it.
bool isToken(const QByteArray& text)
{
    // Accepts the codes 33 to 126, which rules out blanks, line breaks and anything beyond ASCII.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// A missing field reads as an empty string, which isToken() rejects, so an incomplete answer gives
// nullopt and never half-filled credentials. Expiration must be a JSON number, in seconds since
// the epoch.
std::optional<Credentials> credentialsIn(const QJsonObject& answer)
{
    const QJsonObject fields = answer.value("Credentials").toObject();
    Credentials credentials{
        .accessKey = fields.value("AccessKeyId").toString().toUtf8(),
        .secretKey = fields.value("SecretKey").toString().toUtf8(),
        .sessionToken = fields.value("SessionToken").toString().toUtf8(),
        .expiration = QDateTime::fromSecsSinceEpoch(qint64(fields.value("Expiration").toDouble())),
    };
    if (!isToken(credentials.accessKey) || !isToken(credentials.secretKey) ||
        !isToken(credentials.sessionToken) || !fields.value("Expiration").isDouble())
        return std::nullopt;
    return credentials;
}

} // namespace

IdentityPool::IdentityPool(HttpClient& http, const CloudSettings& settings, Preferences& preferences,
                           const Clock& clock)
    : m_http(http), m_settings(settings), m_preferences(preferences), m_clock(clock)
{
}

bool IdentityPool::fresh() const
{
    // Credentials that expire at 10:00:00 count as fresh up to 9:54:59; at 9:55:00 they are
    // renewed.
    return m_current &&
           m_clock.now().toSecsSinceEpoch() + renewalSeconds < m_current->expiration.toSecsSinceEpoch();
}

void IdentityPool::credentials(Ready done)
{
    if (fresh()) {
        // Still asynchronous, so that callers meet one order of events whatever is cached.
        QMetaObject::invokeMethod(
            &m_context, [done = std::move(done), current = *m_current] { done({}, current); },
            Qt::QueuedConnection);
        return;
    }
    m_waiting.push_back(std::move(done));
    // Later callers only join the queue, so one fetch serves them all.
    if (m_waiting.size() == 1)
        fetch();
}

void IdentityPool::fetch()
{
    const QString cached = m_preferences.get(keys::cloudIdentity);
    if (!cached.isEmpty()) {
        getCredentials(cached);
        return;
    }
    callJson(m_http, identityCall(m_settings, "GetId", {{"IdentityPoolId", m_settings.identityPool}}),
             m_lifetime, [this](const CloudError& error, const QJsonObject& answer) {
                 const QString identity = answer.value("IdentityId").toString();
                 if (error || identity.isEmpty()) {
                     settle(error ? error : CloudError{CloudError::Kind::Malformed, "no identity"});
                     return;
                 }
                 // Stored before the credentials are requested, so that a network failure in the
                 // second step does not cost the identity.
                 remember(identity);
                 getCredentials(identity);
             });
}

void IdentityPool::getCredentials(const QString& identity)
{
    callJson(m_http, identityCall(m_settings, "GetCredentialsForIdentity", {{"IdentityId", identity}}),
             m_lifetime, [this](const CloudError& error, const QJsonObject& answer) {
                 // Only a refusal drops the identity; after a timeout or a server fault it is kept
                 // for the next attempt. The callers waiting now still get the error.
                 if (error.kind == CloudError::Kind::Refused) {
                     // An identity that the pool no longer knows: the next attempt asks for a new one.
                     remember({});
                 }
                 if (error) {
                     settle(error);
                     return;
                 }
                 m_current = credentialsIn(answer);
                 settle(m_current ? CloudError{} : CloudError{CloudError::Kind::Malformed, "no credentials"});
             });
}

void IdentityPool::remember(const QString& identity)
{
    // A failed write is only logged: the fetch goes on with the identity that it was handed, not
    // with the stored one.
    try {
        if (identity.isEmpty())
            m_preferences.remove(keys::cloudIdentity);
        else
            m_preferences.set(keys::cloudIdentity, identity);
    } catch (const Error& error) {
        // Then it is asked for again in the next run.
        qCWarning(logApp) << error.what();
    }
}

void IdentityPool::settle(const CloudError& error)
{
    // Without an error m_current must be set. The copy keeps the remaining callbacks unaffected if
    // one of them leads to forget().
    const Credentials credentials = error ? Credentials{} : *m_current;
    // The queue is emptied before anyone is called, so a callback that asks again finds it empty
    // and can start a new fetch. Were the old entries still there, its request would not be the
    // first and nothing would be fetched.
    for (const Ready& done : std::exchange(m_waiting, {}))
        done(error, credentials);
}

} // namespace oskelund
