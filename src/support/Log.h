#pragma once

#include <QLoggingCategory>

namespace oskelund {

// qCWarning(logApp) is for what should not happen; qCDebug(logApp) shows only with --developer.
// Nothing that a user typed is ever logged.
Q_DECLARE_LOGGING_CATEGORY(logApp)

} // namespace oskelund
