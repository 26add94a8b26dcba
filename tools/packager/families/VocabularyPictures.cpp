// The words of the vocabulary games that no graded set shows, and the family as the chain games line it up.

#include "cast/Nouns.h"
#include "cast/People.h"
#include "cast/Things.h"
#include "families/Families.h"

namespace oskelund::packager {
namespace {

constexpr QSize cardSize(210, 210);
constexpr double cardMargin = 24;

constexpr int firstUngradedVehicle = 16;
// clang-format off
constexpr const char* vehicleFiles[vehicleCount - firstUngradedVehicle] = {
    "1000853_d4", "1000854_d2", "tran_20000_57677", "1000629_d8", "1000629_d1", // 16
    "1000629_d9", "1001007_d2", "1001008_d2",       "vehi_24",    "vehi_25",    // 21
    "1001093_d1", "1000628_d1", "1001096_d8",       "1001096_d4", "1000128_d2", // 26
    "1001074_d1", "1000958_d4", "1000765_d2",       "1000616_d1", "1000200_d1", // 31
    "1000236_d1",                                                               // 36
};

constexpr const char* foodFiles[foodCount] = {
    "1000005_d1", "1000632_d8", "1000062_d1", "food_3",     "1001472_d3", // 0
    "1000117_d1", "1000553_d4", "food_7",     "1000116_d4", "1000117_d2", // 5
    "1000117_d4", "food_11",    "1000554_d3", "1001474_d1", "1000072_d2", // 10
    "1000072_d1", "1000116_d1", "1000248_d1", "1000116_d3", "1000062_d3", // 15
    "1000250_d4", "food_21",    "1000104_d3", "1000252_d2", "1000072_d3", // 20
    "1000248_d3", "1000010_d3", "1000062_d4", "1000062_d2", "1000109_d4", // 25
    "1000250_d3", "food_31",    "1000072_d4", "food_33",    "1000586_d4", // 30
    "food_35",    "1000645_d7", "1000614_d1", "1000130_d5", "food_39",    // 35
    "1000146_d5", "food_41",    "food_42",                                // 40
};

// The runner is missing, being one of the fast and slow.
constexpr std::pair<Person, const char*> occupationFiles[] = {
    {Person::Doctor, "1000149_d3"},    {Person::Cook, "1000149_d4"},   {Person::Firefighter, "1000149_d5"},
    {Person::Policeman, "1000149_d2"}, {Person::Farmer, "1000149_d1"}, {Person::Painter, "1000151_d4"},
};
// clang-format on

void addPeople(Package& package)
{
    constexpr QRectF box(15, 30, 180, 180);
    for (int number = 0; number <= int(Person::Baby); ++number)
        package.picture(QStringLiteral("fami_0%1").arg(number), cardSize, person(number).placed(box));
    for (const auto& [who, name] : occupationFiles)
        package.picture(name, cardSize, person(who).placed(box));
}

void addHome(Package& package)
{
    constexpr int firstFurniture = 5;
    const QRectF box = boxOf(cardSize, cardMargin);
    for (int number = firstFurniture; number < nounCount; ++number)
        package.picture(QStringLiteral("home_%1").arg(number), cardSize, noun(number).fit(box));
}

void addVehicles(Package& package)
{
    const QRectF box = boxOf(cardSize, cardMargin);
    for (int number = firstUngradedVehicle; number < vehicleCount; ++number)
        package.picture(vehicleFiles[number - firstUngradedVehicle], cardSize, vehicle(number).fit(box));
}

void addFood(Package& package)
{
    // The game lays the banana out smaller than the rest, which leaves it no room for a margin.
    constexpr int banana = 1;
    constexpr QSize bananaSize(123, 123);
    for (int number = 0; number < foodCount; ++number) {
        const QSize size = number == banana ? bananaSize : cardSize;
        const QRectF box = boxOf(size, number == banana ? 1 : cardMargin);
        package.picture(foodFiles[number], size, food(number).fit(box));
    }
}

} // namespace

void addVocabularyPictures(Package& package)
{
    addPeople(package);
    addHome(package);
    addVehicles(package);
    addFood(package);
}

} // namespace oskelund::packager
