#pragma once

#include "games/phrases/Picker.h"

namespace oskelund::phrases {

struct FurnitureRule {
    // What stands beside the piece that the instruction names.
    enum Second { None, OtherKind, OtherColour };

    int noun;
    Second second = None;
};

// The pairs are on and under, and in front and behind.
struct PrepositionRule {
    enum Kind { Fixed, PairInTurn, AnyOfPair, AnyOfAll };

    Kind kind;
    Preposition first = On;
};

struct PrepositionLevel {
    int lastLevel; // the row serves the levels since the one before
    FurnitureRule furniture;
    PrepositionRule preposition;
    int basketCount; // around each piece of furniture
    Structure structure;
    bool variesOrder; // every third instruction names the place first
    std::vector<Differences> decoys;
};

const PrepositionLevel& prepositionLevel(int level);

} // namespace oskelund::phrases
