#include "families/ToyPairs.h"

#include "families/Families.h"
#include "games/categories/Picker.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

using categories::secondPartBase;

// Six candidates stand so close that a pair must keep within 158 x 142, or be low if it is wider.
constexpr QSize pairSize{200, 160};
constexpr QSizeF vehicleSize{124, 92};
constexpr QSizeF animalSize{72, 63};

// The words are what the legends of the games call them.
struct Paint {
    const char* colour;
    const char* word;
};

// Green, red and violet, far enough apart in lightness for those who confuse the hues.
constexpr std::array<Paint, 3> animalPaints = {
    {{"#62c13f", "green"}, {"#d0241f", "red"}, {"#7b4fd6", "violet"}}};
constexpr std::array<Paint, 2> vehiclePaints = {{{"#2f86ea", "blue"}, {"#fbc91b", "yellow"}}};

struct Vehicle {
    const char* art;
    double seatX; // the middle of its cabin
    const char* word;
};

constexpr std::array<Vehicle, 3> vehicles = {
    {{"toys/car", 80, "car"}, {"toys/plane", 61, "airplane"}, {"toys/cart", 74, "cart"}}};

enum class Relation { Behind, InFront, Under, OnTop, Left, Right, Inside };
using enum Relation;

constexpr std::array relationWords = {"behind",         "in front of",     "under", "on top of",
                                      "on the left of", "on the right of", "inside"};

struct Animal {
    const char* art;
    const char* word;
};

struct ToyTable {
    PictureTable table;
    std::array<Animal, 3> animals;
    std::array<Relation, 3> relations;
};

constexpr Animal dog{"nouns/dog", "dog"};
constexpr Animal dinosaur{"toys/dinosaur", "dinosaur"};
constexpr Animal duck{"toys/duck", "duck"};
constexpr Animal caterpillar{"toys/caterpillar", "caterpillar"};

constexpr std::array<ToyTable, 3> toyTables = {{
    {PictureTable::Toys, {dog, dinosaur, duck}, {Behind, InFront, Inside}},
    {PictureTable::Otop, {dog, dinosaur, caterpillar}, {Under, OnTop, Inside}},
    {PictureTable::TlR, {dog, dinosaur, duck}, {Left, Right, Inside}},
}};

// Everything is composed around the origin, and faces left until it is turned.

Drawing zoomed(const Drawing& drawing, double factor)
{
    return drawing.transformed(QTransform::fromScale(factor, factor));
}

Drawing animalOf(const ToyTable& toys, const Attributes& values)
{
    return art(toys.animals[values[0]].art)
        .tinted(animalPaints[values[1]].colour)
        .placed(boxAround({}, animalSize));
}

// With a passenger, who sits between its glass and its shell.
Drawing vehicleOf(const Attributes& values, const Drawing& passenger = {})
{
    const Drawing vehicle = art(vehicles[values[0] - secondPartBase].art)
                                .tinted(vehiclePaints[values[1] - secondPartBase].colour)
                                .placed(boxAround({}, vehicleSize));
    return vehicle.without(".shell") + passenger + vehicle.without(".glass");
}

Drawing facing(const Attributes& vehicleValues, const Drawing& drawing)
{
    return vehicleValues[2] == secondPartBase ? drawing : drawing.transformed(QTransform::fromScale(-1, 1));
}

// Shows depth, and which two belong together in a row of pairs.
Drawing ground(const QRectF& box)
{
    return rectangle(box, "#d6d4cc", 12);
}

constexpr QRectF deepGround{-78, -18, 156, 88};

// What is nearer stands lower and hides the other. An animal behind also keeps to the tail, for those who
// take the word in that sense.
Drawing behind(const Drawing& animal, const Drawing& vehicle)
{
    return ground(deepGround) + zoomed(animal, 1.08).moved(36, -35) + zoomed(vehicle, 1.08).moved(-10, 14);
}

Drawing inFront(const Drawing& animal, const Drawing& vehicle)
{
    return ground(deepGround) + zoomed(vehicle, 1.08).moved(2, -21) +
           zoomed(animal, 1.18).outlined(Qt::white, 2.5).moved(-2, 27);
}

