#include "puzzle/Scorecard.h"

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// What the puzzle screen writes is what the statistics file keeps and sends: a line that the file took for
// something else would wait beside it, never uploaded.
TEST(Scorecard, TheLineItWritesIsAStatisticsLine)
{
    struct Case {
        PuzzleIdentity identity;
        std::vector<std::pair<Drag, bool>> drops; // and whether each was placed
    };
    const Case cases[] = {
        {{"3016", "12", 0}, {}},
        {{"1", "7", 3},
         {{Drag{.pressed = 4s, .duration = 2s, .touchedTarget = true}, false},
          {Drag{.pressed = 9s, .duration = 1200ms, .touchedTarget = true}, true},
          {Drag{.pressed = 11s, .duration = 10ms}, false}}},
    };
    for (const Case& each : cases) {
        ManualClock clock(QDateTime({2026, 12, 31}, {23, 59, 59}));
        Scorecard scorecard(clock);
        for (const auto& [drag, placed] : each.drops)
            scorecard.record(drag, placed);
        clock.advance(95'050ms);
        const QString line = scorecard.statisticsLine(each.identity, clock.uptime());
        EXPECT_TRUE(isStatisticsLine(line.toLatin1())) << line.toStdString();
        EXPECT_EQ(line.split(',').size(), statisticsFields);
        EXPECT_TRUE(
            line.startsWith("12/31/2026,235959," + each.identity.bundle + ',' + each.identity.level + ','))
            << line.toStdString();
    }
    EXPECT_FALSE(isStatisticsLine("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"));
    EXPECT_FALSE(isStatisticsLine("1,2,3,4,5,6,7,8,9,10,11,12,13,14,1 5"));
}

} // namespace
} // namespace oskelund::test
