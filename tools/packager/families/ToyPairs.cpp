#include "families/Families.h"
#include "games/categories/Picker.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

using categories::secondPartBase;

constexpr QSize pairSize{200, 160};
constexpr QSizeF vehicleSize{124, 92};
constexpr QSizeF animalSize{66, 66};
// A vehicle alone is lifted by this much, so that it stands on the rim of the grid.
constexpr QPointF aboveGrid{0, 10};

constexpr std::array animalPaints = {Green, Red, Violet};
constexpr std::array vehiclePaints = {Blue, Yellow};

struct Vehicle {
    const char* art;
    double seatX; // the middle of its cabin
};

constexpr std::array<Vehicle, 3> vehicles = {
    {{"toy-vehicles/car", 80}, {"toy-vehicles/plane", 61}, {"toy-vehicles/cart", 74}}};

enum Relation { Behind, InFront, Under, OnTop, Left, Right, Inside };

struct ToyTable {
    PictureTable table;
    std::array<const char*, 3> animals;
    std::array<Relation, 3> relations;
    double scale;  // as large as the widest or tallest relation allows
    QRectF ground; // shows depth, and which two belong together in a row of pairs
};

constexpr std::array<ToyTable, 3> toyTables = {{
    {PictureTable::Toys, {"dog", "sauropod", "duck"}, {Behind, InFront, Inside}, 1.03, {-76, 14, 152, 48}},
    {PictureTable::Otop, {"dog", "sauropod", "bug"}, {Under, OnTop, Inside}, 0.93, {}},
    {PictureTable::TlR, {"dog", "sauropod", "duck"}, {Left, Right, Inside}, 0.88, {-102, 30, 204, 28}},
}};

// Everything is composed around the origin, and faces left until it is turned.

Drawing mirroredAtOrigin(const Drawing& drawing)
{
    return drawing.transformed(QTransform::fromScale(-1, 1));
}

Drawing animalOf(const ToyTable& toys, const Attributes& values)
{
    const QColor paint = colour(animalPaints[values[1]]);
    return noto(toys.animals[values[0]])
        .recoloured(paint)
        .fit(boxAround({}, animalSize), standing)
        .outlined(Qt::white, 1.5);
}

// With a passenger, who sits between its glass and its shell.
Drawing vehicleOf(const Attributes& values, const Drawing& passenger = {})
{
    const Drawing vehicle = art(vehicles[values[0] - secondPartBase].art)
                                .tinted(colour(vehiclePaints[values[1] - secondPartBase]))
                                .placed(boxAround({}, vehicleSize));
    return vehicle.without(".shell") + passenger + vehicle.without(".glass");
}

Drawing facing(const Attributes& vehicleValues, const Drawing& drawing)
{
    return vehicleValues[2] == secondPartBase ? drawing : mirroredAtOrigin(drawing);
}

Drawing pairOf(const Drawing& animal, const Attributes& vehicleValues, Relation relation)
{
    const auto turned = [&](const Drawing& drawing) { return facing(vehicleValues, drawing); };
    const Drawing vehicle = vehicleOf(vehicleValues);
    const double seatX = vehicles[vehicleValues[0] - secondPartBase].seatX - vehicleSize.width() / 2;

    switch (relation) {
    // "Behind" may mean farther away or at the tail, and "in front" nearer or at the nose. Both are shown
    // at once, so that either reading finds the answer.
    case Behind: return turned(mirroredAtOrigin(animal).moved(50, 2) + vehicle.moved(-20, 6));
    case InFront: return turned(vehicle.moved(16, -4) + animal.moved(-30, 25));
    case Under: return turned(animal.moved(0, 44) + vehicle.moved(0, -31));
    case OnTop: return turned(vehicle.moved(0, 32) + animal.moved(seatX, -44));
    // Left and right are the viewer's, whichever way the vehicle faces.
    case Left: return turned(animal).moved(-65, 13) + turned(vehicle).moved(36, 0);
    case Right: return turned(animal).moved(65, 13) + turned(vehicle).moved(-36, 0);
    case Inside: return turned(vehicleOf(vehicleValues, animal.scaled(0.86).moved(seatX + 2, -2)));
    }
    return {};
}

void addToyTable(Package& package, const ToyTable& toys)
{
    const auto onCanvas = [&](const Drawing& drawing) {
        return drawing.transformed(QTransform::fromScale(toys.scale, toys.scale))
            .moved(boxOf(pairSize).center());
    };
    const std::vector<Attributes> allAnimals = crossProduct({3, 3, 3});
    const std::vector<Attributes> allVehicles = crossProduct({3, 2, 2}, secondPartBase);

    // An animal alone does not show where it is to go, and has room to be larger.
    for (const Attributes& animal : allAnimals)
        addToTable(package, toys.table, animal, pairSize, onCanvas(animalOf(toys, animal).scaled(1.4)),
                   categories::partType);
    for (const Attributes& vehicle : allVehicles)
        addToTable(package, toys.table, vehicle, pairSize,
                   facing(vehicle, vehicleOf(vehicle)).moved(boxOf(pairSize).center() - aboveGrid),
                   categories::partType);

    const Drawing ground = toys.ground.isEmpty() ? Drawing() : ellipse(toys.ground, "#d9dfd2");
    for (const Attributes& animal : allAnimals) {
        for (const Attributes& vehicle : allVehicles)
            addWholeToTable(
                package, toys.table, animal, vehicle, pairSize,
                onCanvas(ground + pairOf(animalOf(toys, animal), vehicle, toys.relations[animal[2]])));
    }
}

} // namespace

void addToyPairs(Package& package)
{
    for (const ToyTable& toys : toyTables)
        addToyTable(package, toys);
}

} // namespace oskelund::packager
