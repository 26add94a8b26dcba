#pragma once

#include "games/GameTypes.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

#include <functional>

namespace oskelund::test {

// The picture database of this build's package, opened on first use.
const PictureDatabase& pictures();

// Consecutive puzzles of one game, from a seed.
class Visit {
public:
    Visit(int game, int level, Language language = Language::EN, std::uint32_t seed = 1);

    Puzzle next();

    PuzzleContext context;

private:
    Random m_random;
    std::unique_ptr<Generator> m_generator;
};

// Checks `count` consecutive puzzles at every level of a game. A failure names the puzzle.
void forEachPuzzle(int game, Language language, int count,
                   const std::function<void(const PuzzleContext&, const Puzzle&)>& check);

// The names of the instruction's clips, joined by blanks.
QString spoken(const Puzzle& puzzle);

} // namespace oskelund::test
