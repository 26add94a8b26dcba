#pragma once

#include "games/phrases/Phrase.h"
#include "progress/GameType.h"

namespace oskelund::literacy {

// How the noun moves on from puzzle to puzzle.
enum class NounRule {
    FirstFive,
    LastFive,
    AllTen,
    AnyNoun,
    SizePair, // the same noun twice: small, then large
};

struct LiteracyLevel {
    static constexpr int drawn = -1;
    static constexpr int inTurn = -2;

    int lastLevel; // the row serves the levels since the one before
    phrases::Structure structure;
    NounRule noun;
    int value; // of the drilled word; whatever else the phrase mentions is drawn
    int numDecoys;
    phrases::Word drilled;     // the first decoys are the other words of this kind
    bool movesPicture = false; // to its written word, rather than words to a picture
};

// `type` is Reading or Writing. A language that skips number phrases repeats the level before them.
const LiteracyLevel& literacyLevel(GameType type, int level, Language language);

} // namespace oskelund::literacy
