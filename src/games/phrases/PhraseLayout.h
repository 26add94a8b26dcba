#pragma once

#include "games/phrases/Phrase.h"

#include <QPointF>
#include <QSize>

#include <array>

namespace oskelund::phrases {

// Centres of the pictures to choose from, by their number less one.
using Choices = std::array<std::vector<QPointF>, 4>;

// clang-format off
inline const Choices nounPhraseChoices = {{
    {{1520, 768}},
    {{1520, 400}, {1520, 1100}},
    {{920, 400}, {1630, 768}, {920, 1100}},
    {{920, 400}, {920, 1100}, {1660, 400}, {1660, 1100}},
}};

inline const Choices choicesBesideFurniture = {{
    {{1730, 768}},
    {{1730, 400}, {1730, 1100}},
    {{1730, 300}, {1730, 750}, {1730, 1200}},
    {{1730, 240}, {1730, 593}, {1730, 947}, {1730, 1300}},
}};

inline const Choices choicesBelowFurniture = {{
    {{1050, 1300}},
    {{700, 1300}, {1400, 1300}},
    {{600, 1300}, {1050, 1300}, {1500, 1300}},
    {{500, 1300}, {900, 1300}, {1350, 1300}, {1800, 1300}},
}};
// clang-format on

// The point that the answer to a noun phrase comes to stand on, and the background that shows it.
struct AnswerPlace {
    const char* background;
    QPointF foot;
};

inline constexpr AnswerPlace roomyPlace{"lang_bg_2", {500, 1000}};
inline constexpr AnswerPlace crowdedPlace{"lang_bg_3", {350, 1000}}; // with three or four choices

// The stand is the only place to aim at, so a drop anywhere on it will do.
inline constexpr double standTargetScale = 3;

inline constexpr auto furnitureBackground = "prep_background";
inline constexpr auto pairedFurnitureBackground = "prep_background2";

inline constexpr auto basketPicture = "prep_basket";
inline constexpr QSize basketSize{163, 113};

// Top-left corners.
struct FurniturePlaces {
    QPointF shadow;
    QPointF furniture;
    std::array<QPointF, prepositionCount> baskets;
};

// clang-format off
inline constexpr std::array<FurniturePlaces, nounCount - portableNounCount> furniturePlaces = {{
    // shadow    furniture     on          under       in front     behind
    {{204, 988}, { 94, 482}, {{{490, 480}, {666, 986}, {330, 1220}, { 900, 374}}}}, // table
    {{436, 982}, {410, 188}, {{{556, 518}, {578, 950}, {330, 1220}, { 924, 350}}}}, // chair
    {{260, 838}, {218, 438}, {{{565, 624}, {792, 854}, {588, 1204}, { 978, 380}}}}, // couch
    {{192, 886}, {174, 328}, {{{770, 176}, {666, 808}, {462, 1212}, {1104, 468}}}}, // slide
    {{180, 950}, {120, 423}, {{{580, 600}, {822, 945}, {465, 1225}, { 800, 340}}}}, // bed
}};
// clang-format on

// Two pieces of furniture take half the stage each.
inline constexpr double pairedFurnitureScale = 0.7;

// Where an object's centre lies in its basket, as fractions of the basket's width and height.
constexpr QPointF displacement(Features object)
{
    constexpr std::array<QPointF, portableNounCount> medium = {
        {{0.55, 0.01}, {0.51, 0.2}, {0.5, 0.1}, {0.5, 0.1}, {0.5, 0.2}}};
    constexpr std::array<double, sizeCount> lowered = {0, 0.15, -0.15};
    return medium[object.noun] + QPointF(0, lowered[object.size]);
}

} // namespace oskelund::phrases
