#pragma once

#include <QPointF>
#include <QString>

#include <array>

namespace oskelund::houses {

constexpr int mostAnimals = 4;

enum class HouseKind { TwoStoreys, TwoHouses, ThreeStoreys, ThreeHouses, TwoByTwo };

// Houses of equal height in a row that recedes from the lower left, with one animal to a storey.
struct HouseLayout {
    int storeys;
    int animals;
    // The centres of the rooms: the ground floors from front to back, then each floor above likewise.
    std::array<QPointF, mostAnimals> places;

    constexpr int houses() const { return animals / storeys; }
    constexpr QPointF room(int house, int storey) const { return places[storey * houses() + house]; }

    QString backgroundName() const { return QString("flex_%1story_%2animals").arg(storeys).arg(animals); }
};

// In the order of HouseKind.
inline constexpr std::array<HouseLayout, 5> houseLayouts = {{
    {2, 2, {{{890, 1000}, {890, 600}}}},
    {1, 2, {{{650, 920}, {1130, 650}}}},
    {3, 3, {{{890, 1150}, {890, 750}, {890, 380}}}},
    {1, 3, {{{460, 1130}, {970, 910}, {1470, 700}}}},
    {2, 4, {{{590, 1120}, {1080, 860}, {590, 690}, {1080, 460}}}},
}};

} // namespace oskelund::houses
