#pragma once

#include <vector>

namespace oskelund::vocabulary {

// Exercise 0 of every game is to pick out a word that is spoken alone. The others differ by game.
inline constexpr int wordAlone = 0;

// Which word is spoken alone: one of the `window` newest at random, or without a window each of `cycle`
// words in turn.
struct Turn {
    int first = 0;
    int cycle = 1;
    int window = 0;
    int redrawWindow = window; // after drawing the previous word again
};

struct Level {
    int learned; // that many words from the start of the game's list
    int exerciseType = wordAlone;
    int pieces = 1;
    int places = 0;
    Turn turn;
};

// Level 1 comes first.
using Levels = std::vector<Level>;

Levels animalLevels();
Levels moreAnimalLevels();
Levels colourLevels();
Levels familyLevels();
Levels homeLevels();
Levels vehicleLevels();
Levels foodLevels();

} // namespace oskelund::vocabulary
