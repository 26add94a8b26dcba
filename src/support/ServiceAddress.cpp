/*
 * Accepts an address by its scheme and host: https with any host, http just for the local machine.
 */
#include "support/ServiceAddress.h"

#include <QRegularExpression>

namespace oskelund {
namespace {

bool isLoopbackHost(const QString& host)
{
    static const QRegularExpression ip4(QStringLiteral("^127\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = ip4.match(host);
    // The pattern lets through numbers up to 999, so each part is checked to be below 256.
    if (match.hasMatch())
        return match.captured(1).toInt() < 256 && match.captured(2).toInt() < 256 &&
               match.captured(3).toInt() < 256;
    // QUrl gives an IPv6 host without its brackets.
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || host == "::1";
}

} // namespace

bool isServiceAddress(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    return address.scheme() == "https" || (address.scheme() == "http" && isLoopbackHost(address.host()));
}

} // namespace oskelund
