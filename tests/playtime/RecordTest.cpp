/*
 * Checks how a play time is measured and recorded, with bare preferences and fixed times in place
 * of an app. markPlayTimeStart stores the start, playTimeMinutes works out the length from it, and
 * recordPlayTime stores the length and the kind of ending and decides whether the day's count goes
 * up.
 */
#include "playtime/Record.h"

#include "playtime/PlayTimeKeys.h"
#include "storage/Preferences.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

const QDateTime tenToMidnight({2026, 3, 7}, {23, 50});

TEST(PlayTimeDuration, CountsWholeMinutesAcrossMidnightAndDays)
{
    // The start is stored as a date and minute 1430. Ten past midnight is 10 + 1440 - 1430 = 20
    // minutes later, and 59 seconds within the starting minute are 0.
    const std::tuple<QDateTime, int> cases[] = {
        {QDateTime({2026, 3, 8}, {0, 10}), 20},
        {QDateTime({2026, 3, 7}, {23, 50, 59}), 0},
        {QDateTime({2026, 3, 8}, {1, 5}), 75}, // past the session day's 01:00
        {QDateTime({2026, 3, 9}, {23, 50}), 2 * 24 * 60},
        {QDateTime({2026, 3, 7}, {23, 49}), unknownMinutes}, // the clock went back
    };
    Preferences preferences;
    markPlayTimeStart(preferences, tenToMidnight);
    for (const auto& [now, minutes] : cases)
        EXPECT_EQ(playTimeMinutes(preferences, now), minutes) << now.toString().toStdString();
}

TEST(PlayTimeDuration, IsUnknownWithoutAUsableStart)
{
    Preferences preferences;
    EXPECT_EQ(playTimeMinutes(preferences, tenToMidnight), unknownMinutes);
    // Only the date is bad here, as there is no month 13; below, the date is good and the minute
    // is bad, since a day ends at minute 1439.
    preferences.set(keys::playTimeStartDate, QStringLiteral("13/40/2026"));
    preferences.set(keys::playTimeStartMinute, 10);
    EXPECT_EQ(playTimeMinutes(preferences, tenToMidnight), unknownMinutes);
    preferences.set(keys::playTimeStartDate, QStringLiteral("3/7/2026"));
    preferences.set(keys::playTimeStartMinute, 1440);
    EXPECT_EQ(playTimeMinutes(preferences, tenToMidnight), unknownMinutes);
}

TEST(PlayTimeRecord, StoresTheEndingAndCountsWhatQualifies)
{
    struct Case {
        ExitType exit;
        int minutes;
        QString stored; // "LastPlayTimeExitManual_Auto", which type 3 leaves alone
        int counted;
    };
    // Finishing counts after one minute, leaving by hand from five minutes on, and the developer's
    // key not even after 30.
    const Case cases[] = {
        {ExitType::Finished, 1, "a", 1},
        {ExitType::LeftByUser, 5, "m", 1},
        {ExitType::LeftByUser, 4, "m", 0},
        {ExitType::DeveloperKey, 30, "before", 0},
    };
    for (const Case& c : cases) {
        Preferences preferences;
        // A marker, so that an exit which stores no letter can be told from one that does.
        preferences.set(keys::lastPlayTimeExit, QStringLiteral("before"));
        markPlayTimeStart(preferences, tenToMidnight);
        recordPlayTime(preferences, tenToMidnight.addSecs(60 * c.minutes), c.exit);
        EXPECT_EQ(preferences.get(keys::lastPlayTimeDuration), QString::number(c.minutes));
        EXPECT_EQ(preferences.get(keys::lastPlayTimeExit), c.stored) << int(c.exit);
        EXPECT_EQ(preferences.get(keys::todayPlayTimeCompleted), c.counted)
            << int(c.exit) << ' ' << c.minutes;
        EXPECT_TRUE(preferences.get(keys::playTimeToSync));
    }
}

TEST(PlayTimeRecord, AnUnknownDurationIsStoredAs999AndDoesNotCountALeftPlayTime)
{
    Preferences preferences;
    // No start was marked. Taken as a number, 999 would pass the five-minute limit, so the unknown
    // length has to be ruled out separately.
    recordPlayTime(preferences, tenToMidnight, ExitType::LeftByUser);
    EXPECT_EQ(preferences.get(keys::lastPlayTimeDuration), "999");
    EXPECT_EQ(preferences.get(keys::todayPlayTimeCompleted), 0);
}

} // namespace
} // namespace oskelund::test
