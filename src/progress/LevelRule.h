#pragma once

#include "progress/StarWindow.h"

// How a game follows its student: up after near-perfect play, down after a struggle, and out of the daily
// path once it is mastered.
namespace oskelund {

// Whether the rule runs after the visit's `solvedInVisit`-th puzzle.
bool isLevelDecisionDue(const Game& game, int solvedInVisit);

// Decides, and stores the level, the day's score, the performance history and any request to retire the
// game. Returns the level to start afresh at, or nothing if play goes on as it was. A sorting game starts
// afresh every time, even at its last level.
std::optional<int> changeGameLevel(Student student, const Game& game, int level, const StarWindow& window,
                                   QDate today);

// Takes a mastered game off the daily path, provided enough others remain; if not, the request waits.
void retireMasteredGame(Student student);

} // namespace oskelund