// The vehicle stands on a ramp, or it would seem to float.
Drawing under(const Drawing& animal, const Drawing& vehicle)
{
    return art("toys/ramp").placed({-66, 4, 132, 66}) + zoomed(vehicle, 0.84).moved(0, -34) +
           zoomed(animal, 0.92).moved(0, 41);
}

Drawing pairOf(const Drawing& animal, const Attributes& vehicleValues, Relation relation)
{
    const auto turned = [&](const Drawing& drawing) { return facing(vehicleValues, drawing); };
    const Drawing vehicle = vehicleOf(vehicleValues);
    const double seatX = vehicles[vehicleValues[0] - secondPartBase].seatX - vehicleSize.width() / 2;
    // Left and right are the viewer's, whichever way the vehicle faces.
    const auto beside = [&](int side) {
        const Drawing row = ground({-102, 30, 204, 14}) + turned(animal).moved(side * 66, 10) +
                            turned(vehicle).moved(side * -39, -4);
        return zoomed(row, 0.9);
    };

    switch (relation) {
    case Behind: return turned(behind(animal, vehicle));
    case InFront: return turned(inFront(animal, vehicle));
    case Under: return turned(zoomed(under(animal, vehicle), 0.95));
    case OnTop: return turned(zoomed(vehicle.moved(0, 31) + animal.moved(seatX, -45), 0.89));
    case Left: return beside(-1);
    case Right: return beside(1);
    case Inside:
        return turned(zoomed(vehicleOf(vehicleValues, zoomed(animal, 0.86).moved(seatX + 1, -5)), 1.2));
    }
    return {};
}

void addToyTable(Package& package, const ToyTable& toys)
{
    constexpr QPointF centre = boxOf(pairSize).center();
    // A vehicle alone is lifted, so that it stands on the rim of the grid.
    constexpr QPointF aboveGrid = centre - QPointF(0, 10);
    const std::vector<Attributes> allAnimals = crossProduct({3, 3, 3});
    const std::vector<Attributes> allVehicles = crossProduct({3, 2, 2}, secondPartBase);

    for (const Attributes& vehicle : allVehicles)
        addToTable(package, toys.table, vehicle, pairSize,
                   facing(vehicle, vehicleOf(vehicle)).moved(aboveGrid), categories::partType);
    for (const Attributes& values : allAnimals) {
        const Drawing animal = animalOf(toys, values);
        // Alone, it does not show where it is to go, and has room to be larger.
        addToTable(package, toys.table, values, pairSize, zoomed(animal, 1.6).moved(centre),
                   categories::partType);
        for (const Attributes& vehicle : allVehicles)
            addWholeToTable(package, toys.table, values, vehicle, pairSize,
                            pairOf(animal, vehicle, toys.relations[values[2]]).moved(centre));
    }
}

// Such as "green dinosaur", "yellow car" or "green dinosaur inside yellow car".
QString wordsOf(const ToyTable& toys, const PictureRow& row)
{
    const auto& values = row.categories;
    const auto vehicleWords = [&](int first) {
        return QString("%1 %2").arg(vehiclePaints.at(values[first + 1] - secondPartBase).word,
                                    vehicles.at(values[first] - secondPartBase).word);
    };
    if (values[0] >= secondPartBase)
        return vehicleWords(0);
    const QString animal =
        QString("%1 %2").arg(animalPaints.at(values[1]).word, toys.animals.at(values[0]).word);
    if (row.type != categories::wholeType)
        return animal;
    return QString("%1 %2 %3")
        .arg(animal, relationWords[size_t(toys.relations.at(values[2]))], vehicleWords(3));
}

} // namespace

void addToyPairs(Package& package)
{
    for (const ToyTable& toys : toyTables)
        addToyTable(package, toys);
}

QHash<QString, QString> toyPictureWords(const PictureDatabase& database)
{
    QHash<QString, QString> words;
    for (const ToyTable& toys : toyTables) {
        for (const PictureRow& row : database.select(toys.table, {}))
            words.insert(row.file, wordsOf(toys, row));
    }
    return words;
}

} // namespace oskelund::packager
