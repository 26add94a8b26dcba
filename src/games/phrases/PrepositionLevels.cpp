/*
 * Tells the preposition puzzles what to show at each level: the furniture, the preposition asked
 * for, the baskets around each piece, the sentence and the decoys. The helpers above the table are
 * shorthand for rules that Prepositions.cpp carries out. The columns depend on each other: a decoy
 * differs in something that the row's structure speaks, and rows with two colours of furniture use
 * a structure that names the colour of the place. Otherwise the player could not tell the answer
 * from the rest. No row has more than three decoys, since the layouts have places for four
 * pictures.
 */
#include "games/phrases/PrepositionLevels.h"

#include "games/LevelTable.h"

namespace oskelund::phrases {
namespace {

using enum Structure;

// A decoy of another noun, size or colour.
enum : Differences { N = OtherNoun, S = OtherSize, C = OtherColour };

// With anyValue, pickFurniture accepts kinds from Table upwards instead of one noun. `second`
// stays None, so one grey piece stands alone and the sentence needs no colour for it.
constexpr FurnitureRule anyPiece{anyValue};
// Both pieces are grey and differ in kind, so the noun alone names the place. This needs anyValue:
// with a fixed noun, the second piece would have to be that noun and yet differ from it, and
// pickRow would throw.
constexpr FurnitureRule twoKinds{anyValue, FurnitureRule::OtherKind};
// Both pieces are of one kind, so the noun alone is not enough. The named piece is not grey and
// the other has another colour, so the colour of the place settles which is meant.
constexpr FurnitureRule twoColours{anyValue, FurnitureRule::OtherColour};

// Draws from all the prepositions without regard to the puzzle before. `first` keeps its default,
// which choosePreposition does not read for this kind.
constexpr PrepositionRule anywhere{PrepositionRule::AnyOfAll};

// Rows with this rule show one basket, so there is no other place to confuse with the one asked
// for.
constexpr PrepositionRule only(Preposition preposition)
{
    return {PrepositionRule::Fixed, preposition};
}

// The argument must be On or InFront, because the second of the pair is reached by adding 1. The
// puzzle number decides: with On, puzzle 4 asks for on and puzzle 5 for under.
constexpr PrepositionRule inTurn(Preposition firstOfPair)
{
    return {PrepositionRule::PairInTurn, firstOfPair};
}

// Takes On or InFront as inTurn does, but picks at random, passing on the last preposition drawn
// this way as the one to avoid. Its rows show two baskets, one for each of the pair.
constexpr PrepositionRule drawn(Preposition firstOfPair)
{
    return {PrepositionRule::AnyOfPair, firstOfPair};
}

// clang-format off
const std::vector<PrepositionLevel> levels = {
    // last furniture preposition      baskets structure           varies decoys
    {158, {Table},    only(On),        1,      NoModifiers,        false, {}},
    {159, {Table},    only(Under),     1,      NoModifiers,        false, {}},
    {160, {Table},    inTurn(On),      2,      NoModifiers,        false, {}},
    {161, {Table},    drawn(On),       2,      NoModifiers,        false, {N}},
    {162, {Couch},    only(On),        1,      NoModifiers,        false, {}},
    {163, {Couch},    only(Under),     1,      NoModifiers,        false, {}},
    {164, {Couch},    inTurn(On),      2,      NoModifiers,        false, {}},
    {165, {Couch},    drawn(On),       2,      NoModifiers,        false, {N}},
    {166, {Bed},      only(On),        1,      NoModifiers,        false, {}},
    {167, {Bed},      only(Under),     1,      NoModifiers,        false, {}},
    {168, {Bed},      inTurn(On),      2,      NoModifiers,        false, {}},
    {169, {Bed},      drawn(On),       2,      NoModifiers,        false, {N}},
    {170, anyPiece,   drawn(On),       2,      NoModifiers,        false, {}},
    {171, anyPiece,   drawn(On),       2,      NoModifiers,        false, {N}},
    {172, anyPiece,   drawn(On),       2,      NoModifiers,        false, {N, N}},
    {173, anyPiece,   drawn(On),       2,      NoModifiers,        false, {N, N, N}},
    {174, {Chair},    only(InFront),   1,      NoModifiers,        false, {}},
    {175, {Chair},    only(Behind),    1,      NoModifiers,        false, {}},
    {176, {Chair},    inTurn(InFront), 2,      NoModifiers,        false, {}},
    {177, {Chair},    drawn(InFront),  2,      NoModifiers,        false, {N}},
    {178, {Couch},    only(InFront),   1,      NoModifiers,        false, {}},
    {179, {Couch},    only(Behind),    1,      NoModifiers,        false, {}},
    {180, {Couch},    inTurn(InFront), 2,      NoModifiers,        false, {}},
    {181, {Couch},    drawn(InFront),  2,      NoModifiers,        false, {N}},
    {182, {Bed},      only(InFront),   1,      NoModifiers,        false, {}},
    {183, {Bed},      only(Behind),    1,      NoModifiers,        false, {}},
    {184, {Bed},      inTurn(InFront), 2,      NoModifiers,        false, {}},
    {185, {Bed},      drawn(InFront),  2,      NoModifiers,        false, {N}},
    {186, anyPiece,   drawn(InFront),  2,      NoModifiers,        false, {}},
    {187, anyPiece,   drawn(InFront),  2,      NoModifiers,        false, {N}},
    {188, anyPiece,   drawn(InFront),  2,      NoModifiers,        false, {N, N}},
    {189, anyPiece,   drawn(InFront),  2,      NoModifiers,        false, {N, N, N}},
    {190, {Table},    inTurn(On),      2,      NoModifiers,        false, {}},
    {191, {Table},    inTurn(InFront), 2,      NoModifiers,        false, {}},
    {193, {Table},    anywhere,        4,      NoModifiers,        false, {}},
    {195, anyPiece,   anywhere,        4,      NoModifiers,        false, {}},
    {197, anyPiece,   anywhere,        4,      NoModifiers,        false, {N}},
    {201, anyPiece,   anywhere,        4,      NoModifiers,        true,  {N}},
    {205, anyPiece,   anywhere,        4,      NoModifiers,        true,  {N, N}},
    {213, anyPiece,   anywhere,        4,      NoModifiers,        true,  {N, N, N}},
    {215, anyPiece,   anywhere,        4,      PrepColour,         false, {}},
    {217, anyPiece,   anywhere,        4,      PrepColour,         false, {C}},
    {221, anyPiece,   anywhere,        4,      PrepColour,         true,  {C}},
    {222, anyPiece,   anywhere,        4,      PrepColour,         true,  {C, C}},
    {225, anyPiece,   anywhere,        4,      PrepColour,         true,  {C, N}},
    {226, anyPiece,   anywhere,        4,      PrepColour,         true,  {C, N, N}},
    {227, anyPiece,   anywhere,        4,      PrepColour,         true,  {C, N, C}},
    {228, anyPiece,   anywhere,        4,      PrepColour,         true,  {C, N, N}},
    {229, anyPiece,   anywhere,        4,      PrepColour,         true,  {C, N, C}},
    {230, anyPiece,   anywhere,        4,      PrepSize,           false, {}},
    {231, anyPiece,   anywhere,        4,      PrepSize,           false, {S}},
    {232, anyPiece,   anywhere,        4,      PrepSize,           true,  {S}},
    {233, anyPiece,   anywhere,        4,      PrepSize,           true,  {S, S}},
    {234, anyPiece,   anywhere,        4,      PrepSize,           true,  {S, S, N}},
    {235, anyPiece,   anywhere,        4,      PrepSize,           true,  {S, N, N}},
    {236, anyPiece,   anywhere,        4,      PrepSize,           true,  {S, S, N}},
    {237, anyPiece,   anywhere,        4,      PrepSizeColour,     false, {}},
    {238, anyPiece,   anywhere,        4,      PrepSizeColour,     false, {S}},
    {239, anyPiece,   anywhere,        4,      PrepSizeColour,     true,  {S}},
    {240, anyPiece,   anywhere,        4,      PrepSizeColour,     true,  {S, C}},
    {242, anyPiece,   anywhere,        4,      PrepSizeColour,     true,  {S, C, N}},
    {243, twoKinds,   anywhere,        1,      NoModifiers,        false, {}},
    {244, twoColours, anywhere,        1,      ColourOfPlace,      false, {}},
    {245, twoColours, anywhere,        1,      ColourOfPlace,      false, {N}},
    {246, twoKinds,   anywhere,        1,      PrepColour,         false, {C}},
    {247, twoColours, anywhere,        1,      BothColours,        false, {C}},
    {248, twoKinds,   anywhere,        2,      NoModifiers,        true,  {}},
    {249, twoColours, anywhere,        2,      BothColours,        true,  {}},
    {250, twoColours, anywhere,        2,      BothColours,        true,  {C}},
    {251, twoKinds,   anywhere,        4,      NoModifiers,        true,  {}},
    {252, twoColours, anywhere,        4,      BothColours,        true,  {}},
    {253, twoColours, anywhere,        4,      BothColours,        true,  {C}},
    {254, twoColours, anywhere,        4,      BothColours,        true,  {C, N}},
    {255, twoKinds,   anywhere,        4,      PrepSizeColour,     true,  {S, C, N}},
    {260, twoColours, anywhere,        4,      SizeAndBothColours, true,  {S, C, N}},
};
// clang-format on

} // namespace

// Rows must stay in ascending order of last level, as each begins where the one before ends. Level
// 192 comes after 191, so the row ending at 193 serves it, and 206 to 213 share one row.
const PrepositionLevel& prepositionLevel(int level)
{
    return rowFor(levels, level);
}

} // namespace oskelund::phrases
