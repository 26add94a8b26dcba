#pragma once

#include "games/Puzzle.h"
#include "language/Language.h"
#include "progress/Catalogue.h"
#include "storage/PictureDatabase.h"
#include "support/Random.h"

#include <memory>

namespace oskelund {

// All that a generator may know of the person and the session.
struct PuzzleContext {
    const Game& game;
    int level = 1;
    Language language = Language::EN;
    int puzzleNumber = 0;     // puzzles solved so far in this visit
    bool firstInLevel = true; // the visit has just begun, or the level has just changed

    int learnedAnimals = 5; // words known from the vocabulary games
    int learnedFamily = 5;
    int arithmeticCounter = 0; // where mixed arithmetic stands in its round of operations
    bool deafStudent = false;
    int sceneIndex = 0; // which of the level's stored scenes
    bool developer = false;
};

// Makes the puzzles of one type of game. Its members are its memory of earlier puzzles, which lasts while
// the app runs and mostly serves to avoid repeating them.
class Generator {
public:
    virtual ~Generator() = default;

    // Throws Error if the package lacks the pictures for a solvable puzzle. The game's own instruction
    // clip (Game::instruction) is added by the caller to a puzzle that has no speech of its own.
    virtual Puzzle generate(const PuzzleContext& context, Random& random,
                            const PictureDatabase& pictures) = 0;
};

} // namespace oskelund
