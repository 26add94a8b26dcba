#pragma once

#include "games/Generator.h"

#include <map>

namespace oskelund {

class StoredScenes;

// The puzzles of every game, whether generated or stored. A game's generator is made on first use and kept,
// so that it remembers earlier visits.
class PuzzleSource {
public:
    PuzzleSource(const PictureDatabase& pictures, const StoredScenes& scenes);

    // Throws Error if the package cannot supply it.
    Puzzle next(const PuzzleContext& context, Random& random);

private:
    const PictureDatabase& m_pictures;
    const StoredScenes& m_scenes;
    std::map<GameType, std::unique_ptr<Generator>> m_generators; // null for a stored game
};

// Consecutive puzzles of a visit that stays at one level and stores nothing, for tools and tests.
class Rehearsal {
public:
    Rehearsal(const PuzzleContext& first, std::uint32_t seed, const PictureDatabase& pictures,
              const StoredScenes& scenes);

    Puzzle next();

    // Of the puzzle that next() will return.
    PuzzleContext context;

private:
    Random m_random;
    PuzzleSource m_source;
};

} // namespace oskelund
