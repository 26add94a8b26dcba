/*
 * Reads and writes single DynamoDB items through signed JSON calls. Both public methods build a
 * request body and hand it to call(), which first obtains credentials from the identity pool and
 * only then posts, so nothing is sent when there are none. The outcome returns through the
 * callback, and a failed call is not repeated here. A reply that turns the credentials down also
 * clears them from the pool that the calls share.
 */
#include "cloud/Database.h"

#include "cloud/JsonService.h"

namespace oskelund {
namespace {

// Answers after which the credentials are of no further use.
bool credentialsRefused(const CloudError& error)
{
    // Compared with the end of the message because errorOf() puts the exception's name last, as in
    // "status 400 ExpiredTokenException". A change to that format would stop refused credentials
    // from being dropped.
    static const QStringList names{"ExpiredTokenException", "UnrecognizedClientException",
                                   "InvalidSignatureException", "MissingAuthenticationTokenException",
                                   "AccessDeniedException"};
    return error.kind == CloudError::Kind::Refused &&
           std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return error.message.endsWith(name); });
}

} // namespace

Database::Database(HttpClient& http, IdentityPool& identities, const CloudSettings& settings)
    : m_http(http), m_identities(identities), m_settings(settings)
{
}

void Database::call(const char* operation, const QJsonObject& body, JsonAnswer done)
{
    // The lambda keeps `operation` as a bare pointer until the credentials arrive, so it must
    // point to text that lasts, such as the string literals passed below. The body is copied.
    m_identities.credentials([this, operation, body, done = std::move(done)](const CloudError& error,
                                                                             const Credentials& credentials) {
        if (error) {
            done(error, {});
            return;
        }
        JsonCall call{
            .endpoint = m_settings.databaseEndpoint,
            .target = QByteArray("DynamoDB_20120810.") + operation,
            .contentType = "application/x-amz-json-1.0",
            .body = body,
            .signing = Signing{m_settings.databaseRegion.toUtf8(), "dynamodb", credentials.accessKey,
                               credentials.secretKey},
            .securityToken = credentials.sessionToken,
            .timeout = m_settings.timeout,
        };
        callJson(m_http, call, m_lifetime, [this, done](const CloudError& error, const QJsonObject& answer) {
            // Forgotten before the caller hears of it, so that a request started from within
            // `done` already fetches new credentials.
            if (credentialsRefused(error))
                m_identities.forget();
            done(error, answer);
        });
    });
}

void Database::putItem(const QString& table, const QJsonObject& item, const QString& newKey, Done done)
{
    QJsonObject body{{"TableName", table}, {"Item", item}};
    if (!newKey.isEmpty()) {
        // DynamoDB checks the condition and writes in one step, so of two clients creating the
        // same record only one succeeds; the other gets ConditionFailed. The name goes in through
        // the placeholder #key because DynamoDB rejects its reserved words when they are written
        // directly in an expression.
        body["ConditionExpression"] = "attribute_not_exists(#key)";
        body["ExpressionAttributeNames"] = QJsonObject{{"#key", newKey}};
    }
    call("PutItem", body,
         [done = std::move(done)](const CloudError& error, const QJsonObject&) { done(error); });
}

void Database::getItem(const QString& table, const QJsonObject& key, Loaded loaded)
{
    // A consistent read reflects every write that succeeded before it; DynamoDB's default read may
    // still miss a recent one.
    call("GetItem", {{"TableName", table}, {"Key", key}, {"ConsistentRead", true}},
         [loaded = std::move(loaded)](const CloudError& error, const QJsonObject& answer) {
             // A failed call, an absent item and a malformed item are kept apart, so that a caller
             // never takes a failure for "no such record".
             if (error)
                 loaded(error, std::nullopt);
             else if (!answer.contains("Item"))
                 loaded({}, std::nullopt);
             else if (!answer.value("Item").isObject())
                 loaded({CloudError::Kind::Malformed, "an item that is not an object"}, std::nullopt);
             else
                 loaded({}, answer.value("Item").toObject());
         });
}

} // namespace oskelund
