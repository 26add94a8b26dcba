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

    QString supportMail() const { return value("support/mail"); }
    QString playerHashKey() const { return value("storage/playerHashKey"); }

    QHash<QString, QString> values;
};

} // namespace oskelund
