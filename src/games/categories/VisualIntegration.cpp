/*
 * Poses a sum of pictures: two parts are shown, and the whole they make has to be found among one
 * to four candidates. The second part is filtered to suit the first, the whole is looked up by the
 * categories of both, and the decoys are wholes that vary on that answer. A complete example sum
 * is drawn before the puzzle, because the puzzle's parts must differ from those of the example.
 */
#include "games/categories/Builders.h"
#include "games/categories/Layout.h"

namespace oskelund::categories {
namespace {

// The first part (body, wings, train) has colour, shape, orientation and two unused categories. The second
// (ear, pattern, windows) has colour, shape and three ornaments, and then the orientation that it suits.
constexpr int partCategories = 5;
constexpr int firstPartOrientation = 2;
// The index within a second part. In a whole the same ornament is category 5 + 2 = 7, the eighth
// sign of a decoy's rule.
constexpr int firstOrnament = 2;
// Lies beyond the five categories that go into a whole, so it only serves to match parts with each
// other.
constexpr int secondPartOrientation = 5;

// Rules write this value as a digit: in row 25, ===== ==555 asks for the answer's colours and
// shapes without its ornaments.
constexpr int noOrnament = 5;
constexpr int firstOrnamentedLevel = 25;

// clang-format off
const std::map<int, std::vector<Rule>> decoyRows = {
    // level decoys
    { 1, {}},
    { 2, {"xx=== xx==="}},
    { 3, {"xx=== ====="}},
    { 4, {"===== xx==="}},
    { 5, {"==x== ====="}},
    { 7, {"xx=== xx===", "nn=== nn==="}},
    { 8, {"=x=== xx===", "=n=== nn==="}},
    { 9, {"x==== =x===", "n==== =n==="}},
    {10, {"=x=== x====", "=n=== n===="}},
    {11, {"x==== x====", "n==== n===="}},
    {12, {"=x=== =====", "=n=== ====="}},
    {13, {"x==== =====", "n==== ====="}},
    {14, {"===== x====", "===== n===="}},
    {15, {"===== =x===", "===== =n==="}},
    {16, {"==x== =====", "==x== =x==="}},
    {18, {"x==== =====", "===== =x==="}},
    {19, {"x==== =====", "===== x===="}},
    {20, {"=x=== =====", "===== x===="}},
    {21, {"x==== =====", "==x== ====="}},
    {22, {"=x=== =====", "===== =x==="}},
    {23, {"===== x====", "==x== ====="}},
    {25, {"===== ====x", "===== ==555"}},
    {26, {"===== ==x==", "===== ==555"}},
    {27, {"===== ===x=", "===== ==555"}},
    {29, {"===== ==x==", "===== ====x"}},
    {30, {"===== ===x=", "===== ====x"}},
    {31, {"===== ==x==", "===== ===x="}},
    {33, {"==x== =====", "===== ====x"}},
    {34, {"==x== =====", "===== ==x=="}},
    {35, {"==x== =====", "===== ===x="}},
    {38, {"x==== =====", "=x=== =====", "==x== ====="}},
    {39, {"x==== =====", "===== x====", "===== =x==="}},
    {40, {"x==== =====", "=x=== =====", "===== x===="}},
    {41, {"x==== =====", "==x== =====", "===== =x==="}},
    {42, {"x==== =====", "===== ===x=", "===== ====x"}},
    {43, {"==x== =====", "===== x====", "===== =x==="}},
    {44, {"=x=== =====", "===== =x===", "===== ==x=="}},
    {45, {"==x== =====", "===== x====", "===== ====x"}},
    {46, {"=x=== =====", "===== x====", "===== ==x=="}},
    {47, {"==x== =====", "===== ==x==", "===== ===x="}},
    {48, {"===== =x===", "===== ===x=", "===== ====x"}},
    {49, {"===== ==x==", "===== ===x=", "===== ====x"}},
};

// Each list stays on its level's side of firstOrnamentedLevel, as the parts are drawn by the level
// played and not by the row chosen. Level 24 uses rows 18 to 23 with plain parts, level 28 uses
// rows 25 to 27 with ornamented ones.
const MixedLevels mixedLevels = {
    { 6, { 3,  4,  5}},
    {17, {12, 13, 14, 15, 16}},
    {24, {18, 19, 20, 21, 22, 23}},
    {28, {25, 26, 27}},
    {32, {31, 29, 30}},
    {36, {33, 34, 35}},
    {37, {31, 29, 30, 33, 34, 35}},
    {50, {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}},
};

// For one to four candidates.
constexpr double rowY = layout::integrationCandidatesY;
// Indexed by the number of decoys, so that an entry has room for them and the answer.
const std::vector<Places> candidatePlaces = {
    {{1000, rowY}},
    {{700, rowY}, {1500, rowY}},
    {{500, rowY}, {1000, rowY}, {1500, rowY}},
    {{300, rowY}, {800, rowY}, {1300, rowY}, {1800, rowY}},
};
// clang-format on

// A worked example, which this layout keeps above the stage.
constexpr std::array<QPointF, 3> exampleCells = {{{500, -1000}, {1000, -1000}, {1500, -1000}}};

// Keeps to second parts that suit the first one's orientation. For a pair that has no whole,
// wholeOf would throw.
Picker secondPartsFor(const PictureRow& first, const Picker& picker)
{
    return picker.secondParts().where(
        {secondPartOrientation, PictureCondition::Equal, first.categories[firstPartOrientation]});
}

Picker ornamentedForLevel(const Picker& secondParts, int level)
{
    // Level 24 takes parts whose first ornament is 5, level 25 those where it is anything else.
    const auto comparison =
        level < firstOrnamentedLevel ? PictureCondition::Equal : PictureCondition::Different;
    // A part has either all three ornaments or none.
    return secondParts.where({firstOrnament, comparison, noOrnament});
}

} // namespace

Puzzle visualIntegrationPuzzle(const PuzzleContext& context, const Picker& picker, Random& random)
{
    const PictureRow exampleFirst = picker.firstParts().pick();
    const PictureRow exampleSecond = secondPartsFor(exampleFirst, picker).pick();
    const PictureRow exampleWhole = picker.wholeOf(exampleFirst, exampleSecond, partCategories);

    // The signs cover colour and shape, which must differ from the example's. Orientation stays
    // free, so the second part is filtered anew for this first part.
    const PictureRow first = picker.firstParts().pick("xx", exampleFirst);
    const PictureRow second =
        ornamentedForLevel(secondPartsFor(first, picker), context.level).pick("xx", exampleSecond);
    const PictureRow answer = picker.wholeOf(first, second, partCategories);
    const std::vector<Rule>& decoys = levelRow(decoyRows, mixedLevels, context);

    Puzzle puzzle{
        .background = imageFile("background_arithm20plus"),
        .fixed = {fixedAt(exampleCells[0], exampleFirst), fixedAt(exampleCells[1], exampleSecond),
                  fixedAt(exampleCells[2], exampleWhole), fixedAt(layout::integrationCells[0], first),
                  fixedAt(layout::integrationCells[1], second)},
        .pieces = scatter(picker.wholes().withDecoys(answer, decoys), candidatePlaces[decoys.size()], random),
    };
    // The third cell is left empty for the answer, which scatter must return first.
    puzzle.pieces.front().target = centredAt(layout::integrationCells[2], answer.size);
    enterFromBothSides(puzzle.pieces);
    return puzzle;
}

} // namespace oskelund::categories
