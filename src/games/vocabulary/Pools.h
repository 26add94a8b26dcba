#pragma once

#include "games/Generator.h"
#include "games/vocabulary/Word.h"

namespace oskelund::vocabulary {

// Which entries of a list may appear. "Learned" counts the words of the game being played.
enum class Range {
    First, // the first `count`
    Learned,
    LearnedButFirst,
    Newest,         // the last `count` learned
    BeforeNewest,   // the `count` learned before the last
    KnownElsewhere, // those met in the list's own game
    Relatives,      // the learned, but never boy and girl together with brother and sister
    Places,         // the learned, but never the playground together with slide and swings
};

struct Pool {
    Topic topic;
    Range range = Range::Learned;
    int count = 0;
};

inline constexpr Pool commonAnimals{Topic::Animals, Range::First, 20};
inline constexpr Pool allBalls{Topic::Balls, Range::First, 4};
inline constexpr Pool closeFamily{Topic::Family, Range::First, 7};

// In the order of their list.
std::vector<Word> candidates(const Pool& pool, const PuzzleContext& context, int learned, Random& random);

// `count` of the candidates in random order, none of them the same thing as one of those `taken`.
std::vector<Word> othersThan(const std::vector<Word>& taken, std::vector<Word> candidates, int count,
                             Random& random);

} // namespace oskelund::vocabulary
