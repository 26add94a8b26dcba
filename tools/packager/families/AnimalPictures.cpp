#include "cast/Animals.h"
#include "families/Families.h"

#include <array>

namespace oskelund::packager {
namespace {

using enum Animal;

// The animals that the sentence games name. They line up facing either way.
void addCommonAnimals(Package& package)
{
    constexpr int count = 20;
    constexpr QSize size(150, 150);
    // The games set them as little as 125 beside each other, and in the star 100 above.
    constexpr QRectF box(14, 50, 122, 100);
    constexpr QSize largeSize(210, 210);
    constexpr QRectF largeBox(22, 26, 166, 184);
    for (int number = 0; number < count; ++number) {
        const Drawing facingLeft = animal(number).fit(box, standing);
        package.picture(QStringLiteral("flex_a%1").arg(number), size, facingLeft);
        package.picture(QStringLiteral("anim_a%1").arg(number), largeSize,
                        animal(number).mirrored().fit(largeBox, standing));
    }
}

struct Grade {
    QSizeF room; // that each of its animals fills
    std::array<Animal, 4> types;
};

struct GradedSet {
    const char* prefix;
    std::array<Grade, 4> grades; // the strongest first
};

// The smallest grade still has to be recognised, as a word of the vocabulary too. None is taller than
// 174, or it would touch the row above when a whole set is spread over the stage.
// clang-format off
constexpr GradedSet gradedSets[] = {
    {"op01_", {{ // big to small
        {{202, 174}, {Elephant, Whale,    Rhino,    Hippo}},
        {{146, 130}, {Horse,    Cow,      Lion,     Bear}},
        {{110, 102}, {Monkey,   Bunny,    Cat,      Dog}},
        {{80, 76},   {Mouse,    Frog,     Snail,    Ladybug}},
    }}},
    {"op03_", {{ // tall to short
        {{204, 174}, {Giraffe,  Elephant, Dinosaur, Ostrich}},
        {{190, 130}, {Donkey,   Lion,     Sheep,    Zebra}},
        {{190, 98},  {Cat,      Dog,      Bunny,    Duck}},
        {{100, 71},  {Mouse,    Frog,     Snail,    Ladybug}},
    }}},
    // Fast to slow, where size must give no hint. Graded as people see them, not by a field guide's speeds:
    // an elephant is not a fast animal, however fast it runs, and a cow or a duck is a slow one.
    {"op10_", {{
        {{170, 170}, {Horse,    Eagle,    Lion,     Leopard}},
        {{170, 170}, {Dog,      Kangaroo, Deer,     Ostrich}},
        {{170, 170}, {Cow,      Hippo,    Duck,     Penguin}},
        {{170, 170}, {Sloth,    Turtle,   Snail,    Worm}},
    }}},
};
// clang-format on

constexpr QSize gradedSize(210, 210);

// One ground line for the whole set, so that heights can be compared along a row.
QRectF standingRoom(QSizeF room, double ground)
{
    return {{(gradedSize.width() - room.width()) / 2, ground - room.height()}, room};
}

void addGradedSet(Package& package, const GradedSet& set)
{
    const double ground = (gradedSize.height() + set.grades.front().room.height()) / 2;
    for (size_t grade = 0; grade < set.grades.size(); ++grade) {
        const auto& [room, types] = set.grades[grade];
        const QRectF box = standingRoom(room, ground);
        for (size_t type = 0; type < types.size(); ++type) {
            const QString name = set.prefix + QString::number(type) + QString::number(grade);
            package.picture(name, gradedSize, animal(types[type]).fit(box, standing));
        }
    }
}

// The rarer animals that the vocabulary shows and no graded set has, drawn as those of the speed set.
void addRarerAnimals(Package& package)
{
    constexpr QSizeF room(170, 170);
    const QRectF box = standingRoom(room, (gradedSize.height() + room.height()) / 2);
    for (const Animal rarer : {Frog, Ladybug, Starfish})
        package.picture(QStringLiteral("anim_a%1").arg(int(rarer)), gradedSize,
                        animal(rarer).fit(box, standing));
}

} // namespace

void addAnimalPictures(Package& package)
{
    addCommonAnimals(package);
    for (const GradedSet& set : gradedSets)
        addGradedSet(package, set);
    addRarerAnimals(package);
}

} // namespace oskelund::packager
