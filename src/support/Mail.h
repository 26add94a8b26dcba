#pragma once

#include <QString>
#include <QUrl>

namespace oskelund {

// The server and the sender's name are deployment settings. Nothing here is stored or logged.
struct MailAccount {
    QString server;
    int port = 587;
    QString senderName;
    QString address; // also the user name
    QString password;
};

struct Mail {
    QString to;
    QString subject;
    QString body;       // plain text
    QString attachment; // the path of a file, or empty
};

// Sends over SMTP, and only once the server has switched to TLS with a valid certificate. Blocks for up
// to 20 seconds. Throws Error if the mail was not accepted.
void sendMail(const MailAccount& account, const Mail& mail);

// A link that opens the mail as a draft in the user's own program. It cannot carry an attachment.
QUrl mailtoLink(const Mail& mail);

// Catches slips of typing; only sending can tell whether an address exists. `webMailDomain`, if not empty,
// is a service whose user names have at least six characters.
bool isPlausibleAddress(const QString& address, const QString& webMailDomain);

} // namespace oskelund
