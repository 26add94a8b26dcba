/*
 * Shows a sample car on a street and asks for its like among one to five parked cars. The level
 * picks a row of rules: the sample is drawn from the first of them, and each decoy from its own
 * rule, relative to the cars drawn before it. The sample's picture is also the first piece, and
 * only that piece gets a target, the other place on the street.
 */
#include "games/categories/Builders.h"
#include "games/categories/Layout.h"

namespace oskelund::categories {
namespace {

// A decoy's rule may refer to earlier cars, so the order of the decoys counts. In row 21 the last
// decoy follows abbn: it has the colour of the first decoy, the body and roof load of the second,
// and a driver unlike all three cars before it.
struct Row {
    Rule sample;
    std::vector<Rule> decoys;
};

// clang-format off
// The categories are colour, body, roof load and driver.
const std::map<int, Row> rows = {
    // level sample decoys
    { 1, {"????", {}}},
    { 2, {"????", {"xxxx"}}},
    { 3, {"??00", {"x==="}}},
    { 4, {"??00", {"=x=="}}},
    { 5, {"???0", {"==x="}}},
    { 6, {"??0?", {"===x"}}},
    { 8, {"????", {"xxxx", "nnnn"}}},
    { 9, {"??00", {"x===", "n==="}}},
    {10, {"??00", {"=x==", "=n=="}}},
    {11, {"???0", {"==x=", "==n="}}},
    {12, {"??0?", {"===x", "===n"}}},
    {14, {"??0?", {"x===", "=x=="}}},
    {15, {"????", {"x===", "==x="}}},
    {16, {"??0?", {"x===", "===x"}}},
    {17, {"????", {"=x==", "==x="}}},
    {18, {"??0?", {"=x==", "===x"}}},
    {19, {"????", {"==x=", "===x"}}},
    {21, {"????", {"xxxx", "nnnn", "abbn"}}},
    {22, {"????", {"x===", "n===", "x==n"}}},
    {23, {"????", {"=x==", "=n==", "=x=n"}}},
    {24, {"????", {"==x=", "==n=", "==xn"}}},
    {25, {"????", {"===x", "===n", "===n"}}},
    {27, {"????", {"x===", "=x==", "xx=="}}},
    {28, {"????", {"x===", "==x=", "x=x="}}},
    {29, {"????", {"x===", "===x", "x==x"}}},
    {30, {"????", {"=x==", "==x=", "=xx="}}},
    {31, {"????", {"=x==", "===x", "=x=x"}}},
    {32, {"????", {"==x=", "===x", "==xx"}}},
    {34, {"????", {"x===", "=x==", "==x="}}},
    {35, {"????", {"x===", "=x==", "===x"}}},
    {36, {"????", {"x===", "==x=", "===x"}}},
    {37, {"????", {"=x==", "==x=", "===x"}}},
    {39, {"????", {"xxxx", "nn=n", "abbn", "baan"}}},
    {40, {"????", {"x===", "n===", "x==n", "b==n"}}},
    {41, {"????", {"=x==", "=n==", "=x=n", "=b=n"}}},
    {42, {"????", {"==x=", "==n=", "==xn", "==bn"}}},
    {43, {"????", {"===x", "===n", "===n", "===n"}}},
    {45, {"????", {"x===", "=x==", "==x=", "xxx="}}},
    {46, {"????", {"x===", "=x==", "===x", "xx=x"}}},
    {47, {"????", {"x===", "==x=", "===x", "x=xx"}}},
    {48, {"????", {"=x==", "==x=", "===x", "=xxx"}}},
    {49, {"????", {"x===", "=x==", "==x=", "===x"}}},
};

// Levels that have no row of their own, with the rows that stand in for them. Each number listed
// must be a key of rows.
const MixedLevels mixedLevels = {
    { 7, { 2,  3,  4,  5,  6}},
    {13, { 8,  9, 10, 11, 12}},
    {20, {14, 15, 16, 17, 18}},
    {26, {21, 22, 23, 24, 25}},
    {33, {27, 28, 29, 30, 31}},
    {38, {34, 35, 36, 37, 37}},
    {44, {39, 40, 41, 42, 43}},
    {50, {45, 46, 47, 48, 49}},
};

// Where one to five cars stand.
const std::vector<Places> parkingPlaces = {
    {{1085, 1400}},
    {{571, 1300}, {1576, 1300}},
    {{500, 1100}, {1085, 1400}, {1650, 1100}},
    {{480, 975}, {480, 1470}, {1630, 975}, {1630, 1470}},
    {{480, 975}, {480, 1470}, {1065, 1220}, {1630, 975}, {1630, 1470}},
};
// clang-format on

} // namespace

Puzzle matchingPuzzle(const PuzzleContext& context, const Picker& picker, Random& random)
{
    const Row& row = levelRow(rows, mixedLevels, context);
    const PictureRow sample = picker.pick(row.sample);
    const layout::Street& street = row.decoys.size() <= 2 ? layout::quietStreet : layout::busyStreet;
    // Indexed by the number of decoys, which gives one place more for the answer. It is a copy
    // because the shuffle reorders it; without the shuffle the answer, drawn first, would keep the
    // first place.
    Places places = parkingPlaces[row.decoys.size()];
    random.shuffle(places);

    Puzzle puzzle{.background = imageFile(street.background)};
    puzzle.fixed.push_back({.file = sample.file, .topLeft = standingAt(street.sample, sample.size)});
    for (const PictureRow& car : picker.withDecoys(sample, row.decoys)) {
        // The number of pieces made so far is also the index of this car's place.
        const QPointF home = standingAt(places[puzzle.pieces.size()], car.size);
        puzzle.pieces.push_back({.file = car.file, .home = home, .entryX = queueOnLeft()});
    }
    // withDecoys puts the answer first, so front() is the right car.
    puzzle.pieces.front().target = standingAt(street.target, sample.size);
    return puzzle;
}

} // namespace oskelund::categories
