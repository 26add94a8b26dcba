/*
 * Holds the fixed table of games and answers questions about it: the whole table, one game by its
 * bundle or its place in the caregivers' lists, and the icon path and bundle that follow from a
 * row. Both searches run through findGame, which scans the table for a value in a chosen column. A
 * game's index is also its position in the table, and callers such as DailyPath subscript with it
 * and store it in preferences. The table is constant, so there is no set-up call, no order of
 * calls and no state that changes.
 */
#include "progress/Catalogue.h"

#include <algorithm>

namespace oskelund {
namespace {

using enum GameType;
using enum GameCategory;

// clang-format off
constexpr std::array<Game, gameCount> games = {{
    //   name                                           type                   bundle pictures levels top every  category       important display instruction         tour levels
    { 0, "Notice Differences in Shapes",                Stored,                1000, "stat",       29, 10, false, Attention,     false, 56, "MatchTheShapes",            {1, 15, 23, 3, 25}},
    { 1, "Notice Differences in Patterns",              Stored,                1100, "stat",       17, 15, false, Attention,     false, 57, "FindMissingPiece",          {2, 9, 15, 17, 17}},
    { 2, "Improve Attention to Details",                Matching,              3010, "cars",       50, 10, false, Attention,     false,  0, "MatchTheCar",               {3, 4, 11, 14, 49}},
    { 3, "Improve Attention to Large Features",         WoodenToys,            3015, "wood",       50,  5, false, Attention,     false, 68, "MatchTheAnimal",            {11, 12, 14, 49, 49}},
    { 4, "Find the One That is Different",              OddOneOut,             3013, "bugs",       50, 20, false, Attention,     false, 69, "WhichOneDoesNotBelong",     {3, 4, 19, 32, 49}},
    { 5, "Visual Integration with Elephants",           VisualIntegration,     3014, "elph",       50, 10, false, Attention,     false, 55, "FindCorrectElephant",       {5, 12, 14, 20, 49}},
    { 6, "Perspective taking: In front/Inside/Behind",  Combinations,          3012, "toys",       87, 20, true,  Comprehension, false,  1, "CombineTwoShapes",          {10, 20, 30, 40, 50}},
    { 7, "Reasoning with Analogies",                    Analogy,               3011, "hous",       50, 10, false, Cognition,     false, 50, "FindMissingHouse",          {7, 13, 30, 40, 50}},
    { 8, "Language Comprehension Exercises",            LanguageComprehension, 3016, "lang",      260, 20, true,  Comprehension, false, 67, "",                          {2, 45, 156, 242, 260}},
    { 9, "Auditory Memory Exercises",                   LanguageComprehension, 3017, "lang",      260, 20, true,  Comprehension, false, 21, "",                          {103, 130, 156, 242, 260}},
    {10, "Perspective taking: On top/Inside/Under",     Combinations,          3018, "otop",       87, 10, true,  Comprehension, false,  2, "CombineTwoShapes",          {10, 20, 30, 40, 50}},
    {11, "Perspective taking: Left/Right",              Combinations,          3019, "tl_r",       87, 10, true,  Comprehension, false,  6, "CombineTwoShapes",          {10, 20, 30, 40, 50}},
    {12, "Mental Math Exercises",                       MentalMath,            3020, "numb",      500, 20, true,  Cognition,     true,  46, "",                          {73, 74, 75, 76, 77}},
    {13, "Mental Logic Exercises",                      Houses,                3021, "flex",       20, 20, true,  Cognition,     true,  47, "",                          {1, 2, 5, 8, 11}},
    {14, "Mental Logic with Auditory Memory",           Houses,                3022, "flex",       20, 20, true,  Cognition,     true,  49, "",                          {1, 2, 5, 8, 11}},
    {15, "Visual Integration with Butterflies",         VisualIntegration,     3023, "butr",       50, 10, false, Attention,     false, 71, "FindCorrectButterfly",      {5, 12, 14, 20, 49}},
    {16, "Visual Integration with Trains",              VisualIntegration,     3024, "tran",       50, 10, false, Attention,     false, 70, "FindCorrectTrain",          {5, 12, 14, 20, 49}},
    {17, "Time Logic: Before/After",                    TimeOrder,             3025, "flex",       15, 20, true,  Comprehension, false,  3, "",                          {1, 2, 3, 4, 15}},
    {18, "Time Logic: Memory Training",                 TimeOrder,             3026, "flex",       15, 20, true,  Comprehension, false, 42, "",                          {1, 2, 3, 4, 15}},
    {19, "Passive Verb Tense-Catch Up Game",            CatchUp,               3027, "run",        20, 20, true,  Comprehension, false,  4, "",                          {3, 4, 5, 6, 20}},
    {20, "Catch Up Game-Memory Training",               CatchUp,               3028, "run",        20, 20, true,  Comprehension, false, 43, "",                          {3, 4, 5, 6, 20}},
    {21, "Subject/Object — Garden Hose Game",           GardenHose,            3029, "hose",       20, 20, true,  Comprehension, false,  5, "",                          {3, 4, 6, 7, 14}},
    {22, "Garden Hose Game-Memory Training",            GardenHose,            3030, "hose",       20, 20, true,  Comprehension, false, 44, "",                          {3, 4, 6, 7, 14}},
    {23, "Count Everything",                            CountEverything,       3031, "countEvr",   50, 10, true,  Cognition,     false, 48, "",                          {1, 2, 6, 20, 30}},
    {24, "Selective Attention",                         SelectiveAttention,    3032, "Sel",        30, 10, true,  Attention,     false, 66, "",                          {1, 4, 8, 22, 30}},
    {25, "Carries or Rides",                            CarriesOrRides,        3033, "carry",      15, 20, true,  Comprehension, false,  7, "",                          {1, 2, 6, 12, 15}},
    {26, "Carries or Rides-Memory Training",            CarriesOrRides,        3034, "carry",      15, 20, true,  Comprehension, false, 45, "",                          {1, 2, 6, 12, 15}},
    {27, "Opposites: Big/Small Objects",                Opposites,             3035, "oppo",       20,  5, true,  Comprehension, false, 22, "",                          {1, 2, 8, 11, 20}},
    {28, "Opposites: Big/Small Animals",                Opposites,             3036, "oppo",       20,  5, true,  Comprehension, false, 23, "",                          {1, 2, 8, 11, 20}},
    {29, "Opposites: Tall/Short Objects",               Opposites,             3037, "oppo",       20,  5, true,  Comprehension, false, 24, "",                          {1, 2, 8, 11, 20}},
    {30, "Opposites: Tall/Short Animals",               Opposites,             3038, "oppo",       20,  5, true,  Comprehension, false, 25, "",                          {1, 2, 8, 11, 20}},
    {31, "Opposites: Long/Short Objects",               Opposites,             3039, "oppo",       20,  5, true,  Comprehension, false, 26, "",                          {1, 2, 8, 11, 20}},
    {32, "Opposites: Thick/Thin Objects",               Opposites,             3040, "oppo",       20,  5, true,  Comprehension, false, 27, "",                          {1, 2, 8, 11, 20}},
    {33, "Opposites: Wide/Narrow Objects",              Opposites,             3041, "oppo",       20,  5, true,  Comprehension, false, 28, "",                          {1, 2, 8, 11, 20}},
    {34, "Opposites: Happy/Sad",                        Opposites,             3042, "oppo",       20,  5, true,  Comprehension, false, 29, "",                          {1, 2, 8, 11, 20}},
    {35, "Opposites: Young/Old",                        Opposites,             3043, "oppo",       20,  5, true,  Comprehension, false, 30, "",                          {1, 2, 8, 11, 20}},
    {36, "Opposites: Empty/Full",                       Opposites,             3044, "oppo",       20,  5, true,  Comprehension, false, 31, "",                          {1, 2, 8, 11, 20}},
    {37, "Opposites: Fast/Slow Animals",                Opposites,             3045, "oppo",       20,  5, true,  Comprehension, false, 32, "",                          {1, 2, 8, 11, 20}},
    {38, "Opposites: Fast/Slow Vehicles",               Opposites,             3046, "oppo",       20,  5, true,  Comprehension, false, 33, "",                          {1, 2, 8, 11, 20}},
    {39, "Three-Number Mental Math Exercises",          ThreeNumberMath,       3050, "3numb",      50, 10, false, Cognition,     false, 51, "_countAndGiveMeThisNumber", {1, 4, 10, 24, 50}},
    {40, "Mathematical Order of Operations",            OrderOfOperations,     3051, "brackets",   25, 10, false, Cognition,     false, 52, "_countAndGiveMeThisNumber", {1, 5, 7, 10, 25}},
    {41, "Math Comparison: More, Less, & Equal",        MathComparison,        3052, "more_less",  50, 10, false, Cognition,     false, 53, "",                          {1, 4, 10, 14, 27}},
    {42, "Reading Game",                                Reading,               3053, "read",      100, 20, false, Comprehension, false,  8, "",                          {27, 58, 73, 92, 95}},
    {43, "Writing Game",                                Writing,               3054, "write",      80, 20, false, Comprehension, false,  9, "describeThePicture",        {24, 39, 58, 68, 74}},
    {44, "Read and Compare Animals: Big/Small",         ReadAndCompare,        3055, "compare",    50, 10, true,  Comprehension, false, 38, "",                          {1, 21, 26, 38, 50}},
    {45, "Read and Compare Animals: Tall/Short",        ReadAndCompare,        3056, "",           50, 10, true,  Comprehension, false, 39, "",                          {1, 21, 26, 38, 50}},
    {46, "Read and Compare Animals: Fast/Slow",         ReadAndCompare,        3057, "",           50, 10, true,  Comprehension, false, 40, "",                          {1, 21, 26, 38, 50}},
    {47, "Read and Compare Vehicles: Fast/Slow",        ReadAndCompare,        3058, "compare",    50, 10, true,  Comprehension, false, 41, "",                          {1, 21, 26, 38, 50}},
    {48, "Vocabulary builder: Animals",                 VocabularyAnimals,     3059, "anim",      140,  5, true,  Comprehension, false, 10, "",                          {1, 72, 80, 128, 136}},
    {49, "Vocabulary builder: Colors",                  VocabularyColors,      3060, "colr",       60,  5, true,  Comprehension, false, 11, "",                          {1, 40, 44, 52, 60}},
    {50, "Vocabulary builder: Family",                  VocabularyFamily,      3061, "family",    150,  5, true,  Comprehension, false, 12, "",                          {1, 32, 40, 88, 100}},
    {51, "Vocabulary builder: Home and Playground",     VocabularyHome,        3062, "home",       52,  5, true,  Comprehension, false, 13, "",                          {1, 8, 16, 40, 52}},
    {52, "Sort Everyday Objects",                       SortObjects,           3063, "lang",       40,  5, true,  Attention,     false, 59, "",                          {1, 7, 18, 32, 33}},
    {53, "Sort Animals",                                SortAnimals,           3064, "wood",       40,  5, true,  Attention,     false, 60, "",                          {1, 8, 23, 36, 37}},
    {54, "Sort Insects",                                SortInsects,           3065, "bugs",       40,  5, true,  Attention,     false, 54, "",                          {1, 7, 16, 30, 32}},
    {55, "Sort Elephants",                              SortElephants,         3066, "elph",       40,  5, true,  Attention,     false, 61, "",                          {1, 9, 19, 30, 31}},
    {56, "Sort Trains",                                 SortTrains,            3067, "train",      40,  5, true,  Attention,     false, 62, "",                          {1, 9, 19, 30, 31}},
    {57, "Sort Butterflies",                            SortButterflies,       3068, "butte",      40,  5, true,  Attention,     false, 63, "",                          {1, 9, 19, 30, 31}},
    {58, "Sort Prepositions: On top of/Under",          SortOnUnder,           3069, "on",         40,  5, true,  Attention,     false, 64, "",                          {1, 6, 15, 26, 27}},
    {59, "Sort Prepositions: In front of/Behind",       SortFrontBehind,       3070, "front",      40,  5, true,  Attention,     false, 65, "",                          {1, 6, 15, 26, 27}},
    {60, "Continue the Pattern of Colors",              PatternColors,         3071, "colr",       50,  5, false, Attention,     false, 58, "Pattern",                   {4, 10, 30, 40, 50}},
    {61, "Continue the Pattern of Animals",             PatternAnimals,        3072, "wood",       50,  5, false, Attention,     false, 72, "Pattern",                   {2, 10, 30, 40, 50}},
    {62, "Continue the Pattern of Insects",             PatternInsects,        3073, "bugs",       50,  5, false, Attention,     false, 73, "Pattern",                   {2, 10, 30, 40, 50}},
    {63, "Continue the Pattern of Objects",             PatternObjects,        3074, "lang",       50,  5, false, Attention,     false, 74, "Pattern",                   {2, 10, 30, 40, 50}},
    {64, "Continue the Pattern of Cars",                PatternCars,           3075, "cars",       50,  5, false, Attention,     false, 75, "Pattern",                   {2, 10, 30, 40, 50}},
    {65, "Continue the Pattern of Elephants",           PatternElephants,      3076, "elph",       50,  5, false, Attention,     false, 76, "Pattern",                   {2, 10, 30, 40, 50}},
    {66, "Continue the Pattern of Trains",              PatternTrains,         3077, "tran",       50,  5, false, Attention,     false, 77, "Pattern",                   {2, 10, 30, 40, 50}},
    {67, "Continue the Pattern of Butterflies",         PatternButterflies,    3078, "butr",       50,  5, false, Attention,     false, 78, "Pattern",                   {2, 10, 30, 40, 50}},
    {68, "Fairytale: Giant Carrot",                     Carrot,                3079, "carrot",     30,  5, true,  Comprehension, false, 17, "",                          {1, 3, 5, 7, 9}},
    {69, "Fairytale: Animals are pulling the cart",     Cart,                  3080, "cart",       30,  5, true,  Comprehension, false, 18, "",                          {1, 3, 5, 7, 9}},
    {70, "Push/Pull: Family",                           PushPullFamily,        3081, "push_fam",   30,  5, true,  Comprehension, false, 19, "",                          {1, 3, 5, 7, 9}},
    {71, "Push/Pull: Animals",                          PushPullAnimals,       3082, "push_ani",   30,  5, true,  Comprehension, false, 20, "",                          {1, 3, 5, 7, 9}},
    {72, "Logic with negation: Colors",                 NegationColors,        3083, "not_c",      50,  5, true,  Comprehension, false, 34, "",                          {1, 9, 17, 25, 50}},
    {73, "Logic with negation: Animals",                NegationAnimals,       3084, "not_a",      50,  5, true,  Comprehension, false, 35, "",                          {1, 9, 17, 25, 50}},
    {74, "Logic with negation: Family",                 NegationFamily,        3085, "not_f",      50,  5, true,  Comprehension, false, 36, "",                          {1, 9, 17, 25, 50}},
    {75, "Logic with negation: Home and Playground",    NegationHome,          3086, "not_h",      50,  5, true,  Comprehension, false, 37, "",                          {1, 9, 17, 25, 50}},
    {76, "Vocabulary builder: Animals2",                VocabularyAnimals2,    3087, "anim2",     260,  5, true,  Comprehension, false, 14, "",                          {161, 164, 168, 176, 260}},
    {77, "Vocabulary builder: Vehicles and Office",     VocabularyVehicles,    3088, "vehi",      268,  5, true,  Comprehension, false, 15, "",                          {1, 20, 40, 48, 268}},
    {78, "Vocabulary builder: Food and Kitchen",        VocabularyFood,        3089, "food",      316,  5, true,  Comprehension, false, 16, "",                          {1, 20, 88, 96, 316}},
}};
// clang-format on

const Game* findGame(int Game::*column, int value)
{
    // The member pointer serves as the projection, so each row is compared by that one column, and
    // a single search does for bundles and display places alike. The scan is linear, at most 79
    // comparisons, and needs no sorted column; neither bundle nor displayIndex rises steadily down
    // the table. The first match wins, so a column gives a definite answer only while its values
    // are unique. Bundles and display places are; maxLevel, for one, is not, as many rows share
    // 50.
    const auto game = std::ranges::find(games, value, column);
    // An unmatched search yields the end iterator, which must not be dereferenced, so it is turned
    // into null first. Otherwise &* makes a plain pointer from the iterator, whose type the
    // standard library is free to choose. The pointer leads into the table itself, not to a copy,
    // so it stays valid while the program runs and nobody may delete it.
    return game == games.end() ? nullptr : &*game;
}

} // namespace

// Position and index must stay equal: row 8 has index 8, and DailyPath reads catalogue()[game]
// with numbers it has kept in preferences. Moving or removing a row would make paths already
// stored mean other games, so a new game belongs at the end, together with a higher gameCount. If
// gameCount alone grew, the extra rows would be filled with zeros and null names without a compile
// error; too many rows for gameCount do not compile. The subscript itself checks no range, so a
// stored number must be tested against 0 and gameCount first, as DailyPath::loadGames does.
const std::array<Game, gameCount>& catalogue()
{
    // A reference is enough because the array has static storage and outlives every caller. It is
    // also a compile-time constant, so it is ready even for code that runs while other globals are
    // being initialized, and several threads may read it at once without a lock.
    return games;
}

// The bundle must be the one in the game's own row. For a game of type Stored that is the base
// number, not the number of one of its levels: 1000 finds game 0, while 1015, which bundleOf gives
// for level 15 of that game, is in no row and yields null. A caller that holds a level's bundle
// therefore can't get back to its game this way.
const Game* gameWithBundle(int bundle)
{
    // Searching is necessary because a bundle can't be turned into an index by subtraction. Game 2
    // has 3010, but game 3 has 3015 and game 4 has 3013, and the numbers also jump from 3046 at
    // game 38 to 3050 at game 39. A new row needs a bundle that no other row has, or the later of
    // the two would never be found here.
    return findGame(&Game::bundle, bundle);
}

// Display places run from 0 to 78 with no gap and no duplicate, so a loop from 0 up to gameCount
// meets each game once and never gets null. Any other number, negative ones included, does yield
// null. To keep this so, a game put in the middle of the list must push up the places of those
// after it, while their indices stay as they are.
const Game* gameAtDisplayIndex(int displayIndex)
{
    // Place and index are different numbers, and mixing them up would pick another valid game
    // instead of failing. Place 0 finds game 2, for example, whereas game 0 stands at place 56.
    return findGame(&Game::displayIndex, displayIndex);
}

// The path is built from the index and not from the display place, so the caregivers' lists can be
// reordered without renaming a picture. Nothing here checks that the picture exists; a game added
// to the table needs a file under the matching name.
QString gameIcon(const Game& game)
{
    // The number goes in without leading zeros: game 8 gives images/gameIcons/icon_gm8.png and
    // game 78 gives icon_gm78.png. A plain %1 ignores the locale, so the file name comes out the
    // same in every language.
    return QStringLiteral("images/gameIcons/icon_gm%1.png").arg(game.index);
}

// The level is not checked against maxLevel, so the caller must keep it in range. It matters for
// games of type Stored alone; for the others the argument has no effect.
int bundleOf(const Game& game, int level)
{
    // The level is added to the base as it is, with no shift by one: level 15 of game 0 gives 1000
    // + 15 = 1015, while level 15 of game 2 still gives 3010. The bases must lie far enough apart
    // for the levels between them. Game 0 ends at 1029 with its 29 levels, below the 1100 of game
    // 1, which ends at 1117, below 3010. Game 0 could grow to 99 levels before its bundles ran
    // into those of game 1.
    return game.type == Stored ? game.bundle + level : game.bundle;
}

} // namespace oskelund
