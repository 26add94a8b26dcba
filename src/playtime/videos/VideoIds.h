#pragma once

#include <QString>

namespace oskelund {

// A video id as the search service gives it: 11 letters, digits, "-" or "_". Nothing else reaches the stored
// list or a command line.
bool isVideoId(const QString& id);

} // namespace oskelund
