/*
 * Paints the cars and backgrounds of the sentence games and hands them to the package under fixed
 * names. Small functions return drawings that are summed from back to front, so the order of the
 * terms decides what covers what. The two hose scenes share one garden and one patch of ground.
 * The places for answers are read from the sentence layouts, so a change there moves the painted
 * places too.
 */
#include "cast/Animals.h"
#include "cast/Countryside.h"
#include "families/Families.h"
#include "games/sentences/SentenceLayouts.h"

// The backgrounds are drawn in stage pixels.

namespace oskelund::packager {
namespace {

using sentences::catchUpLayout;
using sentences::gardenHoseLayout;

// Low enough to leave a gap between the cars of a starting grid.
constexpr QSize carSize(sentences::racingCarSize.width(), 132);

// Only the legs are hidden, and the paint is never the colour of the coat.
void addRacingCars(Package& package)
{
    // One number picks the paint, the animal and the file name: entry 4 makes a red car driven by
    // animal(4), named cars_a4. A paint inserted in the middle shifts every later pairing, and a
    // longer list asks for more animals.
    constexpr std::array paints = {Blue,   Violet, Red,  Green,  Red, Blue,  Yellow,
                                   Orange, Green,  Blue, Yellow, Red, Orange};
    for (int number = 0; number < std::ssize(paints); ++number) {
        // The driver has to come before the car, or the whole animal would sit in front of the
        // bodywork.
        const Drawing driver = animal(number).fit({22, 3, 108, 118}, standing);
        package.picture(QStringLiteral("cars_a%1").arg(number), carSize,
                        driver + art("stories/racing-car").tinted(colour(paints[number])));
    }
}

// The top left square is dark, since row and column add up to 0 there; an odd sum gives a pale
// one. On the track the side is 820 / 20 = 41, so the strip of 3 by 20 is 123 wide and exactly as
// tall as the track.
Drawing chequered(QPointF topLeft, int columns, int rows, double side)
{
    Drawing squares;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF square(topLeft + QPointF(column, row) * side, QSizeF(side, side));
            squares += rectangle(square, (row + column) % 2 ? "#fffdf8" : "#5b6168");
        }
    }
    return squares;
}

// It has no lanes: two cars start between the places of three.
Drawing raceTrack()
{
    constexpr QRectF track(0, 470, stageSize.width(), 820);
    constexpr double finish = 490;
    const QRectF winner = boxAround(catchUpLayout.target + QPointF(0, carSize.height()), {340, 330});

    // The pale band is 22 taller than the track on either side and lies under it, so what shows is
    // the two kerbs that the loop below colours in.
    Drawing scene = countryside(350) + tree({880, 420}, 210) + tree({1080, 400}, 160) +
                    tree({130, 410}, 190) + rectangle(track.adjusted(0, -22, 0, 22), "#fffdf8") +
                    rectangle(track, verticalGradient("#efe8dc", "#e6ddcd"));
    for (double x = 0; x < track.right(); x += 160) {
        scene += rectangle({x, track.top() - 22, 80, 22}, "#dd9a90") +
                 rectangle({x, track.bottom(), 80, 22}, "#dd9a90");
    }
    for (const double x : {780, 930, 1080}) {
        // The tip is at (0, 0) and the arms trail to the right, so the arrows point left, towards
        // the finish.
        const Drawing chevron =
            polygon({{0, 0}, {70, -90}, {115, -90}, {45, 0}, {115, 90}, {70, 90}}, "#d8cdb9");
        scene += chevron.moved(x, track.center().y());
    }
    return layers({
        scene,
        chequered({finish, track.top()}, 3, 20, track.height() / 20),
        chequered({finish + 4, 190}, 5, 4, 32).shadowed(4),
        line({finish, 184}, {finish, track.top() - 20}, {"#7b838a", 12}),
        rectangle(winner, "#fdf3d3", 36, {"#b98f2f", 6, true}),
        noto("trophy").fit(boxAround({winner.center().x(), winner.top() - 72}, {130, 130})),
    });
}

Drawing garden()
{
    constexpr double fenceFoot = 600;
    Drawing fence = rectangle({0, fenceFoot - 110, 2048, 16}, "#e6dfcd") +
                    rectangle({0, fenceFoot - 50, 2048, 16}, "#e6dfcd");
    // Pickets 38 wide every 64 leave gaps of 26, through which the rails painted before them show.
    for (double x = 12; x < stageSize.width(); x += 64)
        fence += polygon({{0, 0}, {0, -135}, {19, -156}, {38, -135}, {38, 0}}, "#faf6ea").moved(x, fenceFoot);
    return countryside(540) + tree({110, 570}, 260) + tree({1860, 560}, 300) + fence;
}

