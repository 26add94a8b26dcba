/*
 * Paints the still backgrounds of the category, pattern and sorting games and stores each in the
 * package under the name its layout gives. Positions of things the games place come from those
 * games' own layout headers and pass through logical() into the units of backgroundSize; fixed
 * numbers are already in those units. Scenes are sums of drawings in which later terms cover
 * earlier ones, so the order of the terms matters throughout.
 */
#include "families/Families.h"
#include "games/categories/Layout.h"
#include "games/patterns/Layout.h"
#include "games/sorting/Layout.h"

namespace oskelund::packager {
namespace {

namespace layout = categories::layout;

constexpr QRectF stage = boxOf(backgroundSize);

// Takes two y positions rather than a height, with y growing downwards: band(far, near, ...) fills
// from far down to near across the full stage width.
Drawing band(double top, double bottom, const Fill& fill)
{
    return rectangle({0, top, stage.width(), bottom - top}, fill);
}

// Covers the whole stage, so it has to be the first term of a scene; whatever came before it would
// be hidden.
Drawing wash(QColor top, QColor bottom)
{
    return rectangle(stage, verticalGradient(top, bottom));
}

// Where the answer goes.
Drawing gap(const QRectF& box)
{
    return rectangle(box, translucent(Qt::white, 0.6), 16, {"#4f7396", 3, true});
}

// Where the candidates wait.
Drawing shelf(double top)
{
    return band(top, stage.height(), translucent(Qt::white, 0.45)) +
           band(top, top + 2, translucent(Qt::black, 0.07));
}

// The buildings share the stage width equally, each 6 narrower than its share to leave a slit.
// Since y grows downwards, a height of 96 puts the roof at ground - 96 and the foot exactly on
// ground.
Drawing skyline(double ground)
{
    constexpr std::array heights = {96, 140, 74, 118, 160, 88, 128, 70, 150, 104, 82, 134, 98};
    const double width = stage.width() / heights.size();
    Drawing buildings;
    for (std::size_t i = 0; i < heights.size(); ++i)
        buildings += rectangle({i * width, ground - heights[i], width - 6, double(heights[i])},
                               i % 2 == 0 ? "#d5e2ec" : "#dbe6ef");
    return buildings;
}

// Everything hangs on two layout points: the road runs from 48 above the sample to 24 below it, 72
// in all, and the stop line keeps 5 clear of both edges. The traffic light's box ends at far - 4,
// within the kerb strip that covers the buildings' feet. The answer box reaches 220 above the
// target but only 10 below.
Drawing streetScene(const layout::Street& street)
{
    const QPointF sample = logical(street.sample);
    const QPointF target = logical(street.target);
    const double far = sample.y() - 48;
    const double near = sample.y() + 24;
    const double stopLine = sample.x() + 160;
    return band(0, far, verticalGradient("#dcebf6", "#f1f6f9")) + skyline(far) +
           band(far - 10, far, "#d3d5d2") + band(far, near, "#9ba2aa") +
           band(near, stage.height(), verticalGradient("#ebe9e2", "#dfddd5")) +
           band(near, near + 7, "#cbccc7") + rectangle({stopLine, far + 5, 12, near - far - 10}, "#f6f6f2") +
           art("cars/traffic-light").fit({stopLine + 14, far - 192, 50, 188}, standing) +
           gap({target.x() - 156, target.y() - 220, 312, 230});
}

// Points right and is outlined around the origin, so moving it by centre puts its middle there.
Drawing arrow(QPointF centre)
{
    return polygon({{-30, -8}, {4, -8}, {4, -22}, {32, 0}, {4, 22}, {4, 8}, {-30, 8}}, "#7d96ad")
        .moved(centre);
}

Drawing analogyBoard()
{
    Drawing board = wash("#e4edf0", "#d9e5dc") + shelf(494);
    const auto& cells = layout::analogyCells;
    for (const QPointF& centre : cells) {
        const QRectF box = boxAround(logical(centre), {280, 204});
        board += centre == cells.back() ? gap(box) : rectangle(box, "#fcfbf7", 16, {"#b9c8d1", 2});
    }
    // Adding two cells before converting and halving gives their midpoint only while logical() is
    // a plain scaling; an offset in it would be halved too.
    return board + arrow(logical(cells[0] + cells[1]) / 2) + arrow(logical(cells[2] + cells[3]) / 2);
}

// A pale lane leads from each header into its row or column.
Drawing gridBoard(const layout::Grid& grid)
{
    constexpr QSizeF cellSize{307, 172};
    std::vector<QRectF> cells;
    QRectF bounds;
    for (const QPointF& centre : grid.cells) {
        if (centre != layout::offStage)
            bounds |= cells.emplace_back(boxAround(logical(centre), cellSize));
    }

    // Lanes go down first, then the dark plate, then the cells, so lanes show only outside the
    // plate, and the plate only as a 7-wide border and between cells.
    Drawing board = wash("#eef1f4", "#e3e8ee") + shelf(500);
    for (const QRectF& cell : cells) {
        const QPointF header(logical(grid.animals[0]).x() - 90, logical(grid.vehicles[0]).y() - 62);
        board += rectangle(QRectF(QPointF(header.x(), cell.top() + 10), cell.bottomRight() - QPointF(0, 10)),
                           "#d3e0ee", 18);
        board += rectangle(QRectF(QPointF(cell.left() + 40, header.y()), cell.bottomRight() - QPointF(40, 0)),
                           "#d3e0ee", 18);
    }
    board += rectangle(inset(bounds, -7), "#23426f", 16);
    for (const QRectF& cell : cells)
        board += rectangle(cell, "#fcfbf7", 10);
    return board;
}

Drawing meadow(const layout::Jar& jar)
{
    // The insect itself is not drawn; its box, with the target as top left corner, only sizes the
    // jar.
    const QRectF insect(logical(jar.target), QSizeF(240, 231) * jar.insectScale);
    // Jar and insect share width and bottom edge. At scale 1 the insect is 240 by 231 and the
    // glass 240 by 330, rising 99 above it.
    const QRectF glass(insect.left(), insect.bottom() - insect.width() * 1.375, insect.width(),
                       insect.width() * 1.375);
    const Drawing sprig = noto("herb").silhouette("#cfe0bd");
    return wash("#f3f6e8", "#e1edd0") + sprig.fit({-30, 590, 190, 190}) +
           sprig.mirrored().fit({900, 640, 140, 140}) + sprig.flipped().fit({-20, -20, 150, 150}) +
           ellipse(boxAround({glass.center().x(), glass.bottom() + 4}, {glass.width() * 1.1, 24}),
                   "#cfdcbc") +
           art("insects/jar").placed(glass.translated(0, 8));
}

Drawing workbench(QPointF example)
{
    Drawing bench = wash("#f8f1e4", "#f0e5d1");
    for (double y = 128; y < stage.height(); y += 128)
        bench += band(y, y + 1.5, "#e6d8bf");
    const QRectF tray = boxAround(logical(example), {354, 354});
    return bench + rectangle(tray, "#c9a26d", 24).shadowed(6, {0, 4}, 0.2) +
           rectangle(inset(tray, 10), "#ecd7b2", 16);
}

Drawing patternPath()
{
    // Plates are gathered apart from the ribbon so that they all lie over it. The ribbon starts at
    // the first place, so the first lineTo adds no length.
    const auto& places = patterns::layout::path;
    QPainterPath ribbon(logical(places.front()));
    Drawing plates;
    for (const QPointF& place : places) {
        ribbon.lineTo(logical(place));
        plates += circle(logical(place), 56, "#fdfcf8", {"#9db8b4", 2.5});
    }
    const double columnX = logical(QPointF(patterns::layout::columnX, 0)).x();
    return wash("#e9f1ee", "#dce9e6") + shape(ribbon, {}, {"#9db8b4", 26}) + plates +
           rectangle(boxAround({columnX, 375}, {150, 540}), translucent(Qt::white, 0.55), 24);
}

Drawing sortingBins()
{
    Drawing table = wash("#eee9df", "#f6f3ec");
    for (const int side : {0, 1}) {
        const QRectF bin = logical(sorting::layout::binBox(side));
        table += rectangle(bin, verticalGradient("#c9a26d", "#b58a52"), 26).shadowed(4, {0, 3}, 0.2) +
                 rectangle(inset(bin, 9), verticalGradient("#efe2c9", "#fbf5e8"), 18);
    }
    return table;
}

} // namespace

void addCategoryBackgrounds(Package& package)
{
    for (const layout::Street& street : {layout::quietStreet, layout::busyStreet})
        package.background(street.background, streetScene(street));
    for (const layout::Grid& grid : {layout::oneCellGrid, layout::twoCellGrid, layout::fourCellGrid})
        package.background(grid.background, gridBoard(grid));
    for (const layout::Jar& jar : {layout::largeJar, layout::smallJar})
        package.background(jar.background, meadow(jar));

    package.background(layout::analogyBackground, analogyBoard());
    package.background(layout::fewToysBackground, workbench(layout::exampleBesideFew));
    // The scaled-down example falls within the same tray.
    package.background(layout::manyToysBackground, workbench(layout::exampleBesideMany + QPointF(10, 15)));
    package.background(patterns::layout::background, patternPath());
    package.background(sorting::layout::background, sortingBins());
}

} // namespace oskelund::packager
