#pragma once

#include "games/Puzzle.h"
#include "games/vocabulary/Word.h"
#include "support/Random.h"

#include <array>

namespace oskelund::vocabulary {

// The pieces wait in the middle of a star, and the places to take them to are at its points.
inline constexpr auto starBackground = "bg_star";

// All of these are centres.
struct StarLayout {
    std::array<QPointF, 3> threePieces;
    std::array<QPointF, 4> fourPieces;
    std::array<QPointF, 5> places;
    QPointF targetOffset{60, 0}; // from the right place, which thus stays partly in view
};

// clang-format off
inline constexpr StarLayout closeStar = {
    .threePieces = {{{1050, 660}, {1140, 950}, {830, 900}}},
    .fourPieces  = {{{1050, 640}, {1250, 850}, {1000, 1060}, {840, 850}}},
    .places      = {{{960, 250}, {430, 620}, {1600, 580}, {500, 1200}, {1550, 1190}}},
};

inline constexpr StarLayout peopleStar = {
    .threePieces = closeStar.threePieces,
    .fourPieces  = {{{1100, 660}, {1250, 850}, {980, 1030}, {820, 850}}},
    .places      = closeStar.places,
};

inline constexpr StarLayout wideStar = {
    .threePieces = {{{1050, 620}, {1200, 1000}, {820, 900}}},
    .fourPieces  = {{{1050, 560}, {1300, 830}, {1050, 1100}, {800, 830}}},
    .places      = closeStar.places,
};
// clang-format on

// Pictures at one scale. The first is the one that the instruction means.
struct Group {
    std::vector<Word> words;
    double scale = 1;
};

// Pieces to choose from, and a shelf for the right one.
Puzzle onShelf(const Group& pieces, Random& random);
// The first piece belongs at the first place.
Puzzle onStar(const StarLayout& layout, const Group& pieces, const Group& places, Random& random);

} // namespace oskelund::vocabulary