// Drops in arcs from the nozzle down to a line on the ground.
Drawing spray(QPointF nozzle, const QLineF& landing, double rise)
{
    constexpr int jets = 6;
    Drawing water;
    for (int jet = 0; jet < jets; ++jet) {
        // Runs from 0 to 1 with both ends included, which is why it divides by one less than the
        // number of jets; there must be at least two.
        const double share = double(jet) / (jets - 1);
        const QPointF end = landing.pointAt(share);
        QPainterPath arc(nozzle);
        // The control point lies above the curve, so no jet climbs the full rise. With a nozzle at
        // 480 and a rise of 480 it goes from y = 192 for the first jet to 0 for the last.
        arc.quadTo({nozzle.x() + (end.x() - nozzle.x()) * 0.6, nozzle.y() - rise * (0.6 + 0.4 * share)}, end);
        water += shape(arc, {}, {"#6db4e0", 7, true});
    }
    return water;
}

// Wide enough for two answers.
QRectF answerGround()
{
    // Half a spacing to the right of the target is midway between it and a second answer one
    // spacing further on.
    return boxAround(gardenHoseLayout.target + QPointF(sentences::answerSpacing / 2, -10), {600, 170});
}

Drawing hoseAndPuddle()
{
    constexpr QPointF nozzle(1130, 480);
    const QRectF puddle = answerGround();
    const QPointF middle = puddle.center();
    return layers({
        garden(),
        ellipse(puddle, radialGradient("#d3ecf8", "#a5d3ee"), {"#3f86b4", 5, true}),
        ellipse(inset(puddle, 38), {}, {"#eaf6fc", 5}),
        ellipse(boxAround(middle + QPointF(-250, 110), {110, 30}), "#a5d3ee"),
        ellipse(boxAround(middle + QPointF(290, 96), {80, 24}), "#a5d3ee"),
        spray(nozzle, {middle - QPointF(190, 20), middle + QPointF(220, -20)}, 480),
        art("stories/garden-hose").moved(nozzle),
    });
}

// Here the place is for the wet or the dry, whichever is asked for, so the water stays well away from it.
Drawing hoseAndLawn()
{
    constexpr QPointF nozzle(900, 400);
    constexpr QPointF bed(1110, 650);
    const QRectF place = answerGround();
    Drawing flowers = ellipse(boxAround(bed, {270, 50}), "#b79a76");
    for (const double x : {-80, 0, 80})
        flowers += noto("tulip").fit(boxAround(bed + QPointF(x, -44), {80, 96})).faded(0.85);
    // The jets end 100 above the middle of the bed, at y = 550, just over the tulips' boxes, which
    // begin at 558.
    return garden() + flowers + spray(nozzle, {bed - QPointF(90, 100), bed + QPointF(90, -100)}, 200) +
           art("stories/garden-hose").moved(nozzle) + standingPlace(place.center(), place.size());
}

// A rider on its mount, neither of them among the toys, with the one whose frame this is picked out.
Drawing roleBadge(QPointF centre, bool rider, QColor colour)
{
    const QColor other("#d9d2c5");
    const Drawing mount = animal(Animal::Donkey).fit({-66, -38, 124, 112}, standing);
    const Drawing monkey = animal(Animal::Monkey).fit({-20, -72, 72, 78}, standing);
    return (circle({}, 100, "#fffdf8", {colour, 8}) + mount.silhouette(rider ? other : colour) +
            monkey.silhouette(rider ? colour : other))
        .moved(centre);
}

// One frame rests on the other, and that one on the floor.
Drawing stackedFrames()
{
    using sentences::carrierPlace;
    using sentences::riderPlace;
    // Each frame is as tall as the two places are apart, so the frames meet halfway between them
    // without a gap. This needs the carrier's place to be the lower one.
    constexpr QSizeF size(600, carrierPlace.y() - riderPlace.y());
    constexpr QRectF lower = boxAround(carrierPlace, size);
    constexpr QRectF upper = boxAround(riderPlace, size);
    const auto frame = [](const QRectF& box, QColor colour, bool rider) {
        // The inset is half the pen's width, which keeps the outer edge of the border on the box
        // and the two frames from overlapping.
        return rectangle(inset(box, 9), lighter(colour, 0.9), 30, {colour, 18}) +
               roleBadge({box.right() + 20, box.top() + 130}, rider, colour);
    };
    return layers({
        rectangle(boxOf(stageSize), verticalGradient("#f7f3ea", "#efe7d8")),
        rectangle({0, lower.bottom() - 40, 2048, 300}, verticalGradient("#e6d8bf", "#dfceb0")),
        ellipse(boxAround({lower.center().x(), lower.bottom()}, {700, 44}), translucent("#6b573a", 0.18)),
        frame(lower, "#a07c52", false),
        frame(upper, "#5f8fa6", true),
    });
}

} // namespace

// The backgrounds pass through fromStage because they are drawn in stage pixels; the cars are
// drawn at their own size and do without it.
void addSentenceScenes(Package& package)
{
    addRacingCars(package);
    package.background("background_catchup", fromStage(raceTrack()));
    package.background("bg_gardenhose_wet", fromStage(hoseAndPuddle()));
    package.background("bg_gardenhose_wet_and_dry", fromStage(hoseAndLawn()));
    package.background("carry_background", fromStage(stackedFrames()));
}

} // namespace oskelund::packager
