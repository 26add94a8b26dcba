/*
 * Runs a RestoreWatch on a manual clock and checks what it reports, what it removes from the
 * preferences and when it gives up. The test plays the part of the restore by writing the message
 * key; pass() moves time on, and the two callbacks count abandonments and collect reports.
 */
#include "progress/RestoreWatch.h"

#include "progress/Keys.h"

#include <gtest/gtest.h>

namespace oskelund {
namespace {

using enum RestoreOutcome::Kind;
using namespace std::chrono_literals;

// The callbacks hold this, so a Watched has to stay where it was built. As the last member, watch
// is destroyed first, while the counter that its callback raises still exists.
struct Watched {
    ManualClock clock;
    Timers timers{clock};
    Preferences preferences;
    int abandoned = 0;
    std::vector<RestoreOutcome> reports;
    std::optional<RestoreWatch> watch{std::in_place, timers, preferences, [this] { ++abandoned; },
                                      [this](const RestoreOutcome& outcome) { reports.push_back(outcome); }};

    void pass(Duration time)
    {
        // Steps of 100 ms let timers run close to their due time instead of all at the end. A time
        // that isn't a multiple is rounded up.
        for (; time > 0ms; time -= 100ms) {
            clock.advance(100ms);
            timers.runDue();
        }
    }
};

TEST(RestoreWatch, ReadsEachMessageOnceAndRemovesItWithTheDamagedKey)
{
    const std::vector<std::pair<QString, RestoreOutcome::Kind>> cases = {{restoreMessage::notFound, NotFound},
                                                                         {restoreMessage::found, Found},
                                                                         {restoreMessage::finished, Finished},
                                                                         {restoreMessage::damaged, Damaged},
                                                                         {"something else", Unknown}};
    for (const auto& [message, outcome] : cases) {
        Watched watched;
        watched.watch->start();
        // Stops one step before the first read at two seconds, so that the next step finds the
        // message.
        watched.pass(1'900ms);
        watched.preferences.set(keys::cloudRestoreMessage, message);
        watched.preferences.set(keys::cloudRestoreProblem, "LevelInGame3016");
        watched.pass(100ms);
        ASSERT_EQ(watched.reports.size(), 1u) << message.toStdString();
        EXPECT_EQ(watched.reports[0], (RestoreOutcome{outcome, "LevelInGame3016"}));
        EXPECT_FALSE(watched.preferences.has(keys::cloudRestoreMessage));
        EXPECT_FALSE(watched.preferences.has(keys::cloudRestoreProblem));
        EXPECT_FALSE(watched.watch->watching());
        watched.pass(10s);
        // A report ends the watch: later ticks add no second one, and nothing is abandoned.
        EXPECT_EQ(watched.reports.size(), 1u);
        EXPECT_EQ(watched.abandoned, 0);
    }
}

// Two seconds to the first read, then 300 a second that find nothing.
TEST(RestoreWatch, GivesUpAtItsLimitAndAbandonsWhatItNoLongerAwaits)
{
    Watched watched;
    watched.watch->start();
    watched.pass(RestoreWatch::limit - 100ms);
    EXPECT_TRUE(watched.reports.empty());
    watched.pass(100ms);
    EXPECT_EQ(watched.reports, (std::vector<RestoreOutcome>{{Unreachable, {}}}));
    EXPECT_EQ(watched.abandoned, 1);
    EXPECT_EQ(RestoreWatch::limit, 302s);

    // A second request waits the whole time again; ending the watch in the middle abandons it.
    watched.watch->start();
    watched.pass(RestoreWatch::limit - 100ms);
    // Destroying the watch calls the abandon callback but sends no report.
    watched.watch.reset();
    EXPECT_EQ(watched.abandoned, 2);
    EXPECT_EQ(watched.reports.size(), 1u);
}

} // namespace
} // namespace oskelund
