/*
 * Draws each figure table's pictures: main parts alone, details alone, and every main part with
 * every detail on it. Rows of attribute values drive it all: they pick the shapes, paints and
 * ornaments, and go with the picture into the table. Values of a detail start at secondPartBase,
 * so they must be brought back to zero before they index a list. Main part and detail are drawn on
 * the same canvas, so that they match when laid over each other, and are turned only once they are
 * put together.
 */
#include "families/Families.h"
#include "games/categories/Picker.h"
#include "package/CrossProduct.h"

namespace oskelund::packager {
namespace {

using categories::secondPartBase;

constexpr QSize figureSize{250, 220};
constexpr QRectF canvas = boxOf(figureSize);
// Leaves air between neighbours on a full sorting table.
constexpr double roomyScale = 0.93;

// A main part (body, train, wings) and a detail that lies on it (ear, windows, pattern).
struct Figure {
    PictureTable table;
    std::array<const char*, 3> shapes;
    std::array<const char*, 3> paints;
    std::array<const char*, 3> detailShapes;
    std::array<const char*, 3> detailPaints;
    // Centres on the canvas, before any turning or scaling. With a body they lie on the right
    // half, and the left ones are derived from them.
    std::array<QPointF, 3> ornaments;
    QSizeF ornamentSize;
    QRectF detailAlone;         // where the detail is shown without its main part
    const char* body = nullptr; // of a figure seen from above: it has two like sides, and turns by rotating
};

const std::array<Figure, 3> figures = {{
    {.table = PictureTable::Elph,
     .shapes = {"elephants/round", "elephants/square", "elephants/sitting"},
     .paints = {"#4a90e2", "#4fb05c", "#a2a7ae"},
     .detailShapes = {"elephants/ear-round", "elephants/ear-pointed", "elephants/ear-wavy"},
     .detailPaints = {"#fca311", "#ee4452", "#b27ae0"},
     .ornaments = {{{127, 57}, {152, 82}, {130, 112}}},
     .ornamentSize = {31, 31},
     .detailAlone = {60, 35, 130, 150}},
    {.table = PictureTable::Tran,
     .shapes = {"trains/steam", "trains/express", "trains/electric"},
     .paints = {"#d93a32", "#35994a", "#2f74d0"},
     .detailShapes = {"trains/windows-round", "trains/windows-diamond", "trains/windows-square"},
     .detailPaints = {"#fca311", "#5cc4f2", "#e878c0"},
     .ornaments = {{{52, 117}, {97, 117}, {142, 117}}},
     .ornamentSize = {26, 26},
     .detailAlone = {37, 35, 176, 150}},
    {.table = PictureTable::Butr,
     .shapes = {"butterflies/wings-round", "butterflies/wings-pointed", "butterflies/wings-scalloped"},
     .paints = {"#4f9df2", "#4db85d", "#7a3cb4"},
     .detailShapes = {"butterflies/pattern-round", "butterflies/pattern-square",
                      "butterflies/pattern-triangle"},
     .detailPaints = {"#fca311", "#e8282f", "#8fe9f0"},
     .ornaments = {{{189, 57}, {154, 94}, {164, 150}}},
     .ornamentSize = {27, 27},
     .detailAlone = {35, 20, 180, 180},
     .body = "butterflies/body"},
}};

// Values 6 and 7; 5 is no ornament. Light against dark tells them apart even when they are tiny.
constexpr std::array ornamentArt = {"ornaments/dot", "ornaments/star"};

Drawing turned(const Figure& figure, const Drawing& drawing, int orientation)
{
    // Clipping comes first, while the drawing still has the canvas's own coordinates; 250 x 220
    // then shrinks to 232.5 x 204.6.
    const Drawing framed = drawing.clipped(canvas).scaled(roomyScale);
    if (orientation == 0)
        return framed;
    return figure.body ? framed.rotated(-90) : framed.mirrored();
}

Drawing bodyOf(const Figure& figure)
{
    return figure.body ? art(figure.body).placed(canvas) : Drawing();
}

Drawing mainPart(const Figure& figure, const Attributes& values)
{
    // The body goes over the wings but, in a whole, under the pattern, which is added later.
    return art(figure.shapes[values[1]]).tinted(figure.paints[values[0]]).placed(canvas) + bodyOf(figure);
}

Drawing detail(const Figure& figure, const Attributes& values)
{
    const auto value = [&](int attribute) { return values[attribute] - secondPartBase; };
    Drawing drawing = art(figure.detailShapes[value(1)]).tinted(figure.detailPaints[value(0)]).placed(canvas);
    // Stops at the first place without an ornament. Value 6 becomes 1 here and picks the dot at
    // index 0; value 7 picks the star.
    for (int i = 0; i < 3 && value(2 + i) > 0; ++i) {
        const Drawing ornament = art(ornamentArt[value(2 + i) - 1]);
        const QPointF place = figure.ornaments[i];
        drawing += ornament.placed(boxAround(place, figure.ornamentSize));
        // The like side gets its twin across the middle of the canvas: 189 becomes 250 - 189 = 61.
        if (figure.body)
            drawing +=
                ornament.placed(boxAround({canvas.width() - place.x(), place.y()}, figure.ornamentSize));
    }
    return drawing;
}

// Colour, shape, and then either no ornament at all or all three.
std::vector<Attributes> allDetails()
{
    std::vector<Attributes> ornaments = crossProduct({2, 2, 2}, secondPartBase + 1);
    // Three values of 5, for no ornament, join the 8 mixes of dots and stars. With 9 looks, that
    // makes 81 details.
    ornaments.insert(ornaments.begin(), Attributes(3, secondPartBase));

    std::vector<Attributes> details;
    for (const Attributes& look : crossProduct({3, 3}, secondPartBase)) {
        for (const Attributes& marks : ornaments)
            details.push_back({look[0], look[1], marks[0], marks[1], marks[2]});
    }
    return details;
}

void addFigure(Package& package, const Figure& figure)
{
    // Paint, shape and orientation give 18 main parts; the two last values stay 0 and fill the row
    // up to the five of a detail.
    const std::vector<Attributes> mainParts = crossProduct({3, 3, 2, 1, 1});
    for (const Attributes& main : mainParts)
        addToTable(package, figure.table, main, figureSize, turned(figure, mainPart(figure, main), main[2]),
                   categories::partType);

    for (const Attributes& values : allDetails()) {
        const Drawing onMain = detail(figure, values);
        // The faint body shows where a pattern belongs; other figures add nothing here. Only this
        // copy is fitted to its box, as onMain must keep its place for the wholes below.
        const Drawing alone = (onMain + bodyOf(figure).faded(0.3)).fit(figure.detailAlone);
        for (const int orientation : {0, 1}) {
            Attributes oriented = values;
            // The orientation is a sixth value and counts from 0, without secondPartBase.
            oriented.push_back(orientation);
            addToTable(package, figure.table, oriented, figureSize, turned(figure, alone, orientation),
                       categories::partType);
        }
        // A whole takes its orientation from the main part, so the detail's values go in without
        // one: 18 x 81 = 1458 pictures for each figure.
        for (const Attributes& main : mainParts)
            addWholeToTable(package, figure.table, main, values, figureSize,
                            turned(figure, mainPart(figure, main) + onMain, main[2]));
    }
}

} // namespace

void addTwoPartFigures(Package& package)
{
    for (const Figure& figure : figures)
        addFigure(package, figure);
}

} // namespace oskelund::packager
