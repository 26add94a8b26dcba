#pragma once

#include "games/GameTypes.h"
#include "games/PuzzleSource.h"
#include "testing/Printing.h"

#include <gtest/gtest.h>

#include <functional>

namespace oskelund::test {

// The picture database and the stored scenes of this build's package, read on first use.
const PictureDatabase& pictures();
const StoredScenes& scenes();

// Consecutive puzzles of one game, from a seed.
class Visit : public Rehearsal {
public:
    Visit(int game, int level, Language language = Language::EN, std::uint32_t seed = 1);
};

// Checks `count` consecutive puzzles at every level of a game. A failure names the puzzle.
void forEachPuzzle(int game, Language language, int count,
                   const std::function<void(const PuzzleContext&, const Puzzle&)>& check);

// The names of the instruction's clips, joined by blanks.
QString spoken(const Puzzle& puzzle);

} // namespace oskelund::test
