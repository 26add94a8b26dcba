/*
 * Rebuilds each row of pictures with the pieces put into their gaps, and checks that it is a
 * repeating pattern which no other arrangement of the pieces would complete. A picture is reduced
 * to a string with one character per attribute, and its place is its index in the layout's path.
 * rowOf feeds both isPattern and waysToFill, so all checks rest on positions matching that path.
 */
#include "games/patterns/Layout.h"
#include "testing/Attributes.h"
#include "testing/Visit.h"

#include <QLineF>
#include <gmock/gmock.h>

#include <algorithm>

namespace oskelund::test {
namespace {

using patterns::layout::path;

constexpr int colours = 60, animals = 61, cars = 64, elephants = 65, butterflies = 67;

// Finds the place whose point lies within one unit of the picture's centre. Size times scale is
// only half the drawn extent, so adding it to the corner gives the centre. A picture off the path
// yields path.size(), which at() in rowOf turns into an exception.
int placeOf(const QString& file, QPointF topLeft, double scale)
{
    const auto table = pictureTableNamed(file.section('/', 1).section('_', 0, 0));
    const QSize size = table ? pictures().size(*table, file).value() : QSize(210, 210);
    const QPointF centre = topLeft + QPointF(size.width(), size.height()) * scale;
    const auto place = std::ranges::find_if(path, [&](QPointF p) { return QLineF(p, centre).length() < 1; });
    return int(place - path.begin());
}

struct Row {
    std::array<QString, path.size()> pictures; // with the pieces in their gaps
    // In the order of the pieces, which waysToFill relies on to pair each piece with its gap.
    std::vector<int> gaps;
};

Row rowOf(const Puzzle& puzzle)
{
    Row row;
    for (const FixedPicture& fixed : puzzle.fixed)
        row.pictures.at(placeOf(fixed.file, fixed.topLeft, fixed.scale)) = attributesOf(fixed.file);
    for (const Piece& piece : puzzle.pieces) {
        row.gaps.push_back(placeOf(piece.file, piece.target.value(), piece.scale));
        row.pictures.at(row.gaps.back()) = attributesOf(piece.file);
    }
    return row;
}

// Whether every attribute repeats within five places.
bool isPattern(const std::array<QString, path.size()>& pictures)
{
    // Compares the row with itself shifted by the period. With period 3, place 3 must match place
    // 0, place 4 place 1, and so on to the end.
    const auto repeats = [&](int attribute, std::size_t period) {
        return std::equal(pictures.begin() + period, pictures.end(), pictures.begin(),
                          [&](const QString& a, const QString& b) { return a[attribute] == b[attribute]; });
    };
    // Each attribute may have its own period, for instance 2 for one and 3 for another.
    for (int attribute = 0; attribute < pictures.front().size(); ++attribute) {
        if (std::ranges::none_of(std::array{2, 3, 4, 5},
                                 [&](int period) { return repeats(attribute, period); }))
            return false;
    }
    return true;
}

int waysToFill(const Row& row)
{
    int ways = 0;
    std::vector<int> order = row.gaps;
    // next_permutation visits every order only from an ascending start, as the gap lists in the
    // test below have.
    do {
        auto tried = row.pictures;
        // Piece i moves from its own gap to order[i]. Two pieces that look alike would count as a
        // second way, so a result of 1 also means that all pieces differ.
        for (std::size_t i = 0; i < order.size(); ++i)
            tried[order[i]] = row.pictures[row.gaps[i]];
        ways += isPattern(tried);
    } while (std::ranges::next_permutation(order).found);
    return ways;
}

TEST(Patterns, ThePiecesContinueThePatternInOneWayOnly)
{
    for (int game = colours; game <= butterflies; ++game) {
        forEachPuzzle(game, Language::EN, 6, [](const PuzzleContext&, const Puzzle& puzzle) {
            const Row row = rowOf(puzzle);
            // Must stop the check here, because isPattern indexes into every string and an empty
            // one has no attributes.
            ASSERT_THAT(row.pictures, testing::Each(testing::Ne(QString())));
            EXPECT_TRUE(isPattern(row.pictures));
            EXPECT_EQ(waysToFill(row), 1);
        });
    }
}

TEST(Patterns, SomeLevelsAlwaysLeaveTheSameGaps)
{
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {colours, 1, {13}}, {colours, 2, {0}}, {animals, 45, {0, 1, 7, 13}}, {cars, 47, {2, 6, 7, 11, 12}}};
    for (const auto& [game, level, gaps] : cases)
        EXPECT_EQ(rowOf(Visit(game, level).next()).gaps, gaps) << "game " << game << ", level " << level;
}

TEST(Patterns, OddLevelsVaryTheColourAndEvenLevelsTheShape)
{
    for (const int level : {1, 2}) {
        const Row row = rowOf(Visit(elephants, level).next());
        // Neighbouring places differ in attribute 0 at level 1 only, and in attribute 1 at level 2
        // only.
        EXPECT_EQ(row.pictures[0][0] != row.pictures[1][0], level == 1);
        EXPECT_EQ(row.pictures[0][1] != row.pictures[1][1], level == 2);
    }
}

} // namespace
} // namespace oskelund::test
