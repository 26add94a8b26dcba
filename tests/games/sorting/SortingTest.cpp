/*
 * Tests the sorting games, where pieces go to one of two samples according to an attribute named
 * in the instruction. The attributes are read as digits from the picture files, and the spoken
 * word selects the digit that must match, so the check does not rely on how the puzzle was made.
 * Further tables fix the clip, piece count and scale for given levels, and the grid of starting
 * places.
 */
#include "games/sorting/Layout.h"
#include "testing/Attributes.h"
#include "testing/Visit.h"

#include <QSet>

namespace oskelund::test {
namespace {

// The first test loops from objects to frontBehind, so these numbers must stay consecutive and
// each needs an entry in digitNames.
constexpr int objects = 52, animals = 53, insects = 54, elephants = 55, trains = 56, butterflies = 57;
constexpr int onUnder = 58, frontBehind = 59;

// What each digit of a picture's name stands for, in the words of the instruction.
const std::map<int, QStringList> digitNames = {
    {objects, {"shape", "size", "color", "number"}},
    {animals, {"color", "animal", "size", "orientation"}},
    {insects, {"color", "animal", "body_pattern", "orientation"}},
    {elephants, {"color", "shape", "orientation", "", "", "", "the_ear_shape"}},
    {trains, {"color", "shape", "orientation", "", "", "", "window_shape"}},
    {butterflies, {"color", "shape", "orientation", "", "", "", "body_pattern"}},
    {onUnder, {"animal", "color", "animal_position", "vehicle"}},
    {frontBehind, {"animal", "color", "animal_position", "vehicle"}},
};

TEST(Sorting, EachPieceGoesToTheSampleThatSharesTheNamedAttribute)
{
    for (int game = objects; game <= frontBehind; ++game) {
        forEachPuzzle(game, Language::EN, 4, [game](const PuzzleContext&, const Puzzle& puzzle) {
            // What is left of the clip is looked up as a position: for trains, "window_shape"
            // gives digit 6. The empty names only fill the positions between. An unknown word
            // gives -1, and the assertion then leaves this puzzle before the digit is used as an
            // index.
            const qsizetype digit = digitNames.at(game).indexOf(spoken(puzzle).remove("_sort_by_"));
            ASSERT_GE(digit, 0);
            ASSERT_EQ(puzzle.fixed.size(), 2);
            const QString left = attributesOf(puzzle.fixed[0].file),
                          right = attributesOf(puzzle.fixed[1].file);
            // With samples 1203 and 1403 and digit 1, the left one becomes 1403 and matches; a
            // second difference would remain and fail. The copy is needed because replace()
            // changes the string in place.
            EXPECT_EQ(QString(left).replace(digit, 1, right[digit]), right)
                << "the samples differ in nothing else";

            QSet<QString> files;
            for (const Piece& piece : puzzle.pieces) {
                // The side is taken from the target, and the bin must then hold a point on that
                // same side.
                const bool goesLeft = piece.target.value().x() < 1024;
                EXPECT_EQ(attributesOf(piece.file)[digit], (goesLeft ? left : right)[digit]);
                EXPECT_TRUE(piece.bin.contains(goesLeft ? QPointF(500, 220) : QPointF(1950, 220)));
                files << piece.file;
            }
            // A set drops duplicates, so equal sizes mean that no picture comes twice.
            EXPECT_EQ(files.size(), puzzle.pieces.size());
        });
    }
}

TEST(Sorting, TheLevelAndThePuzzleNumberSetAttributeCountAndScale)
{
    const struct {
        int game, level, puzzleNumber;
        const char* clip;
        std::size_t pieces;
        double scale;
    } cases[] = {
        {animals, 1, 0, "_sort_by_animal", 4, 0.5},
        {animals, 4, 0, "_sort_by_animal", 12, 0.44},
        {animals, 16, 0, "_sort_by_color", 20, 0.38},
        {animals, 33, 1, "_sort_by_size", 24, 0.38},
        {animals, 40, 5, "_sort_by_animal", 24, 0.38},
        {objects, 17, 3, "_sort_by_color", 24, 0.33},
        {insects, 7, 0, "_sort_by_color", 6, 0.8},
        {trains, 34, 0, "_sort_by_window_shape", 18, 0.6},
        {onUnder, 25, 2, "_sort_by_animal_position", 24, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << ", level " << c.level);
        Visit visit(c.game, c.level);
        // Must be set before next() is called, as the attribute asked for can depend on it.
        visit.context.puzzleNumber = c.puzzleNumber;
        const Puzzle puzzle = visit.next();
        EXPECT_EQ(spoken(puzzle), c.clip);
        EXPECT_EQ(puzzle.pieces.size(), c.pieces);
        EXPECT_EQ(puzzle.pieces.front().scale, c.scale);
    }
}

TEST(Sorting, TheGridWidensWithTheNumberOfPieces)
{
    // There may be more places than pieces, since the grid is filled up: 10 pieces get 12 places.
    // Their corners fit four columns 341 apart (506 to 1529) and three rows 307 apart (614 to
    // 1228).
    const std::tuple<int, std::size_t, QPointF, QPointF> cases[] = {
        {8, 9, {506, 614}, {1188, 1228}},   {10, 12, {506, 614}, {1529, 1228}},
        {12, 15, {165, 614}, {1529, 1228}}, {14, 15, {457, 614}, {1625, 1228}},
        {20, 24, {421, 614}, {1829, 1304}}, {24, 28, {165, 614}, {1829, 1304}},
    };
    for (const auto& [pieces, count, first, last] : cases) {
        const std::vector<QPointF> places = sorting::layout::startPlaces(pieces);
        EXPECT_EQ(std::tuple(places.size(), places.front(), places.back()), std::tuple(count, first, last));
    }
}

} // namespace
} // namespace oskelund::test
