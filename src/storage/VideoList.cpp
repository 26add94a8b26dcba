/*
 * Keeps the video ids in the preferences as one comma-separated text, along with the length of the
 * first id.
 */
#include "storage/VideoList.h"

#include "support/Text.h"

namespace oskelund {
namespace {

constexpr int shortestId = 9;

const Key<QString> videoIds{"VideoIDsList"};
const Key<int> videoIdLength{"SingleVideoID_CharCount", 11};

} // namespace

QStringList loadVideoIds(const Preferences& preferences)
{
    QStringList ids = preferences.get(videoIds).trimmed().split(',');
    // An empty text splits into one empty piece, which is dropped here with other fragments.
    ids.removeIf([](const QString& id) { return id.size() < shortestId; });
    return ids;
}

void storeVideoIds(Preferences& preferences, const QStringList& ids)
{
    preferences.transact([&] {
        preferences.set(videoIds, joinTerminated(ids, ","));
        preferences.set(videoIdLength, ids.isEmpty() ? videoIdLength.fallback : int(ids.first().size()));
    });
}

} // namespace oskelund
