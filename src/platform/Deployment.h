#pragma once

#include <QHash>
#include <QString>

namespace oskelund {

// The links, addresses and keys of one installation, from "oskelund.ini". Whatever is left empty is not
// offered to the user.
struct Deployment {
    // Later files override earlier ones. A missing file is skipped; a malformed one throws Error.
    static Deployment read(const QStringList& files);

    // `key` is a section and a name, such as "support/mail".
    QString value(const QString& key) const { return values.value(key); }
    bool has(const QString& key) const { return !value(key).isEmpty(); }

    QString supportMail() const { return value("support/mail"); }
    QString mailServer() const { return value("mail/server"); }
    QString mailSenderName() const { return value("mail/senderName"); }
    QString playerHashKey() const { return value("storage/playerHashKey"); }

    QHash<QString, QString> values;
};

} // namespace oskelund
