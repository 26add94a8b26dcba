/*
 * Plays a LivePuzzle by hand: presses, moves and releases at chosen points, with a manual clock
 * that moves only when a test advances it. The fixture's show() replaces the current puzzle,
 * drag() performs one whole gesture and returns how the drop was judged, and pose() and line()
 * read back what is drawn and the statistics. Squares stands in for the pictures, so each box is
 * 200 wide and positions can be worked out on paper. The last test checks the placing of the
 * controls with the same pictures.
 */
#include "puzzle/LivePuzzle.h"

#include "puzzle/Spots.h"
#include "support/Error.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace oskelund {
namespace {

using namespace std::chrono_literals;
using Press = LivePuzzle::Press;

// Every picture is 200 square. "left" has ink in its left half only, and "missing" does not exist.
class Squares final : public PictureShapes {
public:
    std::optional<Shape> shape(const QString& file) override
    {
        return file == "missing" ? std::nullopt : std::optional(Shape{{200, 200}, {0, 0, 200, 200}});
    }
    bool hasInk(const QString& file, QPoint point) override { return file != "left" || point.x() < 100; }
    double detail(const QString&, const QRect&) override { return 0; }
    std::uint32_t edgeColor(const QString&) override { return 0; }
};

// These are top left corners, as in a piece's home and target.
constexpr QPointF homeA{100, 100}, homeB{100, 600}, homeC{100, 1100};
constexpr QPointF placeA{1000, 100}, placeB{1000, 600}, nowhere{1600, 1100};
// Half a picture, which turns a corner into the middle of the piece, where the pointer holds it.
constexpr QPointF toCentre{100, 100};

// Two pieces with places, and a distractor.
Puzzle threePieces()
{
    return {.pieces = {{.file = "a", .home = homeA, .target = placeA},
                       {.file = "b", .home = homeB, .target = placeB},
                       {.file = "c", .home = homeC}}};
}

class LivePuzzleTest : public testing::Test {
protected:
    LivePuzzle& show(Puzzle puzzle = threePieces(), const PlayRules& rules = {})
    {
        // Builds a new puzzle with a new scorecard, but the clock runs on from where it was.
        return live.emplace(std::move(puzzle), rules, pictures, clock);
    }

    // Between two positions of the piece's corner. It lingers on `via` for `hover` on the way.
    std::optional<Drop> drag(QPointF from, QPointF to, Duration duration = 1s, QPointF via = {},
                             Duration hover = {})
    {
        live->press(from + toCentre);
        // The move to nowhere ends the lingering before the piece goes to its goal. The time held
        // is hover plus the rest, so always duration in all.
        if (hover > 0ms) {
            live->move(via + toCentre);
            clock.advance(hover);
            live->move(nowhere);
        }
        live->move(to + toCentre);
        clock.advance(duration - hover);
        return live->release();
    }

    // poses() lists the fixed pictures first and then the pieces in their order.
    Pose pose(int piece) const { return live->poses()[live->puzzle().fixed.size() + piece]; }
    QString line() const { return live->scorecard().statisticsLine({"1015", "7", 2}, clock.uptime()); }

    ManualClock clock{QDateTime({2026, 12, 1}, {14, 5, 9})};
    Squares pictures;
    // Declared after the pictures and the clock that it is given, so it is destroyed before them.
    std::optional<LivePuzzle> live;
};

TEST_F(LivePuzzleTest, ABinTakesItsPieceFarFromThePiecesOwnSpot)
{
    Puzzle puzzle = threePieces();
    puzzle.pieces[0].bin = {1000, 100, 700, 200};
    show(puzzle);
    // The corner lands at 1500, far beyond the marker's reach of 150, but the box from 1500 to
    // 1700 is still within the bin.
    EXPECT_EQ(drag(homeA, placeA + QPointF(500, 0)), Drop::Correct);
}

TEST_F(LivePuzzleTest, ADropIsJudgedByWhereAndHowItEnded)
{
    // The box is 200 wide and the marker 100, so they overlap up to 150 apart.
    const struct {
        const char* what;
        QPointF from, to;
        Duration duration;
        // Speed matters only on a wrong place, where a drag shorter than 300 ms is taken for a
        // slip and costs no star. The right place accepts even 10 ms.
        Drop drop;
    } cases[] = {
        {"on its place, however quickly", homeA, placeA, 10ms, Drop::Correct},
        {"just touching its marker", homeA, placeA + QPointF(149, -149), 1s, Drop::Correct},
        {"just short of its marker", homeA, placeA - QPointF(151, 0), 1s, Drop::Accidental},
        {"on another's place", homeA, placeB, 300ms, Drop::Wrong},
        {"flicked onto another's place", homeA, placeB, 299ms, Drop::Accidental},
        {"a distractor on a place", homeC, placeA, 1s, Drop::Wrong},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        show();
        EXPECT_EQ(drag(each.from, each.to, each.duration), each.drop);
        EXPECT_EQ(live->scorecard().stars(), each.drop == Drop::Wrong ? 4 : 5);
        // Time enough for a refused piece to fly home and for an accepted one to settle.
        clock.advance(250ms);
        EXPECT_EQ(pose(each.from == homeA ? 0 : 2).box.topLeft(),
                  each.drop == Drop::Correct ? placeA : each.from);
        EXPECT_FALSE(live->moving());
    }
}

TEST_F(LivePuzzleTest, AWrongPlaceNeverAcceptsAndTheLastStarIsNeverLost)
{
    show({.pieces = {{.file = "a", .home = homeA, .target = placeA, .wrongPlaces = {placeB}}}});
    // Four wrong drops take the stars from five to one, and the fifth takes nothing.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drag(homeA, placeB), Drop::Wrong);
        clock.advance(1s);
    }
    EXPECT_EQ(live->scorecard().stars(), 1);
}

