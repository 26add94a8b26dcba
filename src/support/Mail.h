#pragma once

#include <QString>
#include <QUrl>

namespace oskelund {

struct Mail {
    QString to;
    QString subject;
    QString body;       // plain text
    QString attachment; // the path of a file, or empty
};

// A link that opens the mail as a draft in the user's own program. It cannot carry an attachment.
QUrl mailtoLink(const Mail& mail);

// Catches slips of typing; only sending can tell whether an address exists. `webMailDomain`, if not empty,
// is a service whose user names have at least six characters.
bool isPlausibleAddress(const QString& address, const QString& webMailDomain);

} // namespace oskelund
