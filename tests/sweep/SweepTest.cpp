// Plays every level of every game in every language, against the real package.
//
// Where a game's layout forces a breach of one rule, name the game, its levels and the rule in
// `exceptions`, with the reason. The rule itself stays as it is.

#include "harness/Hand.h"
#include "harness/Outlines.h"
#include "puzzle/Instruction.h"
#include "puzzle/Spots.h"
#include "storage/ClipIndex.h"
#include "testing/Folders.h"
#include "testing/Visit.h"

#include <algorithm>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// The first two judge a piece by itself, the last two a pair of pieces. The checks of clips,
// controls and solution have no rule here, so no exception can lift them.
enum class Rule { OnStage, HomeClearOfMarker, HomesApart, DistractorsDiffer };

struct Exception {
    int game;
    int firstLevel;
    int lastLevel;
    Rule rule;
};

const std::vector<Exception> exceptions = {};

// Both ends of the level range count: an entry for levels 3 to 5 lifts its rule at 3, 4 and 5, but
// not at 6.
bool applies(Rule rule, const PuzzleContext& context)
{
    return std::ranges::none_of(exceptions, [&](const Exception& each) {
        return each.rule == rule && each.game == context.game.index && context.level >= each.firstLevel &&
               context.level <= each.lastLevel;
    });
}

class Sweep : public testing::TestWithParam<int> {
protected:
    void checkClips(const PuzzleContext& context, const Puzzle& puzzle)
    {
        for (const Clip& clip : clipsToSpeak(puzzle, true))
            EXPECT_TRUE(m_clips.find(clip.file(context.language))) << qPrintable(clip.file(context.language));
    }

    void checkPlaces(const PuzzleContext& context, const Piece& piece)
    {
        SCOPED_TRACE(qPrintable(piece.file));
        const QRectF stage({}, stageSize);
        const Figure figure(m_outlines, piece.file, piece.scale);
        if (applies(Rule::OnStage, context)) {
            EXPECT_TRUE(stage.contains(figure.ink(piece.home))) << "its home is off the stage";
            // A piece without a target passes here, as only its home can be judged.
            EXPECT_TRUE(!piece.target || stage.contains(figure.ink(*piece.target)))
                << "its target is off the stage";
        }
        if (piece.target && applies(Rule::HomeClearOfMarker, context)) {
            // Were the home to touch the piece's own marker, a press and release without any
            // movement could count as a correct drop.
            EXPECT_FALSE(figure.box(piece.home).intersects(figure.ownMarker(piece)))
                << "a tap would place it";
        }
    }

    // Tests a grid of points where the two ink rectangles meet, since rectangles may cross while
    // the drawn shapes do not. An overlap that falls between the points goes unnoticed.
    bool inkOverlaps(const Piece& a, const Piece& b)
    {
        // Leads a point on the stage back to a pixel of the picture. With home (100, 50) and scale
        // 0.5, the point (120, 60) is pixel (40, 20).
        const auto inkAt = [this](const Piece& piece, QPointF point) {
            return m_outlines.hasInk(piece.file, ((point - piece.home) / piece.scale).toPoint());
        };
        // Rectangles that do not meet give an empty one, so the loops below never run and the
        // answer is false.
        const QRectF both =
            Figure(m_outlines, a.file, a.scale).ink(a.home) & Figure(m_outlines, b.file, b.scale).ink(b.home);
        constexpr int step = 8;
        // Points start half a step in: a common area of 20 by 10 is tested at (4, 4) and (12, 4),
        // and one of 4 or less either way not at all.
        for (int y = step / 2; y < both.height(); y += step) {
            for (int x = step / 2; x < both.width(); x += step) {
                if (const QPointF point = both.topLeft() + QPointF(x, y); inkAt(a, point) && inkAt(b, point))
                    return true;
            }
        }
        return false;
    }

    void checkPair(const PuzzleContext& context, const Piece& a, const Piece& b)
    {
        // Only a pair with exactly one target is compared, so two correct pieces may share a
        // picture, and so may two distractors.
        if (a.target.has_value() != b.target.has_value() && applies(Rule::DistractorsDiffer, context)) {
            EXPECT_NE(a.file, b.file) << "a distractor looks like a correct piece";
        }
        if (applies(Rule::HomesApart, context)) {
            EXPECT_FALSE(inkOverlaps(a, b)) << qPrintable(a.file + " and " + b.file) << " overlap at home";
        }
    }

