#pragma once

#include "games/Puzzle.h"

namespace oskelund::literacy {

inline constexpr QSize wordCardSize{256, 86};

// The written form of the clip `name`. Every spoken language has its own cards, since Brazil and Canada
// write some words otherwise than Portugal and France.
inline QString wordCardFile(const QString& name, Language language)
{
    return "words/" + languageCode(language) + '/' + name + ".png";
}

// Cards of one size, of which the first few have a slot each.
struct Deal {
    QStringList files;
    QSize size;
    double scale = 1;
    std::vector<QPointF> centres;  // one for each file
    std::vector<QPointF> slotFeet; // the points that the correct cards come to stand on
    double targetScale = 1;
};

std::vector<Piece> dealCards(const Deal& deal);

} // namespace oskelund::literacy
