#pragma once

#include "progress/Catalogue.h"

#include <QString>

// What caregivers read about each game. All in English, which is the key to the translations.
namespace oskelund {

struct Legend {
    int level; // that the screenshot shows
    const char* caption;
};

// Top left, top right, bottom left, bottom right: a caregiver reads them in the order of their levels.
using Legends = std::array<Legend, 4>;

// One line.
QString gameAim(const Game& game);
// Paragraphs separated by "\r\n\r\n", with the odd word between <i> and </i>.
QString gameDescription(const Game& game);
const Legends& gameLegends(const Game& game);

QString categoryName(GameCategory category);

} // namespace oskelund
