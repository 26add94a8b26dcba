#pragma once

#include <QPointF>
#include <QString>

#include <map>
#include <vector>

namespace oskelund::opposites {

// Points by their number. Pictures and cards are centred on theirs, but stand on a slot's.
using Points = std::map<int, std::vector<QPointF>>;

// clang-format off
inline const Points pictureRows = {
    {2, {{750, 1200}, {1450, 1200}}},
    {3, {{500, 1200}, {1000, 1200}, {1500, 1200}}},
    {4, {{500, 1200}, {900, 1200}, {1300, 1200}, {1700, 1200}}},
};

inline const Points cardRows = {
    {1, {{1000, 1150}}},
    {2, {{750, 1150}, {1450, 1150}}},
    {3, {{500, 1150}, {1100, 1150}, {1700, 1150}}},
    {4, {{750, 1050}, {1450, 1050}, {750, 1300}, {1450, 1300}}},
    {5, {{500, 1050}, {1100, 1050}, {1700, 1050}, {750, 1300}, {1450, 1300}}},
    {6, {{570, 1050}, {1150, 1050}, {1730, 1050}, {570, 1300}, {1150, 1300}, {1730, 1300}}},
};

inline const Points slotRows = {
    {1, {{1020, 600}}},
    {2, {{780, 600}, {1300, 600}}},
    {3, {{510, 600}, {1050, 600}, {1560, 600}}},
    {4, {{550, 600}, {950, 600}, {1350, 600}, {1750, 600}}},
};

// Where all of a kind are gathered, on the tray at the top right. Where two grades of each type are wanted,
// the first four stand behind the others.
inline const Points pictureTraySlots = {
    {1, {{1700, 400}}},
    {2, {{1600, 400}, {1700, 400}}},
    {3, {{1600, 400}, {1700, 400}, {1800, 400}}},
    {4, {{1500, 400}, {1600, 400}, {1700, 400}, {1800, 400}}},
    {8, {{1500, 320}, {1600, 320}, {1700, 320}, {1800, 320},
         {1500, 400}, {1600, 400}, {1700, 400}, {1800, 400}}},
};

inline const Points cardTraySlots = {
    {1, {{1700, 400}}},
    {2, {{1500, 400}, {1800, 400}}},
    {3, {{1500, 400}, {1800, 400}, {1650, 300}}},
    {4, {{1500, 400}, {1800, 400}, {1500, 300}, {1800, 300}}},
    {8, {{1500, 160}, {1800, 160}, {1500, 240}, {1800, 240},
         {1500, 320}, {1800, 320}, {1500, 400}, {1800, 400}}},
};

// The staggered cells that they are gathered from.
inline const std::vector<QPointF> smallField = {
          {904, 653}, {1264, 653}, {1624, 653},
    {724, 933}, {1084, 933}, {1444, 933},
};

inline const std::vector<QPointF> largeField = {
                 {574, 443},  {934, 443},
           {394, 723},  {754, 723},  {1114, 723},  {1474, 723},  {1834, 723},
    {214, 1003}, {574, 1003}, {934, 1003}, {1294, 1003}, {1654, 1003},
                        {754, 1283}, {1114, 1283}, {1474, 1283}, {1834, 1283},
};
// clang-format on

inline constexpr QPointF hintCentre{550, 250};

inline constexpr double trayPictureScale = 0.8;
inline constexpr auto trayBackground = "bd_opposites_all";

inline QString rowBackground(int slotCount)
{
    return "bd_opposites" + QString::number(slotCount);
}

} // namespace oskelund::opposites