TEST_F(LivePuzzleTest, TheStatisticsLineHasFifteenFieldsInAnyLocale)
{
    // German writes a decimal comma, which would split the numbers into extra fields.
    QLocale::setDefault(QLocale::German);
    show();
    drag(homeC, homeC, 100ms);
    clock.advance(3900ms);
    drag(homeA, placeA, 3s, placeB, 1900ms);
    clock.advance(3s);
    drag(homeB, placeB, 800ms);
    // The time is that of show(), 14:05:09, not of the end. The 10.8 seconds are 0.1 + 3.9 + 3 + 3
    // + 0.8, and 7.0 is when the first piece lands. The slip with the distractor leaves all five
    // stars.
    EXPECT_EQ(line(), "12/1/2026,140509,1015,7,5,0,1,2,10.8,7.0,4.0,1.5,3.0,0.4,2");
    // The default locale is shared by the whole process, so later tests would inherit it.
    QLocale::setDefault(QLocale::c());
}

TEST_F(LivePuzzleTest, HoveringTakesALongDragSpentMostlyOverMarkers)
{
    const struct {
        Duration duration, hover;
        bool counts;
    } cases[] = {
        {2600ms, 1950ms, true},  {2500ms, 1900ms, false}, {2001ms, 1700ms, true},
        {2000ms, 1900ms, false}, {4000ms, 2601ms, true},  {4000ms, 2600ms, false},
    };
    for (const auto& each : cases) {
        show();
        // Fills the other place first, so the hovering below is over a marker that is already
        // taken.
        drag(homeB, placeB);
        drag(homeA, placeA, each.duration, placeB, each.hover);
        EXPECT_EQ(line().section(',', 6, 6).toInt(), each.counts)
            << each.hover.count() << " of " << each.duration.count();
    }
}

TEST_F(LivePuzzleTest, WhereOrderMattersAPieceOutOfTurnIsWrong)
{
    Puzzle puzzle = threePieces();
    // The other piece keeps the lower default order and so has to go first. The distractor has no
    // turn and doesn't keep the puzzle from being solved.
    puzzle.pieces[0].order = 1;
    show(puzzle, {.orderMatters = true});
    EXPECT_EQ(drag(homeA, placeA), Drop::Wrong);
    EXPECT_EQ(drag(homeB, placeB), Drop::Correct);
    EXPECT_EQ(drag(homeA, placeA), Drop::Correct);
    EXPECT_TRUE(live->solved());
}

TEST_F(LivePuzzleTest, PiecesThatLookAlikeMayTakeEachOthersPlace)
{
    Puzzle puzzle = threePieces();
    puzzle.pieces[1].file = "a";
    show(puzzle);
    EXPECT_EQ(drag(homeA, placeB), Drop::Correct);
    // The place is already taken by its look-alike, so even its own piece is wrong there. What
    // remains for that piece is the other's place.
    EXPECT_EQ(drag(homeB, placeB), Drop::Wrong);
    clock.advance(1s);
    EXPECT_EQ(drag(homeB, placeA), Drop::Correct);
    EXPECT_EQ(pose(0).box.topLeft(), placeB);

    puzzle.pieces[1].scale = 1.5;
    show(puzzle);
    EXPECT_EQ(drag(homeA, placeB), Drop::Wrong) << "a larger copy is no look-alike";
}

TEST_F(LivePuzzleTest, WhereBoxesOverlapAPressTakesThePieceWhoseInkIsUnderIt)
{
    show({.pieces = {{.file = "a", .home = {150, 100}, .target = placeA}, {.file = "left", .home = homeA}}});
    // The later piece, "left", covers x from 100 to 300 with ink up to 200. A press at 250 falls
    // on its empty half and goes to the piece below; at 180 both have ink and the later one wins.
    // A scale above 1 shows which is held.
    live->press({250, 200});
    EXPECT_GT(pose(0).scale, 1);
    live->cancel();
    live->press({180, 200});
    EXPECT_GT(pose(1).scale, 1);
}

