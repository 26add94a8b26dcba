/*
 * Keeps a play time's start, length and ending in the preferences. The start is stored as a day
 * and a minute, and the length is worked out from it when the play time is recorded, so
 * markPlayTimeStart() has to come first. The helpers that count and store the ending run inside
 * their caller's transaction.
 */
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

// The record that the cloud uploads. A developer's key leaves the stored ending as it was.
void storeEnding(Preferences& preferences, int minutes, ExitType exit)
{
    preferences.set(keys::lastPlayTimeDuration, QString::number(minutes));
    if (exit != ExitType::DeveloperKey)
        preferences.set(keys::lastPlayTimeExit,
                        exit == ExitType::Finished ? QStringLiteral("a") : QStringLiteral("m"));
    preferences.set(keys::playTimeToSync, true);
}

} // namespace

void markPlayTimeStart(Preferences& preferences, const QDateTime& now)
{
    preferences.transact([&] {
        preferences.set(keys::playTimeStartDate, shortDateString(now.date()));
        // 14:05 is stored as 845. The seconds are dropped, so a play time from 14:05:50 to
        // 14:10:10 measures as five minutes.
        preferences.set(keys::playTimeStartMinute, now.time().hour() * 60 + now.time().minute());
    });
}

int playTimeMinutes(const Preferences& preferences, const QDateTime& now)
{
    const QDate day = parseShortDate(preferences.get(keys::playTimeStartDate));
    const int minute = preferences.get(keys::playTimeStartMinute);
    // The minute must lie from 0 to 1439 to make a valid time of day below.
    if (!day.isValid() || minute < 0 || minute >= 24 * 60)
        return unknownMinutes;
    const QDateTime start(day, QTime(minute / 60, minute % 60));
    const qint64 minutes = start.secsTo(now) / 60;
    // The upper bound keeps the conversion to int from overflowing when the stored day is very far
    // back.
    return minutes < 0 || minutes > std::numeric_limits<int>::max() ? unknownMinutes : int(minutes);
}

void recordPlayTime(Preferences& preferences, const QDateTime& now, ExitType exit)
{
    const int minutes = playTimeMinutes(preferences, now);
    preferences.transact([&] {
        // The unknown length is 999 and would pass the five-minute test, so it is ruled out by
        // name. A developer's key does not count, however long the game lasted.
        if (exit == ExitType::Finished ||
            (exit == ExitType::LeftByUser && minutes >= countedAfterMinutes && minutes != unknownMinutes))
            countPlayTime(preferences);
        storeEnding(preferences, minutes, exit);
    });
    qCInfo(logApp) << "The play time lasted" << minutes << "minutes and ended with exit type" << int(exit);
}

void recordColouringBook(Preferences& preferences, const QDateTime& now, ExitType exit)
{
    // Only a book left by the user has an ending that tells its length; otherwise the marked start
    // is not even read.
    const int minutes = exit == ExitType::LeftByUser ? playTimeMinutes(preferences, now) : unknownMinutes;
    preferences.transact([&] {
        preferences.set(keys::lastPlayTimeName, QStringLiteral("Drawing"));
        storeEnding(preferences, minutes, exit);
    });
}

} // namespace oskelund
