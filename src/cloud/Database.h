#pragma once

#include "cloud/IdentityPool.h"
#include "cloud/JsonService.h"

namespace oskelund {

// The two calls of the cloud database that the app makes, signed with the identity pool's credentials.
// Items are in the database's own JSON form: {"Name": {"S": "text"}, ...}.
class Database {
public:
    using Done = std::function<void(const CloudError&)>;
    using Loaded = std::function<void(const CloudError&, const std::optional<QJsonObject>& item)>;

    Database(HttpClient& http, IdentityPool& identities, const CloudSettings& settings);

    // With `newKey`, the item is written only if no item has that key attribute yet.
    void putItem(const QString& table, const QJsonObject& item, const QString& newKey, Done done);
    // No item of that key is a success without an item.
    void getItem(const QString& table, const QJsonObject& key, Loaded loaded);

private:
    void call(const char* operation, const QJsonObject& body, JsonAnswer done);

    HttpClient& m_http;
    IdentityPool& m_identities;
    const CloudSettings& m_settings;
    std::shared_ptr<void> m_lifetime = std::make_shared<char>(); // answers that come later are dropped
};

inline QJsonObject textAttribute(const QString& text)
{
    return {{"S", text}};
}

} // namespace oskelund
