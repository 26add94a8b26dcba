#pragma once

#include "games/vocabulary/Levels.h"
#include "games/vocabulary/Pools.h"
#include "games/vocabulary/VocabularyLayout.h"

namespace oskelund::vocabulary {

// How the pieces are drawn from their pool.
enum class Draw {
    Any,
    Fresh,  // a single piece, seldom that of the puzzle before
    Review, // likewise, but in every fifth puzzle the newest word
};

// Taking one of the pieces to one of the places.
struct Exercise {
    Pool pieces;
    Draw draw;
    double pieceScale;
    Pool places;
    double placeScale;
};

// All that sets one vocabulary game apart from the others.
struct Course {
    Topic topic;
    Levels levels;
    StarLayout layout;
    std::vector<Exercise> exercises; // from exercise type 1
    double wordAloneScale = 1;
    bool growsAfterWordAlone = false; // once a word was shown alone, the exercises keep its scale
};

Course courseOf(GameType type);

} // namespace oskelund::vocabulary
