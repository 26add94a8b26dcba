/*
 * Defines the app's logging category, which by default shows messages from info level upwards.
 */
#include "support/Log.h"

namespace oskelund {

Q_LOGGING_CATEGORY(logApp, "oskelund", QtInfoMsg)

} // namespace oskelund
