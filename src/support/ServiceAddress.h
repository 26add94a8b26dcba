#pragma once

#include <QUrl>

namespace oskelund {

// Where the app may send what it asks of a service: over https to a named host, or over plain http to this
// computer alone, where a stand-in for the service may listen.
bool isServiceAddress(const QUrl& address);

} // namespace oskelund
