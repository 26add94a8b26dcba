/*
 * Decides what one opposites puzzle asks, without placing anything. The level picks a row of the
 * levels table, the row and possibly a coin toss fix the task and the extreme that is asked for,
 * and the objects are then listed with the wanted ones first. The direction is kept in the
 * reversed flag, which governs both the grades and the question clip, so changing it after the
 * objects are listed would make voice and pictures disagree. Sets differ in their wording and in
 * how many grades a quality covers, not in their levels.
 */
#include "games/opposites/Comparison.h"

#include "games/Puzzle.h"

#include <algorithm>
#include <array>
#include <span>

namespace oskelund::opposites {
namespace {

using enum Task;

enum Asked { First, Second, Either };

struct Level {
    Task task;
    Asked quality;
    int numCorrect; // where all of a kind are wanted, the number of types of object
    // The total, wanted objects included. For GiveMeAll it must be a multiple of numCorrect and at
    // most four times as large, because objects are dealt out in whole grades: 9 objects of 3
    // types make 3 grades of each.
    int numDynamic;
};

// clang-format off
constexpr std::array<Level, 20> levels = {{
    // task     quality correct shown
    {WhichIs,   First,  1,  2}, //  1
    {WhichIs,   Second, 1,  2},
    {WhichIs,   Either, 1,  2},
    {WhichIs,   Either, 1,  2},
    {WhichIs,   Either, 1,  2},
    {Arrange,   First,  2,  2}, //  6
    {Arrange,   First,  3,  3},
    {Arrange,   First,  4,  4},
    {Arrange,   Second, 2,  2},
    {Arrange,   Second, 3,  3},
    {Arrange,   Second, 4,  4},
    {Arrange,   Either, 4,  4},
    {GiveMeAll, Either, 1,  2}, // 13
    {GiveMeAll, Either, 2,  4},
    {GiveMeAll, Either, 3,  6},
    {GiveMeAll, Either, 4,  8},
    {GiveMeAll, Either, 2,  6},
    {GiveMeAll, Either, 3,  9},
    {GiveMeAll, Either, 4, 12},
    {GiveMeAll, Either, 4, 16}, // 20
}};

// For each set, a line for each task: the clip that asks for the first quality, and for the second.
constexpr std::array<std::array<const char*, 6>, 12> questions = {{
    {"_which_is_big",                "_which_is_small",
     "_arrange_big_to_small",        "_arrange_small_to_big",
     "_give_me_all_big_objects",     "_give_me_all_small_objects"},
    {"_which_is_big",                "_which_is_small",
     "_arrange_big_to_small",        "_arrange_small_to_big",
     "_give_me_all_big_animals",     "_give_me_all_small_animals"},
    {"_which_is_tall_object",           "_which_is_short_object",
     "_arrange_tall_to_short_objects", "_arrange_short_to_tall_objects",
     "_give_me_all_tall_objects",      "_give_me_all_short_height_objects"},
    {"_which_is_tall",               "_which_is_short_height",
     "_arrange_tall_to_short",       "_arrange_short_to_tall",
     "_give_me_all_tall_animals",    "_give_me_all_short_animals"},
    {"_which_is_long",               "_which_is_short_length",
     "_arrange_long_to_short",       "_arrange_short_to_long",
     "_give_me_all_long_objects",    "_give_me_all_short_length_objects"},
    {"_which_is_thick",              "_which_is_thin",
     "_arrange_thick_to_thin",       "_arrange_thin_to_thick",
     "_give_me_all_thick_objects",   "_give_me_all_thin_objects"},
    {"_which_is_wide",               "_which_is_narrow",
     "_arrange_wide_to_narrow",      "_arrange_narrow_to_wide",
     "_give_me_all_wide_objects",    "_give_me_all_narrow_objects"},
    {"_which_is_happy",              "_which_is_sad",
     "_arrange_happy_to_sad",        "_arrange_sad_to_happy",
     "_give_me_all_happy_people",    "_give_me_all_sad_people"},
    {"_which_is_young",              "_which_is_old",
     "_arrange_young_to_old",        "_arrange_old_to_young",
     "_give_me_all_young_people",    "_give_me_all_old_people"},
    {"_which_is_full",               "_which_is_empty",
     "_arrange_full_to_empty",       "_arrange_empty_to_full",
     "_give_me_all_full_objects",    "_give_me_all_empty_objects"},
    {"_which_is_fast",               "_which_is_slow",
     "_arrange_fast_to_slow",        "_arrange_slow_to_fast",
     "_give_me_all_fast_animals",    "_give_me_all_slow_animals"},
    {"_which_is_fast",               "_which_is_slow",
     "_arrange_fast_to_slow",        "_arrange_slow_to_fast",
     "_give_me_all_fast_objects",    "_give_me_all_slow_objects"},
}};
// clang-format on

std::vector<Graded> oneTypeInOrder(const Comparison& comparison, int count, int type)
{
    // Grades are listed upwards before any reversal: 2 objects get grades 0 and 3, 3 objects get
    // 0, 2 and 3, and 4 objects get 0 to 3. Both extremes are present in each case, so the first
    // object is the right answer when one is asked for.
    std::vector<Graded> objects{{type, 0}};
    if (count == 4)
        objects.push_back({type, 1});
    if (count >= 3)
        objects.push_back({type, 2});
    objects.push_back({type, lastGrade});
    if (comparison.reversed)
        std::ranges::reverse(objects);
    return objects;
}

// Every chosen type at as many grades as fit, the farthest from the asked extreme after the extreme itself.
// Where the quality reaches that far, whatever lies nearer the asked extreme than the other is wanted, so on
// the last level the grade next to each extreme is wanted too, and no picture is judged by a line that the
// person cannot see.
void extremesAmongOthers(Comparison& comparison, int typeCount, int count, Reach reach, Random& random)
{
    // Distances from the asked extreme, in the order in which larger levels add them. With 9
    // objects of 3 types, steps 0, 3 and 2 are used; when the small ones are asked for, these
    // become grades 3, 0 and 1.
    constexpr std::array stepsInTurn = {0, lastGrade, lastGrade - 1, 1};
    const std::vector<int> types = random.indexes(objectTypeCount, typeCount);
    const auto steps = std::span(stepsInTurn).first(count / typeCount);
    // Doubling the step avoids a fractional midpoint: with lastGrade 3, steps 0 and 1 pass as 0
    // and 2, while step 2 gives 4 and fails.
    const auto has = [reach](int step) { return reach == Reach::Nearer ? 2 * step < lastGrade : step == 0; };
    // Two passes put the wanted objects ahead of the rest, the order that the slots follow. As
    // steps run outside types, 16 objects with Reach::Nearer begin with the four extremes and go
    // on with their four neighbours.
    for (const bool wanted : {true, false}) {
        for (const int step : steps) {
            if (has(step) != wanted)
                continue;
            for (const int type : types)
                comparison.objects.push_back({type, comparison.grade(step)});
        }
    }
    // Replaces the number from the level's row, which counted types. Four types at four steps give
    // 4 * 2 = 8 wanted objects with Nearer, but 4 with ExtremeOnly.
    comparison.numCorrect = typeCount * int(std::ranges::count_if(steps, has));
}

// The index of the set, the same as that of its row in questions.
constexpr int fullToEmpty = 9;

} // namespace

QString gradedPictureFile(int set, Graded object)
{
    // The set is padded to two digits, so set 3, type 1, grade 2 gives op03_12.
    return imageFile(
        QStringLiteral("op%1_%2%3").arg(set, 2, 10, QChar('0')).arg(object.type).arg(object.grade));
}

Reach reachOf(int set)
{
    return set == fullToEmpty ? Reach::ExtremeOnly : Reach::Nearer;
}

Comparison drawComparison(int level, int type, Random& random, Reach reach)
{
    // Levels count from 1. For level 0 the index -1 converts to a huge unsigned number, so at()
    // throws, as it does past the last row.
    const Level& row = levels.at(level - 1);
    Comparison comparison{.task = row.task,
                          .reversed = row.quality == Either ? random.coin() : row.quality == Second,
                          .numCorrect = row.numCorrect};
    if (row.task == GiveMeAll)
        extremesAmongOthers(comparison, row.numCorrect, row.numDynamic, reach, random);
    else
        comparison.objects = oneTypeInOrder(comparison, row.numDynamic, type);
    return comparison;
}

QString questionClip(int set, const Comparison& comparison)
{
    // The clips lie in pairs by task, so the index depends on the order of Task's enumerators:
    // GiveMeAll reversed gives 2 * 2 + 1 = 5, the last clip of the row.
    return questions.at(set)[2 * int(comparison.task) + comparison.reversed];
}

} // namespace oskelund::opposites
