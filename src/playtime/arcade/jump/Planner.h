#pragma once

#include "playtime/arcade/jump/JumpGame.h"

namespace oskelund::arcade::jump {

// Plays as a careful person would: before each tick it tries jumping and waiting on copies of the game,
// each followed by holding the ball at a few heights, and does what keeps the ball alive and climbing. The
// tests use it to show that every section can be passed, and the benchmarks to play deep into the game.
Controls carefulPlayer(const JumpGame& game);

} // namespace oskelund::arcade::jump
