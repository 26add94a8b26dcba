#pragma once

#include "cloud/CloudError.h"
#include "cloud/CloudSettings.h"
#include "cloud/Http.h"
#include "storage/Key.h"

#include <QDateTime>

#include <vector>

namespace oskelund {

class Preferences;

namespace keys {
// The identity that the pool gave this installation, so that it keeps one across runs.
inline const Key<QString> cloudIdentity{"CloudIdentityId"};
} // namespace keys

// Temporary credentials of the pool's unauthenticated role. Held in memory only.
struct Credentials {
    QByteArray accessKey;
    QByteArray secretKey;
    QByteArray sessionToken;
    QDateTime expiration;
};

// Asks the identity pool for credentials, and renews them before they expire.
class IdentityPool {
public:
    using Ready = std::function<void(const CloudError&, const Credentials&)>;

    IdentityPool(HttpClient& http, const CloudSettings& settings, Preferences& preferences,
                 const Clock& clock);

    // Calls back once, with credentials that are good for a few minutes at least, or with an error.
    void credentials(Ready done);
    // The service refused them: the next request fetches new ones.
    void forget() { m_current.reset(); }

private:
    void fetch();
    void getCredentials(const QString& identity);
    void remember(const QString& identity);
    void settle(const CloudError& error);
    bool fresh() const;

    HttpClient& m_http;
    const CloudSettings& m_settings;
    Preferences& m_preferences;
    const Clock& m_clock;
    std::optional<Credentials> m_current;
    std::vector<Ready> m_waiting;
    QObject m_context; // calls back for cached credentials; its queued calls die with it
    std::shared_ptr<void> m_lifetime = std::make_shared<char>(); // answers that come later are dropped
};

} // namespace oskelund
