/*
 * Turns a game's type and level into the way its puzzles are presented, and its type into the
 * object that makes them. Both answers come from one constant table keyed by type. playRules reads
 * the row, settles its level thresholds for the level in play and adds the few rules that hang on
 * a single type or bundle, while makeGenerator calls the row's factory function. Nothing is stored
 * between calls, so the rules can be asked for afresh whenever the level changes.
 */
#include "games/GameTypes.h"

#include "games/categories/Categories.h"
#include "games/chains/Chains.h"
#include "games/houses/Houses.h"
#include "games/literacy/Literacy.h"
#include "games/negation/Negation.h"
#include "games/numbers/ArithmeticLevels.h"
#include "games/numbers/Numbers.h"
#include "games/opposites/Opposites.h"
#include "games/patterns/Patterns.h"
#include "games/phrases/Phrases.h"
#include "games/sentences/Sentences.h"
#include "games/sorting/Sorting.h"
#include "games/vocabulary/Vocabulary.h"

#include <algorithm>
#include <limits>

namespace oskelund {
namespace {

using enum GameType;
using enum Entry;
using enum SpeechWait;

// A threshold that no real level reaches: level >= never is false for every int but the largest,
// so playRules needs no special case for a feature that a type lacks.
constexpr int never = std::numeric_limits<int>::max();

// One type's fixed settings. Rows are found by type and not by position, so their order is free,
// but the columns must follow the order of these fields. Wherever a row hides pieces from some
// level on, its repeat button comes at an earlier level and its wait is Whole.
struct TypeRow {
    GameType type;
    // Null for a type without a generator. The type is an argument because one function serves
    // several rows, as numbers::makeGenerator does for MentalMath and CountEverything.
    std::unique_ptr<Generator> (*makeGenerator)(GameType);
    Entry entry;
    // Takes effect only from repeatButtonFromLevel on.
    SpeechWait wait;
    // Holds at every level. The rows that set it have their repeat button from level 1, so their
    // longer wait applies from the start too.
    bool locksPieces;
    // The first level with the button, itself included: 1 means from the start, never means not at
    // all.
    int repeatButtonFromLevel;
    // Also inclusive: with 20, as for Carrot, level 19 still shows the pieces and level 20 hides
    // them. A bundle in memoryTrainingBundles hides them whatever stands here.
    int hidesPiecesFromLevel;
};

// clang-format off
constexpr std::array<TypeRow, gameTypeCount> typeRows = {{
    // type                 generator                  entry   wait        locks  repeat hides
    {Stored,                nullptr,                   Appear, Brief,      false, never, never},
    {Matching,              categories::makeGenerator, Drive,  Brief,      false, never, never},
    {Analogy,               categories::makeGenerator, Appear, Brief,      false, never, never},
    {Combinations,          categories::makeGenerator, Drive,  Whole,      false, 25,    77},
    {OddOneOut,             categories::makeGenerator, Fly,    Brief,      false, never, never},
    {VisualIntegration,     categories::makeGenerator, Walk,   Brief,      false, never, never},
    {WoodenToys,            categories::makeGenerator, Bounce, Whole,      false, 1,     never},
    {LanguageComprehension, phrases::makeGenerator,    Appear, Whole,      true,  1,     never},
    {MentalMath,            numbers::makeGenerator,    Grow,   Whole,      false, 1,     never},
    {Houses,                houses::makeGenerator,     Walk,   ToLastClip, true,  1,     never},
    {TimeOrder,             sentences::makeGenerator,  Walk,   ToLastClip, true,  1,     never},
    {CatchUp,               sentences::makeGenerator,  Drive,  ToLastClip, true,  1,     never},
    {GardenHose,            sentences::makeGenerator,  Walk,   ToLastClip, true,  1,     never},
    {CountEverything,       numbers::makeGenerator,    Appear, Brief,      false, never, never},
    {SelectiveAttention,    numbers::makeGenerator,    Appear, Whole,      true,  1,     never},
    {CarriesOrRides,        sentences::makeGenerator,  Walk,   ToLastClip, true,  1,     never},
    {Opposites,             opposites::makeGenerator,  Appear, Brief,      false, 1,     never},
    {ThreeNumberMath,       numbers::makeGenerator,    Appear, Brief,      false, never, never},
    {OrderOfOperations,     numbers::makeGenerator,    Appear, Brief,      false, never, never},
    {MathComparison,        numbers::makeGenerator,    Appear, Brief,      false, never, never},
    {Reading,               literacy::makeGenerator,   Appear, Whole,      false, 1,     never},
    {Writing,               literacy::makeGenerator,   Appear, Brief,      false, never, never},
    {ReadAndCompare,        opposites::makeGenerator,  Appear, Whole,      false, 1,     never},
    {VocabularyAnimals,     vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
    {VocabularyColors,      vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
    {VocabularyFamily,      vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
    {VocabularyHome,        vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
    {SortObjects,           sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortAnimals,           sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortInsects,           sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortElephants,         sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortTrains,            sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortButterflies,       sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortOnUnder,           sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {SortFrontBehind,       sorting::makeGenerator,    Bounce, Brief,      false, never, never},
    {PatternColors,         patterns::makeGenerator,   Bounce, Brief,      false, never, never},
    {PatternAnimals,        patterns::makeGenerator,   Walk,   Brief,      false, never, never},
    {PatternInsects,        patterns::makeGenerator,   Fly,    Brief,      false, never, never},
    {PatternObjects,        patterns::makeGenerator,   Bounce, Brief,      false, never, never},
    {PatternCars,           patterns::makeGenerator,   Drive,  Brief,      false, never, never},
    {PatternElephants,      patterns::makeGenerator,   Walk,   Brief,      false, never, never},
    {PatternTrains,         patterns::makeGenerator,   Walk,   Brief,      false, never, never},
    {PatternButterflies,    patterns::makeGenerator,   Fly,    Brief,      false, never, never},
    {Carrot,                chains::makeGenerator,     Walk,   Whole,      false, 1,     20},
    {Cart,                  chains::makeGenerator,     Walk,   Whole,      false, 1,     20},
    {PushPullFamily,        chains::makeGenerator,     Walk,   Whole,      false, 1,     20},
    {PushPullAnimals,       chains::makeGenerator,     Walk,   Whole,      false, 1,     20},
    {NegationColors,        negation::makeGenerator,   Appear, Whole,      false, 1,     33},
    {NegationAnimals,       negation::makeGenerator,   Appear, Whole,      false, 1,     33},
    {NegationFamily,        negation::makeGenerator,   Appear, Whole,      false, 1,     33},
    {NegationHome,          negation::makeGenerator,   Appear, Whole,      false, 1,     33},
    {VocabularyAnimals2,    vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
    {VocabularyVehicles,    vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
    {VocabularyFood,        vocabulary::makeGenerator, Appear, Whole,      false, 1,     never},
}};
// clang-format on

// The twins of other games that hide their pieces at every level.
constexpr std::array memoryTrainingBundles = {3017, 3022, 3026, 3028, 3030, 3034};

// Hands out a reference into the constant table, so it stays valid while the program runs.
const TypeRow& rowOf(GameType type)
{
    // The result of the search is dereferenced without a test for the end, so each type passed in
    // must have a row.
    return *std::ranges::find(typeRows, type, &TypeRow::type);
}

} // namespace

// Combinations shows how the thresholds work together, in a bundle outside memoryTrainingBundles:
// up to level 24 it has no repeat button and a Brief wait, from 25 the button and a Whole wait,
// and from 77 its pieces hide as well.
PlayRules playRules(const Game& game, int level)
{
    const TypeRow& row = rowOf(game.type);
    // Decides two of the rules below: without the button the wait is cut to Brief, whatever the
    // row says.
    const bool repeatButton = level >= row.repeatButtonFromLevel;
    return {
        // Mental math shows a growing hint while it teaches numbers, and none once it turns to arithmetic.
        .entry = row.entry == Grow && level >= numbers::firstArithmeticLevel ? Appear : row.entry,
        .wait = repeatButton ? row.wait : Brief,
        .repeatButton = repeatButton,
        .locksPieces = row.locksPieces,
        .hidesPieces =
            level >= row.hidesPiecesFromLevel || std::ranges::count(memoryTrainingBundles, game.bundle) > 0,
        .orderMatters = game.type == TimeOrder,
        .distractorsStay = game.type == OddOneOut,
        .hidesMascot = game.type == CountEverything || game.type == CarriesOrRides,
    };
}

// The caller owns the generator. Its memory of earlier puzzles goes with it, so a caller that
// wants repeats avoided has to keep it, as PuzzleSource does.
std::unique_ptr<Generator> makeGenerator(GameType type)
{
    const auto make = rowOf(type).makeGenerator;
    // The function pointer may be null and must not be called then. The null result tells
    // PuzzleSource to use the stored scenes.
    return make ? make(type) : nullptr;
}

} // namespace oskelund
