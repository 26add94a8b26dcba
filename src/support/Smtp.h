#pragma once

#include "support/Mail.h"

namespace oskelund {

// The server and the sender's name are deployment settings. Nothing here is stored or logged.
struct MailAccount {
    QString server;
    int port = 587;
    QString senderName;
    QString address; // also the user name
    QString password;
};

// Sends over SMTP, and only once the server has switched to TLS with a valid certificate. Blocks for up
// to 20 seconds. Throws Error if the mail was not accepted.
void sendMail(const MailAccount& account, const Mail& mail);

} // namespace oskelund
