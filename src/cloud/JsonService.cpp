/*
 * Posts a JSON body to an AWS-style service and turns whatever comes back into either an object or
 * a CloudError. callJson() builds the headers and request, and when the response arrives lets
 * errorOf() judge it before the body is parsed as an answer. Callers thus get an error with an
 * empty object, or no error and the parsed one.
 */
#include "cloud/JsonService.h"

#include <QJsonDocument>

namespace oskelund {
namespace {

// Gives nullopt for an empty body, broken JSON or a top-level array.
std::optional<QJsonObject> objectIn(const QByteArray& body)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parsing);
    if (parsing.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// "com.amazonaws.dynamodb.v20120810#ConditionalCheckFailedException" or just the name.
QString errorName(const QByteArray& body)
{
    const QString type = objectIn(body).value_or(QJsonObject()).value("__type").toString();
    // The last part after '#', or the whole text when there is none. A body that is not JSON gives
    // an empty name, and the message is then just "status 503", say.
    return type.section('#', -1);
}

} // namespace

CloudError errorOf(const HttpResponse& response)
{
    using Kind = CloudError::Kind;
    if (!response.answered()) {
        const QString why = response.timedOut ? QStringLiteral("no answer in time") : response.failure;
        return {Kind::Unreachable, why};
    }
    // Only 200 is success; any other status below 400, such as a redirect, ends as Malformed.
    if (response.status == 200)
        return {};
    const QString name = errorName(response.body);
    const QString message = QStringLiteral("status %1 %2").arg(response.status).arg(name).trimmed();
    if (response.status >= 500)
        return {Kind::ServerFault, message};
    // Has to come before the general 4xx case, which would otherwise report it as Refused and hide
    // that the record already exists.
    if (name == "ConditionalCheckFailedException")
        return {Kind::ConditionFailed, message};
    if (response.status >= 400)
        return {Kind::Refused, message};
    return {Kind::Malformed, message};
}

void callJson(HttpClient& http, const JsonCall& call, const std::weak_ptr<void>& owner, JsonAnswer done)
{
    HttpRequest request;
    request.url = call.endpoint;
    request.headers = {{"Content-Type", call.contentType}, {"X-Amz-Target", call.target}};
    if (!call.securityToken.isEmpty())
        request.headers.append({"X-Amz-Security-Token", call.securityToken});
    request.body = QJsonDocument(call.body).toJson(QJsonDocument::Compact);
    request.signing = call.signing;
    request.timeout = call.timeout;
    http.post(request, [owner, done = std::move(done)](const HttpResponse& response) {
        // `done` may hold pointers into the owner, so it must not run once the owner is gone. The
        // weak pointer detects that without keeping the owner alive.
        if (owner.expired())
            return;
        if (const CloudError error = errorOf(response)) {
            done(error, {});
        } else if (const auto answer = objectIn(response.body)) {
            done({}, *answer);
        } else {
            done({CloudError::Kind::Malformed, QStringLiteral("an answer that is not JSON")}, {});
        }
    });
}

} // namespace oskelund
