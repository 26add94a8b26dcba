#pragma once

#include "cloud/Database.h"
#include "cloud/SerializableObject.h"

#include <QHash>
#include <QMap>

namespace oskelund {

class PlayerHash;

// A statistics record of the table "KIVOfull".
struct SaveObject {
    QString id;      // kind "__" player "__" yyyyMMdd "_" HHmmss, in local time
    QString payload; // SerializableObject::print()
};

// The backup of one e-mail in the table "KIVOUsers".
struct User {
    QString email; // as given: neither trimmed nor folded
    QString information;
    QMap<QString, QString> mapProperties; // stored as "properties"
    // In a record that is not all text: its first property of another type, or "properties" when they are
    // not a map; "Email" in a record of another address than the one asked for. Empty otherwise.
    QString damaged;

    void setProperty(const QString& name, const QString& value) { mapProperties[name] = value; }
    QString getProperty(const QString& name) const { return mapProperties.value(name); }
};

// The app's one way to the cloud database. Owned for the whole run, so that an answer that comes after
// its screen has gone still finds it; each callback comes once, on the main thread, with an error or none,
// and none comes after the client is gone.
class Serializable {
public:
    using Done = std::function<void(const CloudError&)>;
    using Loaded = std::function<void(const CloudError&, const std::optional<User>&)>;
    // Told the identifier that a record moves to before it is tried there, so that it can be noted where a
    // restart finds it; false if it could not be, and the record is not tried.
    using Moving = std::function<bool(const QString& id)>;

    Serializable(HttpClient& http, CloudSettings settings, Preferences& preferences,
                 const PlayerHash& playerHash, const Clock& clock);

    const CloudSettings& settings() const { return m_settings; }

    // Two records of one kind never share an identifier: one that would repeat or go back takes the next
    // unused second, and the record is written only if that identifier is new, trying once more if not.
    void save(const SerializableObject& record, const QString& kind, Done done);
    // The same under an identifier of nextId() chosen before, which a resend keeps: a record that the table
    // holds already under it, the same as this one, arrived before and is not written again; another record
    // there makes this one a new record under the next unused identifier, told to `moving` first.
    void saveAs(const QString& id, const SerializableObject& record, Done done, Moving moving = {});
    // Replaces the whole record of the e-mail.
    void createUser(const QString& email, const QString& information, const QMap<QString, QString>& map,
                    Done done);
    // No record of that e-mail is a success without a user.
    void getUser(const QString& email, Loaded loaded);

    QString nextId(const QString& kind);

private:
    // A resend of a record is known by the same payload under its identifier.
    QString nextIdAfter(const QString& taken);
    void put(const SaveObject& record, bool resend, int attemptsLeft, const Moving& moving, Done done);
    void arrivedBefore(const SaveObject& record, int attemptsLeft, const Moving& moving, Done done);
    void moveOn(const SaveObject& record, int attemptsLeft, const Moving& moving, Done done);
    bool refuse(const std::function<void(const CloudError&)>& done);

    CloudSettings m_settings;
    const PlayerHash& m_playerHash;
    const Clock& m_clock;
    IdentityPool m_identities;
    Database m_database;
    QHash<QString, QDateTime> m_lastIdTime;
    QObject m_context;
};

} // namespace oskelund
