#include "families/Families.h"
#include "games/Gaps.h"
#include "games/literacy/Cards.h"
#include "games/literacy/LiteracyLayout.h"
#include "games/opposites/Comparison.h"
#include "games/opposites/OppositesLayout.h"
#include "games/phrases/PhraseLayout.h"

// The games of phrases, reading, writing and opposites share one quiet room. It holds no objects, since any
// of them could be taken for an answer, and a stand or a shelf always marks where answers go.

namespace oskelund::packager {
namespace {

constexpr double width = backgroundSize.width();
constexpr double height = backgroundSize.height();

const QColor recessTop("#c5dddb");
const QColor recessBottom("#eaf4f0");
const Stroke invitation{QColor("#478685"), 2.5, true};

// Faintly striped wallpaper, lit from the middle of the room.
Drawing wall(double bottom)
{
    Drawing paper = rectangle({0, 0, width, bottom}, verticalGradient("#f8f2e6", "#f0e6d4"));
    for (double x = 16; x < width; x += 64)
        paper += rectangle({x, 0, 32, bottom}, translucent(Qt::white, 0.22));
    return paper + ellipse({160, -120, 960, 920},
                           radialGradient(translucent(Qt::white, 0.7), translucent(Qt::white, 0)));
}

// Boards that run towards a point above the middle of the stage.
Drawing floorFrom(double top)
{
    const QRectF area(0, top, width, height - top);
    const QPointF vanishing(width / 2, top - 900);
    const double spread = (height - vanishing.y()) / (top - vanishing.y());
    Drawing boards = rectangle(area, verticalGradient("#e6d8c0", "#f3e9d7"));
    for (double x = -480; x <= 480; x += 64)
        boards +=
            line({width / 2 + x, top}, {width / 2 + x * spread, height}, {translucent("#b39a72", 0.16), 1.2});
    return boards + rectangle({0, top, width, 14},
                              verticalGradient(translucent("#8a7350", 0.16), translucent("#8a7350", 0)));
}

Drawing room(double floorTop)
{
    const Drawing skirting =
        rectangle({0, floorTop - 22, width, 22}, verticalGradient("#ffffff", "#f6f1e7")) +
        line({0, floorTop - 22}, {width, floorTop - 22}, {"#e2d8c6", 1.5});
    return wall(floorTop) + floorFrom(floorTop) + skirting;
}

// A wooden board under `above`, on which things stand at its lower edge. `depth` shows behind and before
// them.
Drawing shelf(const QRectF& above, double depth)
{
    const double front = above.bottom() + depth;
    const double overhang = std::min(depth / 4 + 6, above.left() - 2);
    const QRectF edge(above.left() - overhang, front, above.width() + 2 * overhang, 12);
    const QList<QPointF> top = {{above.left(), above.bottom() - depth},
                                {above.right(), above.bottom() - depth},
                                edge.topRight(),
                                edge.topLeft()};
    return rectangle(edge.adjusted(6, 8, -6, 8), translucent("#4a3a24", 0.25), 6).blurred(5) +
           polygon(top, verticalGradient("#e2c596", "#f0dbb4")) +
           rectangle(edge, verticalGradient("#d2ab72", "#bd935a"), 2);
}

// A low round stand under a spotlight. Nothing rises behind it for a large answer to cross, and it has no
// legs, with which it would be a table.
Drawing roomWithStand(const QRectF& topOnStage)
{
    constexpr double floorTop = 375;
    constexpr double thickness = 24;
    const QRectF top = logical(topOnStage);
    const QPointF middle = top.center();
    const QList<QPointF> beam = {
        {middle.x() - 40, -20}, {middle.x() + 40, -20}, {top.right(), middle.y()}, {top.left(), middle.y()}};
    const Fill side = horizontalGradient("#8dbbb6", "#5f9794");
    return room(floorTop) + polygon(beam, translucent(Qt::white, 0.6)).blurred(10) +
           ellipse(inset(top, -4).translated(0, thickness + 5), translucent("#4a3a24", 0.28)).blurred(6) +
           ellipse(top.translated(0, thickness), side) +
           rectangle({top.left(), middle.y(), top.width(), thickness}, side) + ellipse(top, recessTop) +
           ellipse(top.adjusted(16, 8, -16, -8), translucent(Qt::white, 0.8), invitation);
}

void addStands(Package& package)
{
    using namespace phrases;
    // The games of numbers and vocabulary use the larger one too, a little behind and before this foot.
    const QRectF roomy = boxAround(roomyPlace.foot - QPointF(20, 48), {730, 226});
    package.background(roomyPlace.background, roomWithStand(roomy));
    const QRectF crowded = boxAround(crowdedPlace.foot - QPointF(0, 24), {570, 180});
    package.background(crowdedPlace.background, roomWithStand(crowded));
}

// An empty place on a shelf.
Drawing recess(const QRectF& box, double rim = invitation.width)
{
    return rectangle(box, verticalGradient(recessTop, recessBottom), 12, {invitation.colour, rim, true});
}

constexpr double shelfDepth = 11;

// The box that pictures of `size` cover, standing on these points of the stage.
QRectF span(const std::vector<QPointF>& feet, QSizeF size)
{
    QRectF box;
    for (const QPointF foot : feet)
        box |= QRectF(logical(foot) - QPointF(size.width() / 2, size.height()), size);
    return box;
}

// One shelf serves phrases of several lengths. Each puzzle stands a gap on it for each word.
QRectF phraseBox(const literacy::LiteracyLayout& layout, int fewestWords, int mostWords,
                 double (*cardScale)(int))
{
    QRectF box;
    for (int words = fewestWords; words <= mostWords; ++words)
        box |= span(layout.slotFeet.at(words), QSizeF(literacy::wordCardSize) * cardScale(words));
    return box.adjusted(-4, 0, 4, 0);
}

void addLiteracyBackgrounds(Package& package)
{
    using namespace literacy;
    // The floor reaches up to where an object stands behind the table. The time-order game stands its
    // animals on the front of this shelf.
    const QRectF phrase = phraseBox(readingLayout, 1, 4, readingCardScale);
    package.background(readingBackground, room(70) + shelf(phrase.translated(0, 16), shelfDepth + 16));
    for (const int words : {2, 4, 6}) {
        const auto largestScale = [](int count) { return writingCardScale(count, count); };
        package.background(writingBackground(words),
                           room(292) +
                               shelf(phraseBox(writingLayout, words - 1, words, largestScale), shelfDepth));
    }
}

// Shows where a row starts and which way it runs.
Drawing arrow(QPointF from, QPointF to)
{
    const QColor colour = invitation.colour;
    return line(from, to, {colour, 4}) + circle(from, 8, colour) +
           polygon({to + QPointF(8, 0), to + QPointF(-14, -11), to + QPointF(-14, 11)}, colour, {colour, 2});
}

// Each puzzle stands its own gaps on these shelves, since a word is much lower than a picture.
Drawing slotRow(const std::vector<QPointF>& feet)
{
    const double shelfWidth = feet.size() == 4 ? 178 : 230;
    Drawing row;
    for (const QPointF foot : feet)
        row += shelf(span({foot}, {shelfWidth, 1}), shelfDepth);
    if (feet.size() > 1)
        row += arrow(logical(feet.front()) + QPointF(0, 56), logical(feet.back()) + QPointF(0, 56));
    return row;
}

void addOppositesBackgrounds(Package& package)
{
    using namespace opposites;
    for (const auto& [count, feet] : slotRows)
        package.background(rowBackground(count), room(440) + slotRow(feet));
    const QRectF tray =
        span(pictureTraySlots.at(objectTypeCount), QSizeF(gradedPictureSize) * trayPictureScale)
            .adjusted(-8, -4, 8, 0);
    package.background(trayBackground, room(740) + recess(tray) + shelf(tray, shelfDepth));
}

} // namespace

void addLanguageBackgrounds(Package& package)
{
    // Narrower than their card, since the cards of a long phrase touch.
    package.picture(wordGap.picture, wordGap.size, recess(boxOf(wordGap.size, 6).adjusted(8, 0, -8, 0), 4));
    package.picture(pictureGap.picture, pictureGap.size, recess(boxOf(pictureGap.size, 3)));
    addStands(package);

    // The floor reaches up past the baskets behind the furniture.
    package.background(phrases::furnitureBackground, room(150));
    package.background(phrases::pairedFurnitureBackground, room(150 * phrases::pairedFurnitureScale));

    addLiteracyBackgrounds(package);
    addOppositesBackgrounds(package);
}

} // namespace oskelund::packager
