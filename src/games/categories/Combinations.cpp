/*
 * Builds a grid puzzle in which animals head the rows, vehicles head the columns and each cell
 * holds the picture of its pair. The level is first turned into a Plan of rules, gaps and decoys,
 * and pickContents then draws the headers and finds all four pairs. Fixed pictures and loose
 * pieces are both made from those Contents, so the piece for a gap is exactly the pair that its
 * headers call for. Small grids use the same four-cell data and put the surplus off the stage.
 */
#include "games/categories/Builders.h"
#include "games/categories/Layout.h"

#include <algorithm>

namespace oskelund::categories {
namespace {

// An animal's categories are kind, colour and where it goes; a vehicle's are kind, colour and facing.
// A pair has all six.
constexpr int partCategories = 3;
constexpr int relationCategory = 2;

// The cells in reading order. The smaller grids show only the lower row.
enum Cell { UpperLeft, UpperRight, LowerLeft, LowerRight, CellCount };

constexpr int firstTwoCellLevel = 17;
constexpr int firstFourCellLevel = 25;
constexpr double loneCellTargetScale = 3;

struct OneRowLevel {
    // Relative to the first vehicle. It is === at the one-cell levels, where the second column
    // lies off the stage.
    Rule secondVehicle;
    std::vector<Rule> decoys; // drawn from the lower left cell
};

struct Headers {
    Rule secondAnimal;
    Rule secondVehicle;
};

// Levels of the full grid, which walk through the header cycle one entry a level.
struct Band {
    int firstLevel;
    int emptyCells;
    int decoys;
    int firstHeaders; // the first level's entry
};

// clang-format off
const std::map<int, OneRowLevel> oneRowLevels = {
    // level vehicle decoys
    { 1, {"===", {}}},
    { 2, {"===", {"xx= xx="}}},
    { 3, {"===", {"x== xx="}}},
    { 4, {"===", {"=x= xx="}}},
    { 5, {"===", {"xx= x=="}}},
    { 6, {"===", {"xx= =x="}}},
    { 7, {"===", {"xx= ==="}}},
    { 8, {"===", {"=== xx="}}},
    { 9, {"===", {"x== x=="}}},
    {10, {"===", {"x== =x="}}},
    {11, {"===", {"=x= x=="}}},
    {12, {"===", {"x== ==="}}},
    {13, {"===", {"=== x=="}}},
    {14, {"===", {"=x= =x="}}},
    {15, {"===", {"=x= ==="}}},
    {16, {"===", {"=== =x="}}},
    {17, {"xx=", {}}},
    {18, {"x==", {}}},
    {19, {"=x=", {}}},
    {20, {"==x", {}}},
    {21, {"xx=", {"=== =x=", "xx= ==="}}},
    {22, {"x==", {"=== =x=", "xx= ==="}}},
    {23, {"=x=", {"=== x==", "x== ==="}}},
    {24, {"==x", {"=== =x=", "=x= ==="}}},
};

// Every animal rule ends in =, so both rows share one relation and a single instruction fits the
// whole grid. Each rule also holds an x, which keeps the two headers of a kind apart and the four
// pairs distinct.
constexpr std::array<Headers, 12> headerCycle = {{
    // animal vehicle
    {"xx=", "xx="},
    {"x==", "xx="},
    {"=x=", "xx="},
    {"xx=", "x=="},
    {"xx=", "=x="},
    {"xx=", "==x"},
    {"x==", "x=x"},
    {"x==", "=x="},
    {"=x=", "x=x"},
    {"x==", "==x"},
    {"=x=", "=x="},
    {"=x=", "==x"},
}};

// Sorted by first level, because fourCellPlan searches from the end. A level's entry in the cycle
// is headers + level - first level: level 30 falls in the band of 27 and takes entry 3, level 70
// falls in the band of 66 and takes entry 5. A band can thus span twelve levels, or eleven when it
// starts at entry 1, and level 87 is the last that has an entry.
constexpr std::array<Band, 10> bands = {{
    // level empty decoys headers
    {25,     1,    0,     0},
    {26,     2,    0,     0},
    {27,     3,    0,     0},
    {39,     3,    3,     0},
    {51,     4,    0,     0},
    {52,     4,    0,     0},
    {53,     4,    0,     0},
    {65,     4,    0,     0},
    {66,     4,    2,     1},
    {77,     4,    2,     1},
}};

// For one to six candidates.
const std::vector<Places> candidatePlaces = {
    {{1000, 1260}},
    {{600, 1260}, {1400, 1260}},
    {{600, 1260}, {1100, 1260}, {1600, 1260}},
    {{500, 1260}, {900, 1260}, {1300, 1260}, {1700, 1260}},
    {{200, 1260}, {600, 1260}, {1000, 1260}, {1400, 1260}, {1800, 1260}},
    {{220, 1130}, {540, 1320}, {860, 1130}, {1180, 1320}, {1500, 1130}, {1820, 1320}},
};

// The clip for each relation, by bundle.
const std::map<int, std::array<const char*, 3>> prepositions = {
    {3012, {"prep_12", "prep_6", "prep_5"}}, // behind, in front, inside
    {3018, {"prep_13", "prep_7", "prep_5"}}, // under, on top, inside
    {3019, {"prep_8",  "prep_9", "prep_5"}}, // left, right, inside
};
// clang-format on

struct Decoy {
    Cell model;
    Rule rule;
};

// What a level asks for.
struct Plan {
    const layout::Grid& grid;
    Rule firstAnimal;
    Rule firstVehicle;
    Headers headers;
    int filledCells; // from the upper left
    std::vector<Cell> gaps;
    std::vector<Decoy> decoys;
};

// Nothing is said of the relation yet, so the animal always sits inside.
Plan oneRowPlan(int level)
{
    const OneRowLevel& row = oneRowLevels.at(level);
    const bool oneCell = level < firstTwoCellLevel;
    // The second animal repeats the first one's categories, as its row is off the stage. The 2
    // filled cells are the upper ones, off the stage as well, so the lower cells stay free for the
    // pieces.
    Plan plan{.grid = oneCell ? layout::oneCellGrid : layout::twoCellGrid,
              .firstAnimal = "??2",
              .firstVehicle = "??5",
              .headers = {"===", row.secondVehicle},
              .filledCells = 2,
              .gaps = oneCell ? std::vector{LowerLeft} : std::vector{LowerRight, LowerLeft}};
    for (const Rule rule : row.decoys)
        plan.decoys.push_back({LowerLeft, rule});
    return plan;
}

Plan fourCellPlan(int level)
{
    // Finds the last band that starts at or below the level. There is none below level 25, so the
    // caller must not come here with less.
    const Band& band =
        *std::find_if(bands.rbegin(), bands.rend(), [level](const Band& b) { return b.firstLevel <= level; });
    constexpr Rule wrongRelation = "==x ===";
    // The first headers keep an empty rule, which leaves them free.
    Plan plan{
        .grid = layout::fourCellGrid,
        .headers = headerCycle[band.firstHeaders + level - band.firstLevel],
        .filledCells = CellCount - band.emptyCells,
        .gaps = {LowerRight, LowerLeft, UpperRight, UpperLeft},
        .decoys = {{UpperRight, wrongRelation}, {LowerLeft, wrongRelation}, {LowerRight, wrongRelation}}};
    // The gaps are listed against the reading order, so cutting the list leaves exactly the cells
    // that filledCells does not reach. At level 26 UpperLeft and UpperRight are filled, and the
    // gaps kept are LowerRight and LowerLeft.
    plan.gaps.resize(band.emptyCells);
    plan.decoys.resize(band.decoys);
    return plan;
}

struct Contents {
    std::array<PictureRow, 2> animals;
    std::array<PictureRow, 2> vehicles;
    std::array<PictureRow, CellCount> cells;
};

Contents pickContents(const Plan& plan, const Picker& picker)
{
    const auto twoOf = [](const Picker& parts, Rule firstRule, Rule secondRule) {
        // Drawn before the second header, which needs it as its model.
        const PictureRow first = parts.pick(firstRule);
        return std::array{first, parts.pick(secondRule, first)};
    };
    Contents contents{.animals = twoOf(picker.firstParts(), plan.firstAnimal, plan.headers.secondAnimal),
                      .vehicles = twoOf(picker.secondParts(), plan.firstVehicle, plan.headers.secondVehicle)};
    for (int cell = 0; cell < CellCount; ++cell) {
        // Row 0 is the lower one, so the upper cells take the second animal. UpperRight, cell 1,
        // pairs animals[1] with vehicles[1]; LowerLeft, cell 2, pairs animals[0] with vehicles[0].
        const PictureRow& animal = contents.animals[cell < LowerLeft ? 1 : 0];
        contents.cells[cell] = picker.wholeOf(animal, contents.vehicles[cell % 2], partCategories);
    }
    return contents;
}

std::vector<FixedPicture> fixedPictures(const Plan& plan, const Contents& contents)
{
    std::vector<FixedPicture> fixed;
    for (const int row : {0, 1})
        fixed.push_back(fixedAt(plan.grid.animals[row], contents.animals[row]));
    for (const int column : {0, 1})
        fixed.push_back(fixedAt(plan.grid.vehicles[column], contents.vehicles[column]));
    for (int cell = 0; cell < plan.filledCells; ++cell)
        fixed.push_back(fixedAt(plan.grid.cells[cell], contents.cells[cell]));
    return fixed;
}

std::vector<Piece> candidates(const Plan& plan, const Contents& contents, const Picker& picker,
                              Random& random)
{
    // Answers go first and decoys after them, so that a gap and its piece share an index. There
    // must be one to six pairs, the counts that candidatePlaces covers.
    std::vector<PictureRow> pairs;
    for (const Cell gap : plan.gaps)
        pairs.push_back(contents.cells[gap]);
    for (const Decoy& decoy : plan.decoys)
        pairs.push_back(picker.wholes().pick(decoy.rule, contents.cells[decoy.model]));

    std::vector<Piece> pieces = scatter(pairs, candidatePlaces[pairs.size() - 1], random);
    // Counts on scatter keeping the order of pairs. Decoys get no target here.
    for (std::size_t i = 0; i < plan.gaps.size(); ++i)
        pieces[i].target = centredAt(plan.grid.cells[plan.gaps[i]], pairs[i].size);
    enterFromBothSides(pieces);
    return pieces;
}

} // namespace

Puzzle combinationsPuzzle(const PuzzleContext& context, const Picker& picker, Random& random)
{
    const bool fourCells = context.level >= firstFourCellLevel;
    const Plan plan = fourCells ? fourCellPlan(context.level) : oneRowPlan(context.level);
    const Contents contents = pickContents(plan, picker);

    Puzzle puzzle{.background = imageFile(plan.grid.background),
                  .fixed = fixedPictures(plan, contents),
                  .pieces = candidates(plan, contents, picker, random)};
    if (context.level < firstTwoCellLevel) {
        for (Piece& piece : puzzle.pieces)
            piece.targetScale = loneCellTargetScale;
    }
    if (fourCells) {
        // Values 0 to 2 choose the clip. at() throws for a bundle or a relation that the table
        // does not list.
        const int relation = contents.animals.front().categories[relationCategory];
        puzzle.introduction = {{context.game.instruction, Clip::Folder::GameInstructions}};
        const QString preposition = prepositions.at(context.game.bundle).at(relation);
        puzzle.instruction = {{"TheAnimalGoes", Clip::Folder::GameInstructions}, {preposition}};
        // Korean shares this "behind" with a game that adds its own verb, so here the verb is a clip apart.
        if (context.language == Language::KR && preposition == "prep_12")
            puzzle.instruction.push_back({"_is_there"});
    }
    return puzzle;
}

} // namespace oskelund::categories
