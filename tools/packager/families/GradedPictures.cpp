// The opposites games' objects and people: four types in four grades, of which grade 0 is the strongest.

#include "cast/Nouns.h"
#include "cast/People.h"
#include "cast/Things.h"
#include "families/Families.h"

#include <array>
#include <functional>

namespace oskelund::packager {
namespace {

constexpr int typeCount = 4;
constexpr int gradeCount = 4;
constexpr QSize size(210, 210);
// Any taller, and pictures would touch when sixteen of them are spread over the field.
constexpr QRectF room(18, 36, 174, 174);

using GradedSet = std::function<Drawing(int type, int grade)>;

Drawing bigToSmall(int type, int grade)
{
    constexpr int ball = 2;
    constexpr std::array scales = {1.0, 0.72, 0.48, 0.27};
    const std::array objects = {noun(ball), noto("wrapped-gift"), noto("potted-plant"), noto("alarm-clock")};
    return objects[type].fit(room, standing).scaled(scales[grade], standing);
}

// Stretching would distort a pencil's point or a building's windows, so each grade has its own drawing.
GradedSet drawnSet(const QString& quality, std::array<const char*, typeCount> objects)
{
    return [=](int type, int grade) {
        return art(QStringLiteral("graded/%1/%2-%3").arg(quality, objects[type]).arg(grade)).placed(room);
    };
}

// They are slender, and would be faint on a small screen.
Drawing longToShort(int type, int grade)
{
    return drawnSet("long", {"pencil", "ruler", "bench", "scarf"})(type, grade).scaled(1.06, 1.7);
}

Drawing happyToSad(int type, int grade)
{
    constexpr std::array sitters = {"moods/boy", "moods/woman", "moods/man", "moods/girl"};
    constexpr std::array faces = {"moods/laughing", "moods/smiling", "moods/glum", "moods/crying"};
    return (art(sitters[type]) + art(faces[grade])).placed(room);
}

Drawing youngToOld(int type, int grade)
{
    using enum Person;
    // clang-format off
    constexpr Person people[gradeCount][typeCount] = {
        {SittingBabyGirl, BabyBoy, CrawlingBabyGirl, Baby},
        {Sister,          Boy,     Girl,             Brother},
        {Mother,          Father,  Woman,            Man},
        {Aunt,            Uncle,   Grandmother,      Grandfather},
    };
    // clang-format on
    return person(people[grade][type]).placed(room);
}

Drawing fastToSlow(int type, int grade)
{
    return vehicle(grade * typeCount + type).fit(room, standing);
}

void addSet(Package& package, const QString& prefix, const GradedSet& set)
{
    for (int type = 0; type < typeCount; ++type) {
        for (int grade = 0; grade < gradeCount; ++grade)
            package.picture(prefix + QString::number(type) + QString::number(grade), size, set(type, grade));
    }
}

} // namespace

void addGradedPictures(Package& package)
{
    addSet(package, "op00_", bigToSmall);
    addSet(package, "op02_", drawnSet("tall", {"building", "fir", "ladder", "vase"}));
    addSet(package, "op04_", longToShort);
    addSet(package, "op05_", drawnSet("thick", {"book", "log", "candle", "pencil"}));
    addSet(package, "op06_", drawnSet("wide", {"door", "window", "road", "river"}));
    addSet(package, "op07_", happyToSad);
    addSet(package, "op08_", youngToOld);
    addSet(package, "op09_", drawnSet("full", {"glass", "bottle", "jar", "jug"}));
    addSet(package, "op11_", fastToSlow);
}

} // namespace oskelund::packager
