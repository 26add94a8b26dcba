#pragma once

#include "progress/Student.h"

namespace oskelund {

// 1 to 100: how far the student has come, averaged over all games.
int achievementScore(const Student& student);

// 20 to 100: full marks for gaining one level in each game of the day's path.
int dailyProgressScore(int levelSteps, int gamesBeforePlay);

int gamesPastMidLevel(const Student& student);

} // namespace oskelund
