#include "camera/Samples.h"
#include "progress/GameTexts.h"
#include "testing/Folders.h"

#include <gtest/gtest.h>

#include <span>

namespace oskelund::packager {
namespace {

constexpr int any = -1;

// Of an animal: kind (dog 0, dinosaur 1, the third animal 2), colour (green 0, red 1, violet 2) and where it
// goes (the first, second or third relation of its game). Of a vehicle: kind (car 5, airplane 6, cart 7) and
// colour (blue 5, yellow 6).
struct GridLegend {
    int game;
    int corner;
    std::array<int, 3> animal;
    std::array<int, 2> vehicle;
};

// clang-format off
constexpr GridLegend gridLegends[] = {
    // game corner  animal           vehicle    legend
    { 6,   0,       {1,   0,   any}, {5,   6}}, // the green dinosaur with the yellow car
    { 6,   1,       {0,   any, any}, {6,   any}}, // the dog with planes
    { 6,   3,       {any, any, 0},   {any, any}}, // the toy is placed BEHIND the vehicle
    {10,   0,       {1,   0,   any}, {5,   6}}, // the green dinosaur with the yellow car
    {10,   1,       {2,   any, any}, {7,   any}}, // the caterpillar with carts
    {10,   3,       {any, any, 0},   {any, any}}, // placed UNDER the vehicle
    {11,   0,       {2,   0,   any}, {6,   6}}, // the green duck with the yellow airplane
    {11,   1,       {0,   any, any}, {5,   any}}, // the dog with cars
    {11,   3,       {any, any, 1},   {any, any}}, // on the RIGHT of the vehicle
};
// clang-format on

void expectValues(std::span<const int> wanted, std::span<const int> values, const QString& file)
{
    for (std::size_t category = 0; category < wanted.size(); ++category) {
        if (wanted[category] != any) {
            EXPECT_EQ(values[category], wanted[category]) << file.toStdString() << ", category " << category;
        }
    }
}

TEST(SampleFinder, ShowsTheAnimalAndTheVehiclesThatAGridGamesLegendNames)
{
    const SampleFinder samples(test::packageDir());
    for (const GridLegend& legend : gridLegends) {
        const Game& game = catalogue()[legend.game];
        const Legend& told = gameLegends(game)[legend.corner];
        SCOPED_TRACE(told.caption);
        std::map<QString, PictureRow> rows;
        for (const PictureRow& row :
             samples.database().select(*pictureTableNamed(QString(game.pictureTable)), {}))
            rows[row.file] = row;

        const Puzzle puzzle =
            samples.puzzleOf(game, told.level, samples.find(game, told.level, told.caption));
        // The lower row's animal, and the vehicles that head the columns.
        ASSERT_GE(puzzle.fixed.size(), 4u);
        const QString animal = puzzle.fixed[0].file;
        expectValues(legend.animal, rows.at(animal).categories, animal);
        for (const int column : {2, 3}) {
            const QString vehicle = puzzle.fixed[column].file;
            expectValues(legend.vehicle, rows.at(vehicle).categories, vehicle);
        }
    }
}

} // namespace
} // namespace oskelund::packager
