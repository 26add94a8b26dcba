/*
 * Assembles, for one game type, the course to be played: topic, levels, layout and a table of
 * exercises. courseOf picks the builder, which makes its levels anew and returns everything by
 * value, so calls share no state. A level's exerciseType counts from 1 into that table, with 0
 * kept for the word spoken alone, so the rows here and the numbers in the level builders must
 * change together. The pools in a row only describe a choice; candidates turns them into words
 * once the learned count is known.
 */
#include "games/vocabulary/Courses.h"

#include "support/Error.h"

namespace oskelund::vocabulary {
namespace {

using enum Draw;
using enum Range;
using enum Topic;

constexpr Pool knownAnimals{Animals, KnownElsewhere};
// Ten entries are enough when pieces and places share this pool: with four pieces taken,
// othersThan still has six left for at most five places.
constexpr Pool newestAnimals{Animals, Newest, 10};

// The columns of an exercise: pieces, how they are drawn, their scale; places, their scale.
// clang-format off
Course animals()
{
    return {Animals, animalLevels(), closeStar, {
        /* 1 */ {{Animals, Learned}, Fresh, 1,   {Animals, Learned},         1},
        /* 2 */ {allBalls,           Fresh, 1,   {Animals, BeforeNewest, 6}, 1},
        /* 3 */ {newestAnimals,      Any,   0.9, newestAnimals,              0.9},
        /* 4 */ {allBalls,           Any,   0.9, {Animals, BeforeNewest, 6}, 0.9},
        /* 5 */ {{Animals, Learned}, Any,   0.9, {Animals, Learned},         0.9},
    }};
}

Course moreAnimals()
{
    // moreAnimalLevels asks only for types 3 to 5; the empty rows keep those three at their
    // positions.
    return {Animals, moreAnimalLevels(), wideStar, {
        /* 1 */ {}, // no level has these two
        /* 2 */ {},
        /* 3 */ {newestAnimals,      Any, 0.7, newestAnimals,      0.7},
        /* 4 */ {allBalls,           Any, 0.9, newestAnimals,      0.7},
        /* 5 */ {{Animals, Learned}, Any, 0.7, {Animals, Learned}, 0.7},
    }};
}

// Sentences start at six learned colours, where LearnedButFirst leaves entries 1 to 5, just enough
// for the five places of a level.
Course colours()
{
    return {Colours, colourLevels(), closeStar, {
        /* 1 */ {{Animals, First, 5}, Fresh, 1,   {Colours, LearnedButFirst}, 1},
        /* 2 */ {allBalls,            Fresh, 1,   {Colours, LearnedButFirst}, 1},
        /* 3 */ {knownAnimals,        Any,   0.9, {Colours, LearnedButFirst}, 1},
        /* 4 */ {allBalls,            Any,   0.9, {Colours, LearnedButFirst}, 1},
    }};
}

Course family()
{
    return {Family, familyLevels(), peopleStar, {
        /* 1 */ {{Family, Learned},   Fresh, 1,   {Colours, First, 8}, 1},
        /* 2 */ {allBalls,            Fresh, 0.9, {Family, Relatives}, 0.75},
        /* 3 */ {{Family, Relatives}, Any,   0.7, {Colours, First, 8}, 1},
        /* 4 */ {allBalls,            Any,   0.9, {Family, Relatives}, 0.75},
    }};
}

Course home()
{
    // Type 4 applies this game's own learned count to the family list: at nine words learned it
    // draws from family entries 0 to 8. Type 2 goes by context.learnedFamily instead.
    return {Home, homeLevels(), peopleStar, {
        /* 1 */ {knownAnimals,             Fresh, 1,   {Home, Places}, 1},
        /* 2 */ {{Family, KnownElsewhere}, Fresh, 0.9, {Home, Places}, 1},
        /* 3 */ {knownAnimals,             Any,   0.9, {Home, Places}, 1},
        /* 4 */ {{Family, Relatives},      Any,   0.7, {Home, Places}, 1},
    }};
}

// `single` is the draw for types 1 and 2, whose levels have one piece each. Type 3 first comes at
// eight learned words, the least that Newest with a count of 8 can take.
std::vector<Exercise> thingExercises(Topic things, Draw single)
{
    return {
        /* 1 */ {{things, Learned},   single, 0.7, closeFamily,   0.9},
        /* 2 */ {{things, Learned},   single, 0.7, commonAnimals, 0.9},
        /* 3 */ {{things, Newest, 8}, Any,    0.7, closeFamily,   0.9},
        /* 4 */ {{things, Newest, 8}, Any,    0.7, commonAnimals, 0.9},
        /* 5 */ {{things, Learned},   Any,    0.7, closeFamily,   0.9},
    };
}
// clang-format on

Course vehicles()
{
    return {.topic = Vehicles,
            .levels = vehicleLevels(),
            .layout = wideStar,
            .exercises = thingExercises(Vehicles, Fresh),
            .growsAfterWordAlone = true};
}

Course food()
{
    // The word alone gets 0.7, the same scale as the pieces in all five exercises.
    return {.topic = Food,
            .levels = foodLevels(),
            .layout = wideStar,
            .exercises = thingExercises(Food, Review),
            .wordAloneScale = 0.7};
}

} // namespace

// Throws for a type without a vocabulary course, so a caller never receives an empty one.
Course courseOf(GameType type)
{
    switch (type) {
    case GameType::VocabularyAnimals: return animals();
    case GameType::VocabularyAnimals2: return moreAnimals();
    case GameType::VocabularyColors: return colours();
    case GameType::VocabularyFamily: return family();
    case GameType::VocabularyHome: return home();
    case GameType::VocabularyVehicles: return vehicles();
    case GameType::VocabularyFood: return food();
    default: throw Error(QString("Game type %1 teaches no vocabulary").arg(int(type)));
    }
}

} // namespace oskelund::vocabulary