    void checkControls(const PuzzleContext& context, const Puzzle& puzzle)
    {
        const bool withRepeatButton = playRules(context.game, context.level).repeatButton;
        const Spots spots = findSpots(puzzle, m_outlines, withRepeatButton, puzzle.mascot.has_value(), {});
        for (const Piece& piece : puzzle.pieces) {
            const QRectF ink = Figure(m_outlines, piece.file, piece.scale).ink(piece.home);
            for (const QRectF& spot : {spots.menuButton, spots.repeatButton, spots.mascot})
                EXPECT_FALSE(spot.intersects(ink)) << "a control covers " << qPrintable(piece.file);
        }
    }

    // Solves the puzzle as a faultless player would, one press, move and release for each piece,
    // and expects full stars for it.
    void checkSolution(const PuzzleContext& context, const Puzzle& puzzle)
    {
        ManualClock clock;
        LivePuzzle live(puzzle, playRules(context.game, context.level), m_outlines, clock);
        for (const int piece : piecesToPlace(puzzle)) {
            clock.advance(3s);
            // Fails if the puzzle counts as solved while a piece is still waiting to be placed.
            ASSERT_FALSE(live.solved());
            // The target is read without a check, so piecesToPlace must yield only pieces that
            // have one.
            const Move move = moveOf(live, piece, *puzzle.pieces[piece].target, m_outlines);
            live.press(move.from);
            live.move(move.to);
            ASSERT_EQ(live.release(), Drop::Correct) << qPrintable(puzzle.pieces[piece].file);
        }
        EXPECT_TRUE(live.solved());
        EXPECT_EQ(live.scorecard().stars(), 5);
    }

    void check(const PuzzleContext& context, const Puzzle& puzzle)
    {
        checkClips(context, puzzle);
        // An exception ends the check of this puzzle here. A failed ASSERT inside checkSolution
        // leaves only that function, and the checks below still run.
        ASSERT_NO_THROW(checkSolution(context, puzzle));
        checkControls(context, puzzle);
        for (auto piece = puzzle.pieces.begin(); piece != puzzle.pieces.end(); ++piece) {
            checkPlaces(context, *piece);
            // Stopping at the current piece pairs each two pieces once and none with itself: four
            // pieces make six pairs.
            for (auto other = puzzle.pieces.begin(); other != piece; ++other)
                checkPair(context, *piece, *other);
        }
    }

private:
    Outlines m_outlines;
    ClipIndex m_clips{packageDir()};
};

// The parameter is the index of the game. Once a puzzle has failed, forEachPuzzle starts no
// further level, so the remaining languages are not played.
TEST_P(Sweep, EveryPuzzleIsWholeAndSolvable)
{
    // Ten cover all the scenes of a stored level, and every rhythm of sentences in a visit.
    constexpr int puzzlesPerLevel = 10;
    for (const Language language : allLanguages)
        forEachPuzzle(GetParam(), language, puzzlesPerLevel,
                      [this](const auto& context, const Puzzle& puzzle) { check(context, puzzle); });
}

// Where each piece has a place of its own, the order is the answer, so a near miss must not pass for it.
TEST(Places, APieceOnAnothersPlaceIsRefused)
{
    constexpr int houses = 13, carriesOrRides = 25, carrot = 68, cart = 69, pushPullFamily = 70,
                  pushPullAnimals = 71;
    Outlines outlines;
    ManualClock clock;
    const auto tryEachOnEveryOther = [&](const PuzzleContext& context, const Puzzle& puzzle) {
        for (const int piece : piecesToPlace(puzzle)) {
            for (const int other : piecesToPlace(puzzle)) {
                // Each try gets a fresh puzzle, so that a piece placed in an earlier try cannot
                // affect this one. Three pieces make nine tries.
                LivePuzzle live(puzzle, playRules(context.game, context.level), outlines, clock);
                clock.advance(3s);
                const Move move = moveOf(live, piece, *puzzle.pieces[other].target, outlines);
                live.press(move.from);
                live.move(move.to);
                // The equality tests both directions: a piece must be accepted on its own place
                // and refused on each of the others.
                EXPECT_EQ(live.release() == Drop::Correct, piece == other) << piece << " on " << other;
            }
        }
    };
    for (const int game : {houses, carriesOrRides, carrot, cart, pushPullFamily, pushPullAnimals})
        forEachPuzzle(game, Language::EN, 2, tryEachOnEveryOther);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::Range(0, gameCount),
                         [](const auto& info) { return "Game" + std::to_string(info.param); });

} // namespace
} // namespace oskelund::test
