/*
 * Builds mailto links and checks the form of mail addresses.
 */
#include "support/Mail.h"

#include <QRegularExpression>

namespace oskelund {

QUrl mailtoLink(const Mail& mail)
{
    // The "@" stays unencoded in the address; elsewhere encoding keeps a "&" in the text from
    // starting a new field.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(mail.to, "@") +
                             "?subject=" + QUrl::toPercentEncoding(mail.subject) +
                             "&body=" + QUrl::toPercentEncoding(mail.body));
}

bool isPlausibleAddress(const QString& address, const QString& webMailDomain)
{
    static const QRegularExpression form(R"(^([^@\s]+)@([^@\s.]{2,}(\.[^@\s.]+)+)$)");
    const QRegularExpressionMatch parts = form.match(address.trimmed());
    // Without a match captured(2) is empty, so this is false and hasMatch() decides.
    const bool webMail =
        !webMailDomain.isEmpty() && parts.captured(2).startsWith(webMailDomain, Qt::CaseInsensitive);
    return parts.hasMatch() && (!webMail || parts.captured(1).size() >= 6);
}

} // namespace oskelund
