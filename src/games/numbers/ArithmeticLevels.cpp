/*
 * Translates a level number into the settings of one arithmetic puzzle, and a row number into two
 * factors. The stages lie in order of level, each beginning where the one before it ends, and a
 * level's distance from that beginning chooses how much help it gets. The product ranges in the
 * stages are positions in the multiplication table, so inserting or moving a row there changes the
 * content of every stage whose range reaches it.
 */
#include "games/numbers/ArithmeticLevels.h"

#include "games/LevelTable.h"

#include <span>

namespace oskelund::numbers {
namespace {

using enum Task;

// clang-format off
constexpr std::pair<int, int> multiplicationTable[] = {
    /*   0 */ {2, 1},  {2, 2},  {2, 3},  {2, 4},  {2, 5},  {2, 6},  {2, 7},  {2, 8},  {2, 9},  {2, 10},
    /*  10 */ {3, 2},  {3, 3},  {3, 4},  {3, 5},  {3, 6},  {4, 2},  {4, 3},  {4, 4},  {4, 5},  {5, 3},
    /*  20 */ {5, 4},  {9, 2},  {3, 7},  {4, 6},  {5, 5},  {5, 6},  {6, 2},  {6, 3},  {6, 4},  {7, 2},
    /*  30 */ {8, 2},  {9, 2},  {10, 2}, {6, 5},  {7, 3},  {7, 4},  {8, 3},  {3, 8},  {9, 3},  {3, 8},
    /*  40 */ {3, 9},  {3, 10}, {4, 7},  {4, 8},  {4, 9},  {5, 7},  {5, 8},  {5, 9},  {5, 9},  {6, 6},
    /*  50 */ {6, 7},  {6, 8},  {7, 5},  {7, 6},  {7, 7},  {8, 4},  {8, 5},  {8, 6},  {9, 4},  {9, 5},
    /*  60 */ {9, 6},  {6, 9},  {9, 7},  {7, 9},  {10, 6}, {6, 10}, {7, 8},  {8, 7},  {10, 7}, {7, 10},
    /*  70 */ {10, 8}, {8, 10}, {10, 9}, {9, 10}, {9, 8},  {8, 9},  {8, 8},  {9, 9},  {10, 10},{11, 2},
    /*  80 */ {11, 3}, {11, 4}, {11, 5}, {11, 6}, {11, 7}, {11, 8}, {11, 9}, {12, 2}, {12, 3}, {12, 4},
    /*  90 */ {12, 5}, {12, 6}, {12, 7}, {12, 8}, {2, 11}, {3, 11}, {4, 11}, {5, 11}, {6, 11}, {7, 11},
    /* 100 */ {8, 11}, {9, 11}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}, {7, 12}, {8, 12},
};
// clang-format on

// What is shown besides the given numbers, or in their place.
struct Help {
    // Two groups belong to the given numbers, and a third reveals the missing one. Groups occur
    // only in stages with answers up to 9, the most balls that a card holds.
    int ballGroups;
    // Counted from the first given number: 1 hides that one, 2 hides both.
    int covered;
};

// Within a stage the help is withdrawn level by level. The last step holds for any further levels.
constexpr Help ballsThenCovers[] = {{3, 0}, {2, 0}, {0, 0}, {0, 1}, {0, 2}};
// Four steps, so in a stage of five levels such as 229 to 233 the last two both hide both numbers.
constexpr Help lateCovers[] = {{0, 0}, {0, 0}, {0, 1}, {0, 2}};
// With a single open level: 225 shows both numbers, 226 hides one, and 227 and 228 hide both.
constexpr Help earlyCovers[] = {{0, 0}, {0, 1}, {0, 2}};
constexpr Help shown[] = {{0, 0}};
constexpr Help halfCovered[] = {{0, 1}};
constexpr Help covered[] = {{0, 2}};

// A row covers the levels from the one after the previous row's last up to its own, so the rows
// must stay sorted by lastLevel, and changing one lastLevel also moves the start of the next
// stage.
struct Stage {
    int lastLevel;
    Task task;
    // Used for adding and subtracting only, and 0 where the task just multiplies or divides. Tasks
    // that mix both kinds, AnyOfThree and InTurn, need this and the products filled in.
    int maxAnswer;
    // Both ends are included, except that division stops one row before the last. A range for
    // division therefore needs at least two rows.
    Range products;
    // Runs for answers up to 21 begin at 1, so with fewer cards than 21 no answer may exceed this
    // number. The stages with 10 cards that divide or look for a factor keep to this because their
    // second factors reach 10 at most.
    int answerCards;
    // A view of one of the arrays above, which last as long as the program. It must not be empty,
    // since the last step is found at size() - 1.
    std::span<const Help> steps;
};

// clang-format off
constexpr Stage stages[] = {
    // last level, task, max, products, cards, help
    {77,  Add,        3,   {},        9,  ballsThenCovers},
    {82,  Add,        4,   {},        9,  ballsThenCovers},
    {87,  Add,        5,   {},        9,  ballsThenCovers},
    {92,  Add,        6,   {},        9,  ballsThenCovers},
    {97,  Add,        7,   {},        9,  ballsThenCovers},
    {102, Add,        8,   {},        9,  ballsThenCovers},
    {107, Add,        9,   {},        9,  ballsThenCovers},
    {110, FindTerm,   3,   {},        9,  ballsThenCovers},
    {113, FindTerm,   4,   {},        9,  ballsThenCovers},
    {116, FindTerm,   5,   {},        9,  ballsThenCovers},
    {119, FindTerm,   6,   {},        9,  ballsThenCovers},
    {122, FindTerm,   7,   {},        9,  ballsThenCovers},
    {125, FindTerm,   8,   {},        9,  ballsThenCovers},
    {128, FindTerm,   9,   {},        9,  ballsThenCovers},
    {133, Subtract,   4,   {},        9,  ballsThenCovers},
    {138, Subtract,   5,   {},        9,  ballsThenCovers},
    {143, Subtract,   6,   {},        9,  ballsThenCovers},
    {148, Subtract,   7,   {},        9,  ballsThenCovers},
    {153, Subtract,   8,   {},        9,  ballsThenCovers},
    {158, Subtract,   9,   {},        9,  ballsThenCovers},
    {163, AnyOfTwo,   9,   {},        9,  covered},

    {167, Add,        10,  {},        10, lateCovers},
    {168, FindTerm,   10,  {},        10, shown},
    {172, Subtract,   10,  {},        10, lateCovers},
    {173, AnyOfTwo,   10,  {},        10, covered},

    {177, Add,        12,  {},        12, lateCovers},
    {178, FindTerm,   12,  {},        12, shown},
    {182, Subtract,   12,  {},        12, lateCovers},
    {183, AnyOfTwo,   12,  {},        12, covered},

    {187, Add,        15,  {},        21, lateCovers},
    {188, FindTerm,   15,  {},        21, shown},
    {192, Subtract,   15,  {},        21, lateCovers},
    {193, AnyOfTwo,   15,  {},        21, covered},

    {197, Add,        20,  {},        21, lateCovers},
    {198, FindTerm,   20,  {},        21, shown},
    {202, Subtract,   20,  {},        21, lateCovers},
    {203, AnyOfTwo,   20,  {},        21, covered},

    {207, Add,        30,  {},        21, lateCovers},
    {208, FindTerm,   30,  {},        21, shown},
    {212, Subtract,   30,  {},        21, lateCovers},
    {213, AnyOfTwo,   30,  {},        21, covered},

    {217, Add,        50,  {},        21, lateCovers},
    {218, FindTerm,   50,  {},        21, shown},
    {222, Subtract,   50,  {},        21, lateCovers},
    {223, AnyOfTwo,   50,  {},        21, covered},

    {224, Multiply,   0,   {0, 3},    21, shown},
    {228, Multiply,   0,   {1, 5},    21, earlyCovers},
    {233, Multiply,   0,   {1, 10},   21, lateCovers},
    {238, Multiply,   0,   {5, 15},   21, lateCovers},
    {243, Multiply,   0,   {5, 22},   21, lateCovers},
    {248, Multiply,   0,   {10, 39},  21, lateCovers},
    {253, Multiply,   0,   {15, 79},  21, lateCovers},
    {258, AnyOfThree, 50,  {15, 60},  21, covered},
    {259, FindFactor, 0,   {0, 3},    10, shown},
    {261, FindFactor, 0,   {1, 5},    10, shown},
    {263, FindFactor, 0,   {1, 10},   10, shown},
    {264, FindFactor, 0,   {5, 15},   10, shown},
    {265, Divide,     0,   {0, 3},    10, shown},
    {269, Divide,     0,   {1, 5},    10, lateCovers},
    {274, Divide,     0,   {1, 10},   10, lateCovers},
    {279, Divide,     0,   {5, 15},   10, lateCovers},
    {284, Divide,     0,   {5, 22},   10, lateCovers},
    {289, Divide,     0,   {10, 39},  10, lateCovers},
    {294, Divide,     0,   {15, 60},  10, lateCovers},
    {299, Divide,     0,   {15, 79},  10, lateCovers},

    {301, InTurn,     10,  {1, 5},    21, shown},
    {304, InTurn,     20,  {1, 5},    21, shown},
    {305, InTurn,     10,  {1, 10},   21, shown},
    {306, InTurn,     20,  {1, 10},   21, shown},
    {308, InTurn,     30,  {1, 10},   21, shown},
    {313, InTurn,     20,  {5, 15},   21, shown},
    {314, InTurn,     30,  {5, 22},   21, shown},
    {320, InTurn,     50,  {5, 22},   21, shown},
    {322, InTurn,     50,  {10, 39},  21, shown},
    {324, InTurn,     50,  {15, 60},  21, shown},
    {326, InTurn,     100, {15, 79},  21, shown},
    {328, InTurn,     100, {15, 79},  21, halfCovered},
    {330, InTurn,     100, {15, 79},  21, covered},
    {500, InTurn,     100, {22, 108}, 21, covered},
};
// clang-format on

} // namespace

ArithmeticLevel arithmeticLevel(int level)
{
    // The address is compared with the start of the table and stepped back from, so rowFor has to
    // return a reference to the row itself and not to a copy.
    const Stage* stage = &rowFor(stages, level);
    // The first stage has no predecessor to take its start from.
    const int start = stage == stages ? firstArithmeticLevel : std::prev(stage)->lastLevel + 1;
    // Level 81 lies in the stage from 78 to 82, so it takes step 3 and hides one number. The stage
    // from 108 to 110 has only three levels, and so never gets to the covers of its five steps. A
    // level past the steps keeps the last one.
    const Help help = stage->steps[std::clamp(level - start, 0, int(stage->steps.size()) - 1)];
    return {stage->task,        stage->maxAnswer, stage->products,
            stage->answerCards, help.ballGroups,  help.covered};
}

// The row must lie between 0 and 108. The last stage's range {22, 108} ends exactly on the final
// row, so a longer range needs a longer table.
std::pair<int, int> factors(int row)
{
    return multiplicationTable[row];
}

} // namespace oskelund::numbers
