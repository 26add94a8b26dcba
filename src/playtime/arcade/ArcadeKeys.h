#pragma once

#include "storage/Key.h"

namespace oskelund::keys {

// clang-format off
// The arcade games' own sound switch: 1 on, 0 off. It quiets their music and effects only, never speech.
inline const Key<double> arcadeSoundVolume{"SoundVolume", 1.0};
// The money of the jump and car games, a whole number that both read and write.
inline const Key<int>    arcadeMoney{"Money"};
// clang-format on

// Each game's best score, under its screen's name.
inline Key<int> arcadeHighScore(const QString& screen)
{
    return {screen + "HighScore"};
}

} // namespace oskelund::keys
