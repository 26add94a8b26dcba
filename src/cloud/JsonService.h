#pragma once

#include "cloud/CloudError.h"
#include "cloud/Http.h"

#include <QJsonObject>

namespace oskelund {

// One call of a service that speaks JSON over POST and names the operation in a header.
struct JsonCall {
    QUrl endpoint;
    QByteArray target;      // "Service.Operation"
    QByteArray contentType; // the protocol version, such as "application/x-amz-json-1.0"
    QJsonObject body;
    std::optional<Signing> signing;
    QByteArray securityToken;
    Duration timeout{20'000};
};

using JsonAnswer = std::function<void(const CloudError&, const QJsonObject&)>;

// The answer is dropped if `owner` has gone by the time it comes.
void callJson(HttpClient& http, const JsonCall& call, const std::weak_ptr<void>& owner, JsonAnswer done);

// The failure that an answer stands for, from its status and the service's name for the error.
CloudError errorOf(const HttpResponse& response);

} // namespace oskelund