TEST_F(LivePuzzleTest, ATouchRefusedDuringTheInstructionIsNoDropAfterIt)
{
    show();
    live->setLocked(true);
    EXPECT_EQ(live->press(homeA + toCentre), Press::Refused);
    // A refused press shrinks the piece a little in answer, without picking it up. The later move
    // and release therefore have nothing to drop, and the scale returns to 1.
    EXPECT_EQ(pose(0).scale, 0.9);
    live->setLocked(false);
    live->move(placeA + toCentre);
    EXPECT_EQ(live->release(), std::nullopt);
    EXPECT_EQ(pose(0).scale, 1);
    EXPECT_EQ(pose(0).box.topLeft(), homeA);
}

TEST_F(LivePuzzleTest, ASecondPressOrALostPointerNeitherScoresNorLosesThePiece)
{
    show();
    live->press(homeA + toCentre);
    EXPECT_EQ(live->press(homeB + toCentre), Press::Missed);
    live->move(placeB + toCentre);
    clock.advance(1s);
    // The piece has been over a wrong place for a second, long enough to cost a star on release.
    // Cancelling sends it home unjudged.
    live->cancel();
    EXPECT_EQ(live->release(), std::nullopt);
    clock.advance(1s);
    EXPECT_EQ(pose(0).box.topLeft(), homeA);
    EXPECT_EQ(live->scorecard().stars(), 5);
}

TEST_F(LivePuzzleTest, AnEntryEndsAtHomeAndLeavesACaughtPieceAlone)
{
    Puzzle puzzle = threePieces();
    puzzle.pieces[0].entryX = puzzle.pieces[1].entryX = -300;
    show(puzzle, {.entry = Entry::Drive});
    clock.advance(500ms);
    // From -300 to a home at 100, the middle is -100, reached after 500 ms.
    const QPointF halfWay{-100, homeA.y()};
    EXPECT_EQ(pose(0).box.topLeft(), halfWay);
    EXPECT_EQ(drag(halfWay, placeA, 100ms), Drop::Correct);
    // By now the entry is over. Had it gone on for the caught piece, that piece would have been
    // pulled from its place to its home.
    clock.advance(700ms);
    EXPECT_EQ(pose(0).box.topLeft(), placeA);
    EXPECT_EQ(pose(1).box.topLeft(), homeB);
}

TEST_F(LivePuzzleTest, APieceInABasketLiesBetweenItAndLaterPictures)
{
    Puzzle puzzle = threePieces();
    puzzle.fixed = {{.file = "basket", .role = FixedPicture::Role::Holder}, {.file = "table"}};
    show(puzzle).solve();
    clock.advance(1s);
    const std::vector<Pose> poses = live->poses();
    // The list order can't show this, since poses() puts all fixed pictures before the pieces;
    // depth has to.
    EXPECT_LT(poses[0].depth, pose(0).depth);
    EXPECT_LT(pose(0).depth, poses[1].depth);
}

TEST_F(LivePuzzleTest, DistractorsVanishAtTheSolutionUnlessTheGameKeepsThem)
{
    show().solve();
    EXPECT_EQ(pose(2).opacity, 0);
    // An invisible distractor must not be picked up either.
    EXPECT_EQ(live->press(homeC + toCentre), Press::Missed);

    show(threePieces(), {.distractorsStay = true}).solve();
    live->reveal();
    EXPECT_EQ(pose(2).opacity, 0.3);
}

TEST_F(LivePuzzleTest, AnUnsolvablePuzzleIsNeverShown)
{
    // The first puzzle names a picture without a shape, the second has no piece with a place to go
    // to.
    EXPECT_THROW(show({.pieces = {{.file = "missing", .target = placeA}}}), Error);
    EXPECT_THROW(show({.pieces = {{.file = "a"}}}), Error);
}

TEST_F(LivePuzzleTest, ControlsGiveWayToPicturesAndOtherwiseStayPut)
{
    const Puzzle empty;
    const Spots usual = findSpots(empty, pictures, true, true, {});
    // A fixed picture covers the mascot's corner, and a piece's target, not its home, covers the
    // repeat button's.
    const Puzzle inTheWay{.fixed = {{"a", usual.mascot.topLeft()}},
                          .pieces = {{.file = "b", .home = placeB, .target = usual.repeatButton.topLeft()}}};

    const Spots moved = findSpots(inTheWay, pictures, true, true, usual);
    EXPECT_FALSE(moved.mascot.intersects({usual.mascot.topLeft(), QSizeF(200, 200)}));
    EXPECT_FALSE(moved.repeatButton.intersects(usual.repeatButton));
    EXPECT_FALSE(moved.repeatButton.intersects(moved.mascot));
    // Nothing is in the way any more, yet the button keeps the spot it was given last instead of
    // jumping back to the usual one.
    EXPECT_EQ(findSpots(empty, pictures, true, true, moved).repeatButton, moved.repeatButton);
}

} // namespace
} // namespace oskelund
