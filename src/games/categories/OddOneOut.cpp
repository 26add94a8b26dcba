/*
 * Scatters insects beside a jar, one of them alone of its kind and the rest in groups of two or
 * three equal ones. pickInsects turns the level's row into a flat list that starts with the odd
 * one, and the first piece made from that list gets the jar as its target. The number of insects
 * decides between the large jar with full-size insects and the small jar with reduced ones.
 */
#include "games/categories/Builders.h"
#include "games/categories/Layout.h"

namespace oskelund::categories {
namespace {

// Identical insects.
struct Group {
    // At least 2 in every row, since a group of one would be a second odd one.
    int copies;
    Rule rule;
};

// Each group's rule holds an x or an n, so no group can equal the odd one. In row 19 one group
// differs from it in colour and the other in insect, so it shares three categories with both and
// only its number gives it away.
struct Row {
    Rule oddOne;
    std::vector<Group> groups;
};

// clang-format off
// The categories are colour, insect, body pattern and orientation.
const std::map<int, Row> rows = {
    // level odd    groups
    {  1, {"??00", {{2, "nn=="}}}},
    {  2, {"??00", {{3, "nn=="}}}},
    {  3, {"??00", {{3, "n==="}}}},
    {  4, {"??00", {{3, "=n=="}}}},
    {  5, {"???0", {{3, "==n="}}}},
    {  6, {"????", {{3, "===n"}}}},
    {  8, {"??00", {{2, "nn=="}, {2, "nn=="}}}},
    {  9, {"??00", {{2, "nn=n"}, {2, "nn=n"}}}},
    { 10, {"???0", {{2, "nn=="}, {2, "nn=="}}}},
    { 11, {"???0", {{2, "nnn="}, {2, "nnn="}}}},
    { 13, {"???0", {{2, "nnn="}, {3, "nnn="}}}},
    { 14, {"??00", {{2, "n==="}, {3, "n==="}}}},
    { 15, {"??00", {{2, "=n=="}, {3, "=n=="}}}},
    { 16, {"???0", {{2, "==n="}, {3, "==n="}}}},
    { 17, {"????", {{2, "===n"}, {3, "===n"}}}},
    { 19, {"??00", {{3, "n==="}, {2, "=x=="}}}},
    { 20, {"??00", {{3, "n==="}, {2, "==x="}}}},
    { 21, {"???0", {{2, "==n="}, {3, "=x=="}}}},
    { 22, {"???0", {{3, "n==="}, {2, "===x"}}}},
    { 23, {"???0", {{2, "===n"}, {3, "==x="}}}},
    { 24, {"???0", {{2, "===n"}, {3, "=x=="}}}},
    { 26, {"???0", {{2, "nnn="}, {2, "nnn="}, {3, "nnx="}}}},
    { 27, {"???0", {{3, "nnn="}, {2, "nn=="}, {2, "nn=="}}}},
    { 28, {"???0", {{3, "nn=="}, {2, "n=n="}, {2, "=nb="}}}},
    { 29, {"???0", {{2, "n=n="}, {2, "n=a="}, {3, "n==="}}}},
    { 30, {"???0", {{2, "=nn="}, {2, "=nn="}, {3, "=n=="}}}},
    { 31, {"???0", {{3, "n==n"}, {2, "==xn"}, {2, "==n="}}}},
    { 32, {"???0", {{3, "n==="}, {2, "=x=="}, {2, "==x="}}}},
    { 33, {"????", {{3, "n==="}, {2, "=x=="}, {2, "===x"}}}},
    { 34, {"????", {{3, "=n=="}, {2, "==x="}, {2, "===x"}}}},
    { 36, {"???0", {{3, "nnn="}, {3, "nnn="}, {3, "nna="}}}},
    { 37, {"???0", {{3, "nn=="}, {3, "n=n="}, {3, "=nn="}}}},
    { 38, {"???0", {{3, "nn=="}, {3, "n==x"}, {3, "=n=x"}}}},
    { 39, {"???0", {{3, "n==="}, {3, "n==="}, {3, "n==="}}}},
    { 40, {"???0", {{3, "=n=="}, {3, "=n=="}, {3, "=n=="}}}},
    { 41, {"???0", {{3, "==n="}, {3, "==n="}, {3, "=xx="}}}},
    { 42, {"???0", {{3, "===n"}, {3, "===n"}, {3, "==xx"}}}},
    { 43, {"???0", {{3, "n==="}, {3, "=x=="}, {3, "==x="}}}},
    { 44, {"????", {{3, "n==="}, {3, "=x=="}, {3, "===x"}}}},
    { 45, {"????", {{3, "=n=="}, {3, "==x="}, {3, "===x"}}}},
    { 47, {"???0", {{3, "nnn="}, {3, "nnn="}, {3, "nnx="}, {3, "nn=x"}}}},
    { 48, {"????", {{3, "nn=="}, {3, "n=n="}, {3, "=xx="}, {3, "==xx"}}}},
    { 49, {"????", {{3, "n==="}, {3, "=x=="}, {3, "==x="}, {3, "===x"}}}},
    // Variants that only mixed levels use.
    {133, {"???0", {{3, "n==="}, {2, "=x=="}, {2, "===x"}}}},
    {134, {"???0", {{3, "=n=="}, {2, "==x="}, {2, "===x"}}}},
    {144, {"????", {{3, "n==="}, {3, "=nx="}, {3, "===x"}}}},
};

// These levels have no row of their own, so each number listed needs one.
const MixedLevels mixedLevels = {
    { 7, { 3,   4,   5,  6}},
    {12, { 8,  11,  10,  9}},
    {18, {14,  15,  16, 17}},
    {25, {19,  20,  21, 22, 23, 24}},
    {35, {32, 133, 134}},
    {46, {43, 144,  45}},
    {50, {47,  48,  49}},
};

// Seven places, one more than the most insects that come here.
const Places besideLargeJar = {
    {371, 516},  {866, 516},
    {618, 866},  {1113, 866},
    {371, 1216}, {866, 1216}, {1361, 1216},
};

// Eighteen places. The fullest rows, such as 49, have four groups of three and the odd one,
// thirteen insects in all.
const Places besideSmallJar = {
    {297, 493},  {627, 493},  {957, 493},   {1287, 493},
    {462, 773},  {792, 773},  {1122, 773},  {1452, 773},
    {297, 1053}, {627, 1053}, {957, 1053},  {1287, 1053}, {1617, 1053},
    {462, 1333}, {792, 1333}, {1122, 1333}, {1452, 1333}, {1782, 1333},
};
// clang-format on

constexpr std::size_t mostBesideLargeJar = 6;

// The odd one comes first.
std::vector<PictureRow> pickInsects(const Row& row, const Picker& picker)
{
    // One picture per kind, so that a and b mean the first and the second group. In row 28 the b
    // of the third group reads the second group's body pattern; counted over insects, it would
    // read that of a copy from the first group.
    std::vector<PictureRow> kinds{picker.pick(row.oddOne)};
    std::vector<PictureRow> insects = kinds;
    for (const Group& group : row.groups) {
        kinds.push_back(picker.pick(group.rule, kinds));
        insects.insert(insects.end(), group.copies, kinds.back());
    }
    return insects;
}

} // namespace

Puzzle oddOneOutPuzzle(const PuzzleContext& context, const Picker& picker, Random& random)
{
    const std::vector<PictureRow> insects = pickInsects(levelRow(rows, mixedLevels, context), picker);
    // Row 13 makes 1 + 2 + 3 = 6 insects and keeps the large jar; row 26 makes 1 + 2 + 2 + 3 = 8
    // and gets the small one.
    const bool crowded = insects.size() > mostBesideLargeJar;
    const layout::Jar& jar = crowded ? layout::smallJar : layout::largeJar;

    Puzzle puzzle{.background = imageFile(jar.background),
                  .pieces =
                      scatter(insects, crowded ? besideSmallJar : besideLargeJar, random, jar.insectScale)};
    int place = 0;
    for (Piece& piece : puzzle.pieces) {
        piece.entryX = queueOnLeft(place++);
        piece.targetScale = jar.targetScale;
    }
    // Relies on scatter keeping the order of insects, in which the odd one leads.
    puzzle.pieces.front().target = jar.target;
    return puzzle;
}

} // namespace oskelund::categories
