/*
 * Keeps the stored record of versions and install days, and decides from it when to ask for a
 * rating. HomeScreen calls noteStart before each session check, and the other two functions while
 * greeting a new session.
 */
#include "home/Installation.h"

#include "home/HomeKeys.h"

namespace oskelund {
namespace {

constexpr int daysBeforeRating = 8;
constexpr int puzzlesBeforeRating = 201;
constexpr int daysBetweenRatings = 11;

template <typename... Types>
void seed(Preferences& preferences, const Key<Types>&... key)
{
    (preferences.set(key, preferences.get(key)), ...);
}

} // namespace

void noteStart(Student student, const QString& version, QDate today)
{
    Preferences& preferences = student.preferences();
    seed(preferences, keys::playTimesAllowed, keys::playTimeSurprise, keys::videosAllowed,
         keys::mascotReactions, keys::deafStudent, keys::playTimeToSync, keys::installedVersion,
         keys::soundOn, student.key(keys::skipsLeft));

    if (!preferences.has(keys::installDate(version)))
        preferences.set(keys::installDate(version), shortDateString(today));
    // Runs once per version, since the mark set below stays.
    if (!preferences.has(keys::versionSeen(version))) {
        student.remove(keys::currentChecklist);
        preferences.set(keys::versionSeen(version), true);
    }
}

void noteVersion(Preferences& preferences, const QString& version)
{
    // Cuts off the last two characters, so 6.1.0 and 6.1.3 both give 6.1 and count as the same
    // release.
    const auto release = [](const QString& whole) { return whole.left(whole.size() - 2); };
    if (preferences.get(keys::lastChecklistIndex) >= 0 &&
        release(preferences.get(keys::installedVersion)) != release(version))
        preferences.set(keys::installedVersion, version);
}

bool isRatingDue(const Preferences& preferences, const QString& version, const QDateTime& now)
{
    const std::optional<QString> lastAsked = preferences.find(keys::ratingDate);
    // The days count from the first run of this version, so an update starts the wait again. A
    // user who was never asked passes the last test.
    return daysSince(preferences.get(keys::installDate(version)), now) >= daysBeforeRating &&
           preferences.get(keys::totalSolvedPuzzles) >= puzzlesBeforeRating &&
           (!lastAsked || daysSince(*lastAsked, now) >= daysBetweenRatings);
}

} // namespace oskelund
