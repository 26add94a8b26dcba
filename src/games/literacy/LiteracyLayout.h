/*
 * Holds the stage positions and scales of the reading and writing games: where cards wait, where
 * slots stand and where the picture goes. The generators look positions up by the number of cards
 * or words, so the keys here and the rows of the level tables have to change together. Coordinates
 * grow to the right and downwards.
 */
#pragma once

#include "games/phrases/Phrase.h"

#include <QPointF>

#include <array>

namespace oskelund::literacy {

struct LiteracyLayout {
    // The number includes the decoys. Neither game has an entry for 7, so no level row may add up
    // to it.
    std::map<int, std::vector<QPointF>> cardCentres; // by the number of cards
    std::map<int, std::vector<QPointF>> slotFeet;    // by the number of words, from the left
    double hintScale;
    QPointF hintCentre; // of a picture shown alone
    QPointF tableFoot;
    // Indexed by the preposition's value, so the entries have to follow the order of the
    // prepositions.
    std::array<QPointF, phrases::prepositionCount> objectOffsets; // of its foot from the table's
};

// clang-format off
inline const LiteracyLayout readingLayout = {
    .cardCentres = {
        {1,  {{1520, 860}}},
        {2,  {{1520, 420}, {1520, 860}}},
        {3,  {{1520, 640}, {1520, 860}, {1520, 1080}}},
        {4,  {{1520, 420}, {1520, 640}, {1520, 860}, {1520, 1080}}},
        {5,  {{1520, 420}, {1520, 640}, {1520, 860}, {1520, 1080}, {1520, 1300}}},
        {6,  {{1520, 200}, {1520, 420}, {1520, 640}, {1520, 860}, {1520, 1080}, {1520, 1300}}},
        {12, {{1320, 200}, {1320, 420}, {1320, 640}, {1320, 860}, {1320, 1080}, {1320, 1300},
              {1720, 200}, {1720, 420}, {1720, 640}, {1720, 860}, {1720, 1080}, {1720, 1300}}},
    },
    .slotFeet = {
        {1, {{500, 1000}}},
        {2, {{250, 1000}, {650, 1000}}},
        {3, {{220, 1000}, {530, 1000}, {840, 1000}}},
        {4, {{170, 1000}, {410, 1000}, {650, 1000}, {890, 1000}}},
        {5, {{200, 1000}, {350, 1000}, {500, 1000}, {650, 1000}, {800, 1000}}},
    },
    .hintScale = 0.6,
    .hintCentre = {600, 350},
    .tableFoot = {600, 650},
    //                 on         under       in front    behind
    .objectOffsets = {{{0, -280}, {-50, -30}, {-50, 100}, {250, -280}}},
};

// Eight cards are the most this game lays out, so a phrase of six words leaves room for two
// decoys.
inline const LiteracyLayout writingLayout = {
    .cardCentres = {
        {1, {{1590, 1080}}},
        {2, {{1590, 860}, {1590, 1080}}},
        {3, {{1590, 860}, {1590, 1080}, {1590, 1300}}},
        {4, {{1590, 640}, {1590, 860}, {1590, 1080}, {1590, 1300}}},
        {5, {{1350, 860}, {1350, 1080}, {1350, 1300}, {1780, 860}, {1780, 1080}}},
        {6, {{1350, 860}, {1350, 1080}, {1350, 1300}, {1780, 860}, {1780, 1080}, {1780, 1300}}},
        {8, {{1350, 640}, {1350, 860}, {1350, 1080}, {1350, 1300},
             {1780, 640}, {1780, 860}, {1780, 1080}, {1780, 1300}}},
    },
    .slotFeet = {
        {1, {{1080, 370}}},
        {2, {{790, 360}, {1310, 360}}},
        {3, {{660, 350}, {1180, 350}, {1700, 350}}},
        {4, {{600, 350}, {970, 350}, {1340, 350}, {1710, 350}}},
        {5, {{300, 450}, {650, 450}, {1000, 450}, {1350, 450}, {1700, 450}}},
        {6, {{260, 450}, {570, 450}, {880, 450}, {1190, 450}, {1500, 450}, {1810, 450}}},
    },
    .hintScale = 0.7,
    .hintCentre = {500, 1000},
    .tableFoot = {500, 1400},
    //                 on         under       in front   behind
    .objectOffsets = {{{0, -320}, {-50, -30}, {-80, 80}, {320, -280}}},
};
// clang-format on

inline constexpr auto readingBackground = "lang_bg_1";

// One for each two lengths of phrase.
inline QString writingBackground(int wordCount)
{
    // Lengths 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3.
    return "bd_writing_game" + QString::number((wordCount + 1) / 2);
}

constexpr double readingCardScale(int wordCount)
{
    // The slots stand closer as words are added. Five of them are 150 apart, and a card 256 wide
    // takes about 125 at 0.49.
    return wordCount == 1 ? 1 : wordCount == 2 ? 0.75 : wordCount == 3 ? 0.6 : 0.49;
}

constexpr double writingCardScale(int wordCount, int cardCount)
{
    // Five words or more are tested first, as they also mean more than four cards. Three words
    // alone keep scale 1, but with three decoys they make six cards and get 0.73.
    return wordCount >= 5 ? 0.6 : cardCount > 4 || wordCount == 4 ? 0.73 : 1;
}

} // namespace oskelund::literacy
