/*
 * Checks an id's form only: eleven ASCII letters, digits, hyphens or underscores, even with a
 * hyphen in front.
 */
#include "playtime/videos/VideoIds.h"

#include <algorithm>

namespace oskelund {

bool isVideoId(const QString& id)
{
    return id.size() == 11 && std::all_of(id.begin(), id.end(), [](QChar c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

} // namespace oskelund
