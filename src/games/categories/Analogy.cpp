/*
 * Builds a picture analogy: three pictures stand in their cells and the user drags the fourth, the
 * answer, to the last cell. The level chooses a row of rules, directly or by turns on a mixed
 * level. A is picked first, B and C in relation to A, the answer in relation to all three, and the
 * decoys in relation to the answer, so the picks cannot change places. The pieces then go to
 * shuffled places, and only the answer is given a target.
 */
#include "games/categories/Builders.h"
#include "games/categories/Layout.h"

#include <string>

namespace oskelund::categories {
namespace {

// A is to B as C is to the answer. B and C are drawn from A, the decoys from the answer.
struct Row {
    // Each rule has five signs, one for each category in the order listed above the table.
    Rule a;
    Rule b;
    Rule c;
    // At most three, since candidatePlaces has room for four pieces, the answer included.
    std::vector<Rule> decoys;
};

// clang-format off
// The categories are colour, shape, added detail, mirroring and the number of houses.
const std::map<int, Row> rows = {
    // level A     B        C        decoys
    { 1, {"?0000", "=====", "x====", {}}},
    { 2, {"?0000", "=====", "x====", {"x===="}}},
    { 3, {"?0000", "x====", "=x===", {"x===="}}},
    { 4, {"?0000", "=x===", "x====", {"=x==="}}},
    { 5, {"?0000", "==x==", "x====", {"==x=="}}},
    { 6, {"?0000", "====x", "x====", {"====x"}}},
    { 7, {"?0000", "===x=", "x====", {"===x="}}},
    { 9, {"??000", "=====", "xx===", {"xx===", "nn==="}}},
    {10, {"??000", "x====", "=x===", {"x====", "n===="}}},
    {11, {"??000", "=x===", "x====", {"=x===", "=n==="}}},
    {12, {"??000", "==x==", "x====", {"==x==", "==n=="}}},
    {13, {"??00?", "====x", "x====", {"====x", "xxx=="}}},
    {14, {"??0?0", "===x=", "x====", {"===x=", "xxx=="}}},
    {16, {"???00", "=====", "xxx==", {"xxx==", "xx===", "=xx=="}}},
    {17, {"???00", "=====", "xxx==", {"x====", "=x===", "==x=="}}},
    {18, {"???00", "==x==", "x====", {"==x==", "=x===", "x===="}}},
    {19, {"???00", "==x==", "=x===", {"==x==", "=x===", "x===="}}},
    {20, {"???00", "x====", "==x==", {"==x==", "=x===", "x===="}}},
    {21, {"???00", "x====", "=x===", {"==x==", "=x===", "x===="}}},
    {22, {"???00", "=x===", "==x==", {"==x==", "=x===", "x===="}}},
    {23, {"???00", "=x===", "x====", {"==x==", "=x===", "x===="}}},
    {24, {"???0?", "====x", "x====", {"==x==", "x====", "====x"}}},
    {25, {"???0?", "====x", "=x===", {"=x===", "x====", "====x"}}},
    {26, {"????0", "===x=", "x====", {"==x==", "x====", "===x="}}},
    {27, {"????0", "===x=", "=x===", {"==x==", "=x===", "===x="}}},
    {29, {"???00", "==x==", "xx===", {"==x==", "=x===", "x===="}}},
    {30, {"???00", "x====", "=xx==", {"==x==", "=x===", "x===="}}},
    {31, {"???00", "=x===", "x=x==", {"==x==", "=x===", "x===="}}},
    {32, {"???0?", "====x", "xxx==", {"==x==", "x====", "====x"}}},
    {33, {"????0", "===x=", "xxx==", {"==x==", "=x===", "===x="}}},
    {35, {"???00", "xx===", "==x==", {"=xx==", "x=x==", "xx==="}}},
    {36, {"???00", "xx===", "==x==", {"==x==", "=x===", "x===="}}},
    {37, {"???00", "x=x==", "=x===", {"=xx==", "x=x==", "xx==="}}},
    {38, {"???00", "x=x==", "=x===", {"==x==", "=x===", "x===="}}},
    {39, {"???00", "=xx==", "x====", {"=xx==", "x=x==", "xx==="}}},
    {40, {"???00", "=xx==", "x====", {"==x==", "=x===", "x===="}}},
    {42, {"???0?", "x===x", "=xx==", {"==x==", "=x===", "x===="}}},
    {43, {"????0", "xx===", "==xx=", {"==x==", "=x===", "x===="}}},
    {44, {"?????", "x=x==", "===xx", {"==x==", "=x===", "x===="}}},
    {45, {"?????", "=x=x=", "==x=x", {"==x==", "=x===", "x===="}}},
    {47, {"?????", "xxx==", "===xx", {"==x==", "=x===", "x===="}}},
    {48, {"?????", "xx==x", "==xx=", {"==x==", "=x===", "x===="}}},
    {49, {"?????", "=xxx=", "x===x", {"==x==", "=x===", "x===="}}},
};

// The number of puzzles solved in the visit, modulo the list's length, picks the entry: at level
// 8, puzzle number 7 gives 7 % 5 = 2 and so row 5. Each number listed must be a key of rows, or
// the lookup throws.
const MixedLevels mixedLevels = {
    { 8, { 3,  4,  5,  6,  7}},
    {15, {10, 11, 12, 13, 14}},
    {28, {18, 19, 20, 21, 22}},
    {34, {29, 30, 31, 32, 33}},
    {41, {35, 36, 37, 38, 39}},
    {46, {42, 43, 44, 45, 42}},
    {50, {47, 48, 49, 47, 48}},
};

// For one to four candidates.
const std::vector<Places> candidatePlaces = {
    {{1200, 1230}},
    {{600, 1230}, {1400, 1230}},
    {{400, 1230}, {1000, 1230}, {1600, 1230}},
    {{300, 1230}, {800, 1230}, {1300, 1230}, {1800, 1230}},
};
// clang-format on

// The answer follows B wherever B departs from A, and C in all else.
std::string answerRule(Rule fromAToB)
{
    // At level 37 B's rule is "x=x==", which gives "ababb": the first and third categories come
    // from B and the others from C.
    std::string rule;
    for (const char sign : fromAToB)
        rule += sign == 'x' ? 'a' : 'b';
    return rule;
}

} // namespace

Puzzle analogyPuzzle(const PuzzleContext& context, const Picker& picker, Random& random)
{
    // Levels 1 to 50 each have either a row or a mixed list; for any other level the lookup
    // throws.
    const Row& row = levelRow(rows, mixedLevels, context);
    const PictureRow a = picker.pick(row.a);
    const std::vector<PictureRow> shown{a, picker.pick(row.b, a), picker.pick(row.c, a)};
    const PictureRow answer = picker.pick(answerRule(row.b), shown);

    Puzzle puzzle{.background = imageFile(layout::analogyBackground)};
    for (std::size_t i = 0; i < shown.size(); ++i)
        puzzle.fixed.push_back(fixedAt(layout::analogyCells[i], shown[i]));
    // The number of decoys serves as the index: with two decoys, entry 2 holds three places, for
    // them and the answer.
    puzzle.pieces =
        scatter(picker.withDecoys(answer, row.decoys), candidatePlaces[row.decoys.size()], random);
    // scatter shuffles the places but keeps the order of the pictures, so the first piece is the
    // answer as long as withDecoys lists it first.
    puzzle.pieces.front().target = centredAt(layout::analogyCells.back(), answer.size);
    return puzzle;
}

} // namespace oskelund::categories
