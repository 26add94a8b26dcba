// The app plays in a child process, which is killed. A twin plays the same puzzles from the same data and
// lives, and so shows what the victim should have left behind.

#include "endurance/Routine.h"
#include "home/HomeScreen.h"
#include "storage/PlayerHash.h"

#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace oskelund::test {
namespace {

constexpr int deviceCount = 4;

constexpr char victimFolder[] = "OSKELUND_VICTIM_FOLDER";
constexpr char victimRound[] = "OSKELUND_VICTIM_ROUND";

// What the victim says, a line each.
constexpr char started[] = "started\n";
constexpr char dropping[] = "dropping\n";
constexpr char solved[] = "solved\n";

void beginRound(TestApp& app, int round)
{
    app.random = Random(round);
    app.clock.set(app.clock.now().addDays(round / 20));
    app.open(screenName::home);
}

void reachNextPuzzle(TestApp& app)
{
    while (!app.awaitPuzzle()) {
        if (!beginNextGame(app))
            app.screen<HomeScreen>().panel()->press("yes");
    }
}

// Speaks up just before the app learns of the drop that solves the puzzle.
class DropAnnouncer final : public QObject {
public:
    int dropsLeft = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && --dropsLeft == 0)
            std::cout << dropping << std::flush;
        return false;
    }
};

void playUntilKilled()
{
    std::cout << started << std::flush;
    TestApp app(false, qEnvironmentVariable(victimFolder));
    beginRound(app, qEnvironmentVariableIntValue(victimRound));
    DropAnnouncer announcer;
    app.showWindow().installEventFilter(&announcer);
    while (!testing::Test::HasFailure()) {
        reachNextPuzzle(app);
        announcer.dropsLeft = int(piecesToPlace(app.play().puzzle()->puzzle()).size());
        app.solvePuzzle();
        std::cout << solved << std::flush;
    }
}

class SuddenDeath : public testing::TestWithParam<int> {
protected:
    // Returns how many puzzles the victim was seen to solve.
    int killVictim(int round)
    {
        // Saving takes a moment just after that drop, so most blows are aimed there.
        const bool duringStart = chance.below(8) == 0;
        const int drops = duringStart ? 0 : chance.between(1, 6);
        const QByteArray said = strikeVictim(
            "SuddenDeath.*/0", {{victimFolder, folder.path()}, {victimRound, QString::number(round)}},
            [&](const QByteArray& heard) {
                return heard.contains(started) && heard.count(dropping) >= drops;
            },
            [&] { QThread::usleep(chance.below(duringStart || chance.below(4) == 0 ? 150'000 : 1'500)); });
        return int(said.count(solved));
    }

    // On a copy, so that the next victim has to recover by itself.
    void openTwin()
    {
        twin.reset();
        twinFolder.emplace();
        std::filesystem::copy(folder.path().toStdString(), twinFolder->path().toStdString());
        twin.emplace(false, twinFolder->path());
    }

    struct Solution {
        Snapshot before;
        Snapshot after;
    };

    // The first stands for the start, and changes nothing.
    std::vector<Solution> playTwin(int round, int count)
    {
        std::vector<Solution> solutions(1, {snapshot(twin->preferences()), snapshot(twin->preferences())});
        beginRound(*twin, round);
        for (int i = 0; i < count; ++i) {
            reachNextPuzzle(*twin);
            const Snapshot before = snapshot(twin->preferences());
            twin->solvePuzzle();
            solutions.push_back({before, snapshot(twin->preferences())});
        }
        return solutions;
    }

    // All that the last puzzle changed is there, and nothing that the next one would have.
    static void expectBetween(const Solution& last, const Solution& next, const Snapshot& found)
    {
        const QStringList sinceLast = differingNames(found, last.after);
        const QStringList untilNext = differingNames(found, next.before);
        for (const QString& name :
             differingNames(last.before, last.after) + differingNames(next.before, next.after))
            EXPECT_FALSE(sinceLast.contains(name) && untilNext.contains(name))
                << qPrintable(name) << " is out of step";
    }

    QTemporaryDir folder;
    std::optional<QTemporaryDir> twinFolder;
    std::optional<TestApp> twin;
    Random chance{std::uint32_t(GetParam())};
};

TEST_P(SuddenDeath, NoSolvedPuzzleIsLostOrHalfRecorded)
{
    if (qEnvironmentVariableIsSet(victimFolder))
        return playUntilKilled();
    {
        TestApp app(false, folder.path());
        passFirstStart(app, 1 + GetParam() % 3);
        app.preferences().set(keys::puzzleTipsClosed, true);
    }
    openTwin();
    const QString identifier = twin->services().playerHash.playerGuid();

    const int rounds = runLength(2, 200 / deviceCount);
    int total = 0;
    int savedAtLastMoment = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int seen = killVictim(round);
        const std::vector<Solution> solutions = playTwin(round, seen + 2);

        openTwin();
        EXPECT_EQ(twin->screens().notice(), "");
        EXPECT_EQ(twin->services().playerHash.playerGuid(), identifier);
        const int saved = twin->preferences().get(keys::totalSolvedPuzzles) - total;
        ASSERT_TRUE(saved == seen || saved == seen + 1) << seen << " solved, but " << saved << " saved";
        expectBetween(solutions[saved], solutions[saved + 1], snapshot(twin->preferences()));
        total += saved;
        savedAtLastMoment += saved - seen;
    }
    reportFigures(
        QString::asprintf("%d kills, %d puzzles solved; %d kills came between saving a puzzle and saying so",
                          rounds, total, savedAtLastMoment));
}

INSTANTIATE_TEST_SUITE_P(, SuddenDeath, testing::Range(0, deviceCount));

} // namespace
} // namespace oskelund::test
