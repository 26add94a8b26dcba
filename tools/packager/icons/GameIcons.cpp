/*
 * Composes an icon for each game in the catalogue, and the finish icon, on a tinted disc, and
 * hands them to the package as picture files. Five functions return maps from game index to
 * drawing; addGameIcons merges them, derives the memory twins from their originals, then looks up
 * one drawing per catalogue entry. Some pictures are fetched with Package::drawingOf, which throws
 * for a name that has not been added yet. The order therefore matters: families first, then the
 * merge, then the twins, then the files.
 */
#include "icons/GameIcons.h"

#include "cast/Animals.h"
#include "cast/Nouns.h"
#include "cast/People.h"
#include "cast/Things.h"
#include "families/Families.h"
#include "icons/Motifs.h"
#include "progress/Catalogue.h"

#include <map>

namespace oskelund::packager {
namespace {

using namespace motif;
using enum Animal;
using enum Person;

// By game index.
using Motifs = std::map<int, Drawing>;

// The games that hide their pictures while the instruction is spoken, and the games that they are twins of.
const std::map<int, int> memoryTwins = {{9, 8}, {14, 13}, {18, 17}, {20, 19}, {22, 21}, {26, 25}};

// The scene with a round piece lifted out. The white circle covers the spot that the piece leaves,
// and the same circle clips a second copy of the scene. That copy moves from centre (56, 54) to
// (76, 71), so it still overlaps its hole and sticks out past the 80 by 80 scene.
Drawing jigsaw()
{
    const Drawing scene = noto("sunrise-over-mountains").fit({0, 0, 80, 80});
    const Drawing piece = circle({56, 54}, 17, Qt::white);
    return scene + piece + scene.clipped(piece).outlined(Qt::white, 2).shadowed().moved(20, 17);
}

Motifs lookingGames(const Package& package)
{
    const auto picture = [&](const char* name) { return package.drawingOf(name); };
    const Drawing teapot = noto("teapot").fit({0, 0, 60, 60});
    const Drawing ladybird = picture("bugs_0010");
    return {
        {0, alone(teapot.silhouette("#7d7468").moved(24, -26) + teapot.outlined(Qt::white, 1.5))},
        {1, alone(jigsaw())},
        {2, wide(picture("cars_0011") + noto("magnifying-glass-tilted-left").fit({170, 70, 150, 150}))},
        {3, alone(picture("wood_3100"))},
        {4, four(ladybird, ladybird, picture("bugs_3120"), ladybird)},
        {5, assembled(picture("elph_00000"), picture("elph_555550"), picture("elph_00000_55555"))},
        {6, wide(picture("toys_011_555"))},
        {7, four(picture("hous_00000"), picture("hous_20000"), picture("hous_02000"), gap())},
        {10, alone(picture("otop_101_565"))},
        {11, wide(picture("tl_r_220_755"))},
        {15, assembled(picture("butr_20000"), picture("butr_555550"), picture("butr_20000_55555"))},
        {16, assembled(picture("tran_00000"), picture("tran_555550"), picture("tran_00000_55555"))},
        {52, sorted(noun(1, colour(Red)), noun(4, colour(Blue)))},
        {53, sorted(picture("wood_1000"), picture("wood_2800"))},
        {54, sorted(ladybird, picture("bugs_2400"))},
        {55, sorted(picture("elph_00100_55555"), picture("elph_12000_65555"))},
        {56, sorted(picture("tran_00100_55555"), picture("tran_21000_55555"))},
        {57, sorted(picture("butr_00000_55555"), picture("butr_21000_75555"))},
        {58, sorted(picture("otop_011_555"))},
        {59, sorted(picture("toys_221_565"))},
        {60, continued(picture("colr_1"), picture("colr_3"))},
        {61, continued(picture("wood_3100"), picture("wood_4000"))},
        {62, continued(picture("bugs_3120"), picture("bugs_1010"))},
        {63, continued(noun(1, colour(Green)), noun(2, colour(Orange)))},
        {64, continued(picture("cars_0000"), picture("cars_1100"))},
        {65, continued(picture("elph_00000_55555"), picture("elph_10000_65555"))},
        {66, continued(picture("tran_00000_55555"), picture("tran_12000_55555"))},
        {67, continued(picture("butr_00000_55555"), picture("butr_11000_55555"))},
    };
}

Motifs numberGames()
{
    const auto ball = [](int tint) { return noun(2, colour(tint)); };
    // In icon coordinates already, centred on (64, 64): 22 + 84 / 2 and 40 + 48 / 2. So games 12
    // and 41 go without alone() or wide().
    constexpr QRectF shortSum{22, 40, 84, 48};
    const Drawing balls = sideBySide({ball(Red), ball(Red), ball(Red)}, {0, 60, 130, 42}, 3);
    return {
        {12, figures("2+3").fit(shortSum)},
        {23, alone(figures("3").fit({40, 0, 50, 52}) + balls)},
        {24, four(ball(Green), noun(1, colour(Blue)), noun(4, colour(Red)), ball(Green))},
        {39, wide(figures("1+2+3"))},
        {40, alone(figures("(1+2)").fit({0, 0, 90, 36}) + figures("× 3").fit({0, 42, 90, 28}))},
        {41, figures("5>2").fit(shortSum)},
    };
}

Drawing storeys()
{
    // The roof overhangs the 60 wide floors by 8 on both sides. The animals' boxes end at y 38 and
    // 78, 2 above the floor lines, to keep their feet clear of the strokes.
    const Stroke wall{"#b08a5e", 3};
    return polygon({{-8, 0}, {30, -22}, {68, 0}}, "#c9604a", {"#c9604a", 3}) +
           rectangle({0, 0, 60, 40}, "#fff8ea", 0, wall) + rectangle({0, 40, 60, 40}, "#fff8ea", 0, wall) +
           animal(Cat).fit({8, 4, 44, 34}, standing) + animal(Dog).fit({8, 44, 44, 34}, standing);
}

// The one who pulls stands to the left of the load.
Drawing pulling(const Drawing& puller, const Drawing& load)
{
    // The line goes first, so that both figures cover its ends: it runs from x 30 to 76, while the
    // puller's box ends at 48 and the load's begins at 52.
    return wide(line({30, 38}, {76, 44}, {"#b88d55", 3}) + puller.fit({0, 0, 48, 66}, standing) +
                load.fit({52, 0, 62, 66}, standing));
}

Drawing harvest()
{
    return line({48, 66}, {84, 58}, {"#b88d55", 4}) + person(Grandfather).fit({18, 16, 50, 96}, standing) +
           noto("carrot").rotated(-35).fit({64, 24, 48, 86}, standing);
}

Motifs sentenceGames(const Package& package)
{
    const Drawing car = noun(3, colour(Red));
    return {
        {8, alone(noun(7, colour(Blue)).fit({0, 30, 100, 60}, standing) +
                  noun(2, colour(Orange)).fit({31, 20, 38, 38}))},
        {13, storeys().fit({20, 15, 88, 92})},
        {17, wide(animal(Horse).mirrored().fit({0, 10, 66, 60}, standing) +
                  noto("hourglass-not-done").fit({68, 8, 38, 62}, standing))},
        {19, wide(noto("chequered-flag").fit({0, -30, 100, 110}) +
                  package.drawingOf("cars_a0").fit({10, 20, 190, 130}))},
        {21, wide(animal(Elephant).fit({36, 14, 76, 62}, standing) +
                  noto("sweat-droplets").mirrored().rotated(-90).fit({0, 0, 40, 40}))},
        {25, alone(woodenToy(4, colour(Violet)).fit({0, 40, 80, 54}, standing) +
                   woodenToy(8, colour(Orange)).fit({18, 0, 50, 46}, standing))},
        {68, harvest()},
        {69, pulling(animal(Cow), art("stories/cart"))},
        {70, pulling(person(Mother).mirrored(), car)},
        {71, pulling(animal(Giraffe), noun(3, colour(Blue)))},
    };
}

// Stout and slanting, to fill the disc.
Drawing pencils(const Package& package)
{
    // Both are stretched to a height of 26 but to lengths of 112 and 58, so long and short still
    // differ. The turn comes before the fit, so that the slanted pair is what fills the box.
    const Drawing both = package.drawingOf("op04_00").stretched({0, 0, 112, 26}) +
                         package.drawingOf("op04_02").stretched({10, 35, 58, 26});
    return both.rotated(-35).fit({14, 16, 94, 94});
}

Motifs oppositesGames(const Package& package)
{
    // The strongest and the weakest grade of one type, at their true sizes.
    const auto extremes = [&](const QString& type, double dx) {
        // `type` lacks its last digit: "op00_0" becomes "op00_00" and "op00_03". The two are
        // joined before the fit, so that one scale applies to both; fitted apart, they would lose
        // their difference in size.
        const Drawing both = package.drawingOf(type + '0') + package.drawingOf(type + '3').moved(dx, 0);
        return both.fit({17, 24, 94, 78});
    };
    const auto compared = [](const Drawing& strong, const Drawing& weak) {
        // Both boxes end at y 72, so the two stand on one ground, and the second box is half as
        // wide as the first.
        return wide(strong.fit({0, 0, 68, 72}, standing) + weak.fit({72, 38, 34, 34}, standing));
    };
    // Placed in icon coordinates, so it is added after compared() and pair() have done their fit;
    // inside them it would be scaled with the scene.
    const Drawing reading = badge(noto("open-book"));
    return {
        {27, extremes("op00_0", 122)},
        {28, compared(animal(Elephant), animal(Mouse))},
        {29, extremes("op02_1", 105)},
        {30, compared(animal(Giraffe), animal(Duck))},
        {31, pencils(package)},
        {32, extremes("op05_2", 100)},
        {33, extremes("op06_0", 125)},
        {34, extremes("op07_1", 150)},
        {35, person(Grandmother).fit({28, 20, 44, 86}, standing) +
                 person(SittingBabyGirl).mirrored().fit({70, 60, 36, 42}, standing)},
        {36, extremes("op09_0", 130)},
        {37, compared(animal(Horse), animal(Snail))},
        {38, pair(vehicle(0), vehicle(9))},
        {44, compared(animal(Hippo), animal(Frog)) + reading},
        {45, compared(animal(Ostrich), animal(Cat)) + reading},
        {46, compared(animal(Leopard), animal(Turtle)) + reading},
        {47, pair(vehicle(1), vehicle(10)) + reading},
    };
}

Motifs wordGames(const Package& package)
{
    const auto card = [&](int tint) { return package.drawingOf("colr_" + QString::number(tint)); };
    // The girl is added last, so she stands in front of the parents, who are moved 62 to either
    // side.
    const Drawing family =
        person(Father).moved(-62, 0) + person(Mother).mirrored().moved(62, 0) + person(Girl);
    return {
        {42, noto("open-book").fit({24, 20, 80, 54}) + wordCard("Abc").fit({32, 78, 64, 30})},
        {43, wordCard("Abc").fit({22, 62, 76, 38}) + noto("pencil").fit({56, 20, 52, 52})},
        {48, named(animal(Dog))},
        {49, named(card(Red) + card(Blue).moved(130, 0) + card(Yellow).moved(65, 112))},
        {50, named(family)},
        {51, named(noun(8))},
        {72, negated(card(Green))},
        {73, negated(animal(Sheep))},
        {74, negated(person(Father))},
        {75, negated(noun(6))},
        {76, named(animal(Penguin))},
        {77, named(vehicle(5))},
        {78, named(food(1).fit({20, 0, 60, 60}) + food(0).fit({0, 22, 46, 46}))},
    };
}

Drawing disc(QColor tint)
{
    return ellipse(boxOf(iconSize), radialGradient(lighter(tint, 0.9), lighter(tint, 0.55)));
}

// The three tints hold the same channel values, 137, 159 and 204, in turned order, so they differ
// in hue but match in lightness and saturation. A new category needs a case here, or it gets the
// invalid colour at the end.
QColor categoryColour(GameCategory category)
{
    switch (category) {
    case GameCategory::Comprehension: return {159, 204, 137};
    case GameCategory::Cognition: return {137, 159, 204};
    case GameCategory::Attention: return {204, 137, 159};
    }
    return {};
}

} // namespace

void addGameIcons(Package& package)
{
    Motifs motifs = numberGames();
    // These four share one signature, which the list needs; numberGames takes no package and so
    // starts the map. merge() keeps the entry already there when an index turns up twice.
    for (const auto games : {lookingGames, sentenceGames, oppositesGames, wordGames})
        motifs.merge(games(package));
    // The originals must be in the map by now, as at() throws for one that is not. Game 9, for
    // example, gets the whole icon of game 8 with a brain on its rim, so a change to 8 shows in
    // both.
    for (const auto& [twin, original] : memoryTwins)
        motifs[twin] = motifs.at(original) + badge(noto("brain"));

    // The catalogue decides which icons are made. A game without a motif stops the run through
    // at(), while a motif that no game asks for is passed over.
    for (const Game& game : catalogue())
        package.pictureFile(gameIcon(game), iconSize,
                            disc(categoryColour(game.category)) + motifs.at(game.index));

    // One drawing serves three balloons: the blue and green copies are turned 26 either way, and
    // the untinted one is added last, in front.
    const Drawing balloon = noto("balloon");
    const auto tinted = [&](int tint, double turn) {
        return balloon.recoloured(colour(tint)).rotated(turn, standing);
    };
    package.pictureFile(finishIcon, iconSize,
                        disc("#f2c14e") + alone(tinted(Blue, -26) + tinted(Green, 26) + balloon));
}

} // namespace oskelund::packager
