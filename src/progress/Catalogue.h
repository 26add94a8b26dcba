#pragma once

#include "progress/GameType.h"

#include <QString>

#include <array>

namespace oskelund {

constexpr int gameCount = 79;
constexpr int tourStepCount = 5;
constexpr int maxGamesInPath = 12;

enum class GameCategory { Comprehension = 1, Cognition = 2, Attention = 3 };

struct Game {
    int index;
    const char* name; // in English, which is the key to its translations
    GameType type;
    int bundle;               // names the game in preference keys and statistics
    const char* pictureTable; // not always a table of the picture database
    int maxLevel;
    int puzzlesAtLastLevel; // to be solved there before the game may retire
    bool instructsEveryPuzzle;
    GameCategory category;
    bool important;          // has a place reserved in the daily path
    int displayIndex;        // its place in the lists that caregivers see
    const char* instruction; // a clip spoken with the first puzzle, or ""
    std::array<int, tourStepCount> tourLevels;
};

const std::array<Game, gameCount>& catalogue();

// Null if there is no such game.
const Game* gameWithBundle(int bundle);
const Game* gameAtDisplayIndex(int displayIndex);

// A game of stored scenes has one bundle for each level; any other game has only its own.
int bundleOf(const Game& game, int level);

// Round pictures, relative to the package. The finish is the play time at the end of the daily path.
QString gameIcon(const Game& game);
inline constexpr char finishIcon[] = "images/gameIcons/icon_finish.png";

} // namespace oskelund
