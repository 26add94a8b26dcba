#include "playtime/Record.h"

#include "playtime/PlayTimeKeys.h"
#include "storage/Preferences.h"
#include "support/Dates.h"
#include "support/Log.h"

#include <limits>

namespace oskelund {
namespace {

// A play time left by the user still counts once it has lasted this long.
constexpr int countedAfterMinutes = 5;

void countPlayTime(Preferences& preferences)
{
    const int completed = preferences.increment(keys::todayPlayTimeCompleted);
    qCInfo(logApp) << "todayPlayTimeCompleted=" << completed;
}

} // namespace

void markPlayTimeStart(Preferences& preferences, const QDateTime& now)
{
    preferences.transact([&] {
        preferences.set(keys::playTimeStartDate, shortDateString(now.date()));
        preferences.set(keys::playTimeStartMinute, now.time().hour() * 60 + now.time().minute());
    });
}

int playTimeMinutes(const Preferences& preferences, const QDateTime& now)
{
    const QDate day = parseShortDate(preferences.get(keys::playTimeStartDate));
    const int minute = preferences.get(keys::playTimeStartMinute);
    if (!day.isValid() || minute < 0 || minute >= 24 * 60)
        return unknownMinutes;
    const QDateTime start(day, QTime(minute / 60, minute % 60));
    const qint64 minutes = start.secsTo(now) / 60;
    return minutes < 0 || minutes > std::numeric_limits<int>::max() ? unknownMinutes : int(minutes);
}

void recordPlayTime(Preferences& preferences, const QDateTime& now, ExitType exit)
{
    const int minutes = playTimeMinutes(preferences, now);
    preferences.transact([&] {
        preferences.set(keys::lastPlayTimeDuration, QString::number(minutes));
        if (exit == ExitType::Finished) {
            countPlayTime(preferences);
            preferences.set(keys::lastPlayTimeExit, QStringLiteral("a"));
        } else if (exit == ExitType::LeftByUser) {
            preferences.set(keys::lastPlayTimeExit, QStringLiteral("m"));
            if (minutes >= countedAfterMinutes && minutes != unknownMinutes)
                countPlayTime(preferences);
        }
        preferences.set(keys::playTimeToSync, true);
    });
    qCInfo(logApp) << "The play time lasted" << minutes << "minutes and ended with exit type" << int(exit);
}

} // namespace oskelund
