/*
 * Maps an entry of a word list to its picture, the size of that picture, and the number that its
 * clips and the grammar use. An entry is a position in teaching order, while number() shifts or
 * reorders it for some topics. The picture tables are indexed by entry and also set the length of
 * their lists, so adding a picture at the end adds a word.
 */
#include "games/vocabulary/Word.h"

#include <array>

namespace oskelund::vocabulary {
namespace {

using enum Topic;

// Entries 0 to 19 get their picture names by formula and entry 20 is the first in the table below,
// which makes 52 animals in all.
constexpr int commonAnimalCount = 20;

// clang-format off
constexpr std::array rarerAnimalPictures = {
    /* 20 */ "op01_10",    "op01_20",    "op01_03",    "anim_a23",   "op10_23",
    /* 25 */ "anim_a25",   "op03_30",    "op03_01",    "op10_10",    "op10_11",
    /* 30 */ "op10_03",    "op10_33",    "anim_a32",   "1000164_d3", "1000012_d4",
    /* 35 */ "1000056_d3", "1000124_d1", "1000132_d2", "1000132_d1", "1000141_d5",
    /* 40 */ "1000145_d3", "1000164_d1", "1000162_d2", "1000162_d3", "1000172_d1",
    /* 45 */ "1000173_d1", "1000172_d5", "1000173_d3", "1000172_d6", "1000173_d2",
    /* 50 */ "1000178_d5", "1000852_d2",
};

// The number of a family word is its entry, so inserting or moving a picture here would pair the
// words after it with other clips.
constexpr std::array familyPictures = {
    /*  0 */ "op08_11", "op08_21",    "op08_02",    "op08_12",    "op08_23",
    /*  5 */ "op08_33", "op08_30",    "op08_03",    "op08_13",    "op08_31",
    /* 10 */ "op08_01", "1000149_d3", "1000149_d4", "1000149_d5", "1000149_d2",
    /* 15 */ "op11_32", "1000149_d1", "1000151_d4",
};

constexpr std::array vehiclePictures = {
    /*  0 */ "op11_00",    "op11_30",    "op11_10",    "op11_20",          "op11_01",
    /*  5 */ "op11_11",    "op11_21",    "op11_31",    "op11_02",          "op11_12",
    /* 10 */ "op11_22",    "op11_32",    "op11_03",    "op11_13",          "op11_23",
    /* 15 */ "op11_33",    "1000853_d4", "1000854_d2", "tran_20000_57677", "1000629_d8",
    /* 20 */ "1000629_d1", "1000629_d9", "1001007_d2", "1001008_d2",       "vehi_24",
    /* 25 */ "vehi_25",    "1001093_d1", "1000628_d1", "1001096_d8",       "1001096_d4",
    /* 30 */ "1000128_d2", "1001074_d1", "1000958_d4", "1000765_d2",       "1000616_d1",
    /* 35 */ "1000200_d1", "1000236_d1",
};

constexpr std::array foodPictures = {
    /*  0 */ "1000005_d1", "1000632_d8", "1000062_d1", "food_3",     "1001472_d3",
    /*  5 */ "1000117_d1", "1000553_d4", "food_7",     "1000116_d4", "1000117_d2",
    /* 10 */ "1000117_d4", "food_11",    "1000554_d3", "1001474_d1", "1000072_d2",
    /* 15 */ "1000072_d1", "1000116_d1", "1000248_d1", "1000116_d3", "1000062_d3",
    /* 20 */ "1000250_d4", "food_21",    "1000104_d3", "1000252_d2", "1000072_d3",
    /* 25 */ "1000248_d3", "1000010_d3", "1000062_d4", "1000062_d2", "1000109_d4",
    /* 30 */ "1000250_d3", "food_31",    "1000072_d4", "food_33",    "1000586_d4",
    /* 35 */ "food_35",    "1000645_d7", "1000614_d1", "1000130_d5", "food_39",
    /* 40 */ "1000146_d5", "food_41",    "food_42",
};
// clang-format on

} // namespace

int wordCount(Topic topic)
{
    switch (topic) {
    case Animals: return commonAnimalCount + int(rarerAnimalPictures.size());
    case Balls: return 4;
    case Colours: return 8;
    case Family: return int(familyPictures.size());
    case Home: return 10;
    case Vehicles: return int(vehiclePictures.size());
    case Food: return int(foodPictures.size());
    }
    // Reached only by a value outside the enumeration, as the switch covers each topic.
    return 0;
}

int Word::number() const
{
    // The jet is taught ahead of the airplane and the helicopter.
    constexpr std::array firstVehicles = {0, 3, 1, 2};
    switch (topic) {
    case Balls:
    case Colours: return entry + 1;
    // Balls have the numbers 1 to 4 and things of the home 5 to 14, so the two can share the
    // "noun_" clips without a clash.
    case Home: return entry + 5;
    // Entries 1, 2 and 3 have the numbers 3, 1 and 2, and from entry 4 on the two agree. The
    // picture table goes by entry, so it is already in teaching order.
    case Vehicles: return entry < std::ssize(firstVehicles) ? firstVehicles[entry] : entry;
    default: return entry;
    }
}

QString Word::picture() const
{
    switch (topic) {
    case Animals:
        return entry < commonAnimalCount ? QString("flex_a%1").arg(entry)
                                         : rarerAnimalPictures.at(entry - commonAnimalCount);
    // The "100" is added after arg() because Qt reads up to two digits in a place marker and would
    // take "%1100" for marker 11. The book, entry 3, gives "lang_4100".
    case Balls: return QString("lang_%1").arg(number()) + "100";
    case Colours: return QString("colr_%1").arg(number());
    case Family: return familyPictures.at(entry);
    case Home: return QString("home_%1").arg(number());
    case Vehicles: return vehiclePictures.at(entry);
    case Food: return foodPictures.at(entry);
    }
    return {};
}

// The layout uses this size, together with the scale, to centre a picture, so it has to match the
// image.
QSize Word::size() const
{
    constexpr int firstUngradedAnimal = 33;
    constexpr Word book{Balls, 3};
    constexpr Word banana{Food, 1};
    if (topic == Animals && entry < commonAnimalCount)
        return {150, 150};
    if (topic == Animals && entry >= firstUngradedAnimal)
        return {220, 240};
    if (topic == Balls)
        return *this == book ? QSize(168, 83) : QSize(160, 160);
    // Animals 20 to 32 also end up here, between the two ranges handled above.
    return *this == banana ? QSize(123, 123) : QSize(210, 210);
}

} // namespace oskelund::vocabulary
