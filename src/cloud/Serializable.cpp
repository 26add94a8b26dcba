/*
 * Stores statistics records and user backups in two cloud tables, and reads the backups back. A
 * statistics record goes through put(), which writes only under an unused identifier. When that is
 * taken, a resend first checks in arrivedBefore() whether the same record is already there, and
 * otherwise moveOn() tries the next identifier. Backups are replaced whole under their e-mail. The
 * callbacks capture `this`, so the object has to stay alive while requests are under way.
 */
#include "cloud/Serializable.h"

#include "storage/PlayerHash.h"
#include "support/Dates.h"

namespace oskelund {
namespace {

const QString statisticsTable = QStringLiteral("KIVOfull");
const QString usersTable = QStringLiteral("KIVOUsers");

// Each text is wrapped as the table's typed attribute, and the properties form a map under "M".
// userOf() reads exactly this shape, so the two must change together.
QJsonObject userItem(const QString& email, const QString& information, const QMap<QString, QString>& map)
{
    QJsonObject properties;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        properties[entry.key()] = textAttribute(entry.value());
    return {{"Email", textAttribute(email)},
            {"Information", textAttribute(information)},
            {"properties", QJsonObject{{"M", properties}}}};
}

// A record of another shape is kept whole but marked: what it would restore could not be told from what it
// lacks, so the restore refuses it rather than take a part.
User userOf(const QJsonObject& item)
{
    User user{.email = item.value("Email").toObject().value("S").toString(),
              .information = item.value("Information").toObject().value("S").toString()};
    const QJsonObject attribute = item.value("properties").toObject();
    if (attribute.size() != 1 || !attribute.value("M").isObject()) {
        user.damaged = "properties";
        return user;
    }
    const QJsonObject properties = attribute.value("M").toObject();
    // Reading stops at the first property that is not a lone text, so a damaged user holds only
    // the properties before it.
    for (auto entry = properties.constBegin(); entry != properties.constEnd(); ++entry) {
        const QJsonObject value = entry.value().toObject();
        if (value.size() != 1 || !value.value("S").isString()) {
            user.damaged = entry.key();
            return user;
        }
        user.mapProperties.insert(entry.key(), value.value("S").toString());
    }
    return user;
}

} // namespace

// `settings` is moved from at once, so the identities and the database are given m_settings
// instead. This relies on the members' order of declaration, with m_settings before both.
Serializable::Serializable(HttpClient& http, CloudSettings settings, Preferences& preferences,
                           const PlayerHash& playerHash, const Clock& clock)
    : m_settings(std::move(settings)), m_playerHash(playerHash), m_clock(clock),
      m_identities(http, m_settings, preferences, clock), m_database(http, m_identities, m_settings)
{
}

// An installation that names no cloud answers at once, and opens no connection.
bool Serializable::refuse(const std::function<void(const CloudError&)>& done)
{
    if (m_settings.configured())
        return false;
    // The answer is queued, so that the caller has returned before its callback runs, as with a
    // real request. Tying it to m_context drops it if this object is destroyed first.
    QMetaObject::invokeMethod(
        &m_context,
        [done] {
            done({CloudError::Kind::NotConfigured, "no cloud is set up"});
        },
        Qt::QueuedConnection);
    return true;
}

QString Serializable::nextId(const QString& kind)
{
    QDateTime moment = m_clock.now();
    // Identifiers carry whole seconds, so the milliseconds are cut before comparing; otherwise two
    // moments within one second would seem different and yield the same text.
    moment.setTime(QTime(moment.time().hour(), moment.time().minute(), moment.time().second()));
    // Times are counted for each kind apart. Three identifiers asked for at 12:00:00 get 12:00:00,
    // 12:00:01 and 12:00:02, and a clock set back goes on from the last one as well.
    const auto last = m_lastIdTime.constFind(kind);
    if (last != m_lastIdTime.cend() && moment <= *last)
        moment = last->addSecs(1);
    m_lastIdTime[kind] = moment;
    return kind + "__" + m_playerHash.playerGuid() + "__" + eightDigitDate(moment.date()) + '_' +
           sixDigitTime(moment.time());
}

// The next unused identifier of the kind of `taken`, which may come from an earlier run.
QString Serializable::nextIdAfter(const QString& taken)
{
    const QString kind = taken.section("__", 0, 0);
    // The last 15 characters are eight date digits, an underscore and six time digits. Reading
    // from the end works whatever the player's part holds.
    const QDateTime moment = QDateTime::fromString(taken.right(15), "yyyyMMdd_HHmmss");
    // The remembered time only moves forward. After a taken 12:00:00, nextId() gives 12:00:01 or
    // the present time, whichever is later.
    if (moment.isValid() && (!m_lastIdTime.contains(kind) || m_lastIdTime[kind] < moment))
        m_lastIdTime[kind] = moment;
    return nextId(kind);
}

void Serializable::save(const SerializableObject& record, const QString& kind, Done done)
{
    if (refuse(done))
        return;
    put({nextId(kind), record.print()}, false, 2, {}, std::move(done));
}

void Serializable::saveAs(const QString& id, const SerializableObject& record, Done done, Moving moving)
{
    if (refuse(done))
        return;
    put({id, record.print()}, true, 2, moving, std::move(done));
}

void Serializable::put(const SaveObject& record, bool resend, int attemptsLeft, const Moving& moving,
                       Done done)
{
    const QJsonObject item{{"Id", textAttribute(record.id)}, {"Payload", textAttribute(record.payload)}};
    // Naming "Id" makes the write conditional: a record already stored under that identifier is
    // not overwritten but answered with ConditionFailed.
    m_database.putItem(
        statisticsTable, item, "Id",
        [this, record, resend, attemptsLeft, moving, done = std::move(done)](const CloudError& error) {
            // Only a taken identifier is worth another try. Starting from 2, the first conflict
            // leaves 1, and a second conflict is reported as the error.
            if (error.kind != CloudError::Kind::ConditionFailed || attemptsLeft <= 1)
                done(error);
            else if (resend)
                arrivedBefore(record, attemptsLeft - 1, moving, done);
            else
                moveOn(record, attemptsLeft - 1, moving, done);
        });
}

// The answer to an earlier try may have been lost on its way, or the app killed before it came.
void Serializable::arrivedBefore(const SaveObject& record, int attemptsLeft, const Moving& moving, Done done)
{
    m_database.getItem(
        statisticsTable, {{"Id", textAttribute(record.id)}},
        [this, record, attemptsLeft, moving, done = std::move(done)](const CloudError& error,
                                                                     const std::optional<QJsonObject>& item) {
            // A failed lookup is reported and the record does not move on, since it may be in the
            // table already and would then be stored twice.
            if (error)
                done(error);
            else if (item && item->value("Payload").toObject().value("S").toString() == record.payload)
                done({});
            else
                moveOn(record, attemptsLeft, moving, done);
        });
}

// Another record holds the identifier: this one goes under the next unused one, once it is noted.
void Serializable::moveOn(const SaveObject& record, int attemptsLeft, const Moving& moving, Done done)
{
    const SaveObject moved{nextIdAfter(record.id), record.payload};
    // The new identifier must be noted before the write. If the app stopped in between without a
    // note, a restart would resend under the old identifier and could duplicate the record.
    if (moving && !moving(moved.id)) {
        done({CloudError::Kind::ConditionFailed, "the record's next identifier could not be noted"});
        return;
    }
    put(moved, false, attemptsLeft, moving, std::move(done));
}

void Serializable::createUser(const QString& email, const QString& information,
                              const QMap<QString, QString>& map, Done done)
{
    if (refuse(done))
        return;
    // No condition is given here, so an existing backup of the e-mail is replaced.
    m_database.putItem(usersTable, userItem(email, information, map), {}, std::move(done));
}

void Serializable::getUser(const QString& email, Loaded loaded)
{
    // `loaded` is copied into this adapter because it is still needed for the request below.
    if (refuse([loaded](const CloudError& error) { loaded(error, std::nullopt); }))
        return;
    m_database.getItem(
        usersTable, {{"Email", textAttribute(email)}},
        [email, loaded = std::move(loaded)](const CloudError& error, const std::optional<QJsonObject>& item) {
            std::optional<User> user = item ? std::optional(userOf(*item)) : std::nullopt;
            // Filed under another address, it is somebody else's backup, whatever it holds.
            if (user && user->email != email)
                user->damaged = "Email";
            loaded(error, user);
        });
}

} // namespace oskelund
