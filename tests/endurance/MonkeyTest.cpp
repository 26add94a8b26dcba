// Besides what is checked here, any warning that the app or a view logs fails the test.

#include "endurance/Monkey.h"
#include "endurance/Routine.h"
#include "harness/Setup.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

constexpr int monkeyCount = 4;

class MonkeyRun : public testing::TestWithParam<int> {
protected:
    static Play* playOn(Screen* screen)
    {
        auto* puzzles = qobject_cast<PuzzleScreen*>(screen);
        return puzzles && puzzles->play()->puzzle() ? puzzles->play() : nullptr;
    }

    Play* play() { return playOn(app.screens().current()); }

    // A restart brings new screens.
    void watchScreens()
    {
        // Connects once for each Screens object. The QPointer turns null when the old one is
        // destroyed, so a successor at the same address is still taken as new.
        if (std::exchange(watched, &app.screens()) != &app.screens())
            QObject::connect(watched, &Screens::currentChanged,
                             [this, opened = watched] { watchPlay(opened->current()); });
    }

    // Counts each puzzle that is shown at most once.
    void watchPlay(Screen* screen)
    {
        Play* current = playOn(screen);
        if (!current)
            return;
        games.insert(current->visit().game().index);
        // Shared by both connections: the first change that finds the puzzle solved sets it,
        // further changes add nothing, and the next puzzle shown clears it. Tours set it too, but
        // add 0 to the count.
        const auto counted = std::make_shared<bool>(false);
        QObject::connect(current->stage(), &Stage::shown, [counted] { *counted = false; });
        QObject::connect(current, &Play::changed, [this, current, counted] {
            if (current->puzzle()->solved() && !std::exchange(*counted, true))
                solved += !current->visit().isTour();
        });
    }

    void expectEachPuzzleScoredOnce()
    {
        // For a developer outside the puzzle screen, any difference is taken as rewritten. With 50
        // scored and 3 solved that is 47, so after the next puzzle 51 must equal 4 + 47. For the
        // other monkeys it stays 0.
        const int scored = app.preferences().get(keys::totalSolvedPuzzles);
        // The developer panel can rewrite the count.
        if (app.services().developer && app.screens().currentName() != screenName::puzzles)
            rewritten = scored - solved;
        EXPECT_EQ(scored, solved + rewritten);
    }

    // Call it only after letGo(), as a held piece is not at rest. A puzzle still moving after the
    // wait is not judged.
    void expectEveryPieceAtRest()
    {
        app.wait(3s);
        if (!play() || play()->puzzle()->moving())
            return;
        const Puzzle& puzzle = play()->puzzle()->puzzle();
        const std::vector<Pose>& poses = play()->stage()->poses();
        // Unlike the poses of LivePuzzle, those of the stage begin with the gaps, so both gaps and
        // fixed parts come before the pieces.
        const size_t firstPiece = puzzle.gaps.size() + puzzle.fixed.size();
        ASSERT_EQ(poses.size(), firstPiece + puzzle.pieces.size());
        for (int i = 0; i < std::ssize(puzzle.pieces); ++i) {
            const Piece& piece = puzzle.pieces[i];
            const Pose& pose = poses[firstPiece + i];
            // Compared exactly: a piece a fraction off its place counts as astray.
            EXPECT_TRUE(pose.box.topLeft() == piece.home || pose.box.topLeft() == piece.target)
                << "piece " << i << " is astray";
            EXPECT_EQ(pose.scale, 1) << "piece " << i << " is still held";
            EXPECT_TRUE(pose.opacity == 1 || !play()->canRepeat()) << "piece " << i << " is invisible";
        }
    }

    // The factor keeps runs with different values of OSKELUND_SEED from sharing seeds: 2 gives 8
    // to 11, and 3 gives 12 to 15.
    const std::uint32_t seed = qEnvironmentVariableIntValue("OSKELUND_SEED") * monkeyCount + GetParam();
    TestApp app{GetParam() == 0}; // one monkey is a developer
    QPointer<Screens> watched;
    int solved = 0;
    int rewritten = 0;
    QSet<int> games;
    QSet<QString> screens;
};

TEST_P(MonkeyRun, LosesNoPieceAndScoresNoPuzzleTwice)
{
    // Some screens and panels open only where there are links to offer, or evaluations to compare.
    if (GetParam() % 2 == 1) {
        deploy(app,
               "[links]\nterms=https://example.org\nscience=https://example.org\nbook=https://example.org");
        // Indices start at 0, so a last index of 1 stands for two evaluations.
        app.preferences().set(keys::lastChecklistIndex, 1);
    }
    app.random = Random(seed);
    Monkey monkey(app, seed);
    const int actions = runLength(300, 4'000);
    int number = 1;
    for (; number <= actions && !HasFailure(); ++number) {
        SCOPED_TRACE(testing::Message()
                     << "action " << number << " on " << qPrintable(app.screens().currentName()));
        watchScreens();
        SCOPED_TRACE(monkey.act());
        app.wait(0ms);
        ASSERT_TRUE(app.screens().current());
        screens.insert(app.screens().currentName());

        if (number % 25 == 0) {
            // Lifts the button and the fingers, so that pieces still held can come to rest before
            // they are checked.
            monkey.letGo();
            expectEveryPieceAtRest();
        }
        expectEachPuzzleScoredOnce();
    }
    // The loop leaves number one past the last action done, hence the 1 taken off.
    reportFigures(
        QString::asprintf("monkey %u, %d actions, %lld of %lld screens, %lld games, %d puzzles solved", seed,
                          number - 1, screens.size(), app.screens().names().size(), games.size(), solved));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::Range(0, monkeyCount));

} // namespace
} // namespace oskelund::test
