#include "drawing/Colours.h"
#include "drawing/Shapes.h"
#include "stored/Levels.h"
#include "stored/Paintings.h"

#include <QLineF>

namespace oskelund::packager {
namespace {

struct Level {
    int level;
    int columns;
    int rows;
    double guide; // how strongly the painting shows through on the board
};

// clang-format off
constexpr Level levels[] = {
    // level, columns, rows, guide
    {25, 3, 3, 0.30},
    {26, 3, 4, 0.25},
    {27, 3, 4, 0.10},
    {28, 4, 4, 0.10},
    {29, 4, 4, 0},
};
// clang-format on

constexpr QSize boardSize(408, 408);
constexpr QRectF board(QPointF(40, 92), boardSize);
constexpr QSize modelSize(176, 176);
constexpr QRectF model(QPointF(228, 534), modelSize);
constexpr QRectF tray(472, 36, 544, 680);
constexpr QPointF mascot(112, 640);

// An edge with a knob, which stands to the left of the way from `from` to `to` if its height is positive.
QPainterPath edge(QPointF from, QPointF to, double knob)
{
    const QPointF along = (to - from) / QLineF(from, to).length();
    const QPointF out(along.y(), -along.x());
    const auto at = [&](double x, double y) {
        return (from + to) / 2 + along * x * std::abs(knob) + out * y * knob;
    };
    QPainterPath path(from);
    if (knob != 0) {
        path.lineTo(at(-0.7, 0));
        path.cubicTo(at(-0.25, 0), at(-0.25, 0.15), at(-0.42, 0.38));
        path.cubicTo(at(-0.68, 0.75), at(-0.35, 1), at(0, 1));
        path.cubicTo(at(0.35, 1), at(0.68, 0.75), at(0.42, 0.38));
        path.cubicTo(at(0.25, 0.15), at(0.25, 0), at(0.7, 0));
    }
    path.lineTo(to);
    return path;
}

// Knobs point one way along a row or column, and the other way along the next. So no piece has two opposite
// knobs, and all fit in the tray at their true size.
QPainterPath outline(const Level& level, int column, int row)
{
    const QSizeF size(board.width() / level.columns, board.height() / level.rows);
    const QRectF cell({column * size.width(), row * size.height()}, size);
    const double knob = 0.22 * std::min(size.width(), size.height());
    const double rightward = row % 2 == 0 ? knob : -knob;
    const double downward = column % 2 == 0 ? -knob : knob;

    QPainterPath path = edge(cell.topLeft(), cell.topRight(), row > 0 ? -downward : 0);
    path.connectPath(edge(cell.topRight(), cell.bottomRight(), column < level.columns - 1 ? rightward : 0));
    path.connectPath(edge(cell.bottomRight(), cell.bottomLeft(), row < level.rows - 1 ? downward : 0));
    path.connectPath(edge(cell.bottomLeft(), cell.topLeft(), column > 0 ? -rightward : 0));
    path.closeSubpath();
    return path;
}

std::vector<QPainterPath> cut(const Level& level)
{
    std::vector<QPainterPath> outlines;
    outlines.reserve(level.columns * level.rows);
    for (int i = 0; i < level.columns * level.rows; ++i)
        outlines.push_back(outline(level, i % level.columns, i / level.columns));
    return outlines;
}

// Lies over the whole painting, leaving a hint of it and the lines of the cut.
Picture veil(const Level& level)
{
    Drawing drawing = rectangle(boxOf(boardSize), translucent(QColor("#f7eedc"), 1 - level.guide));
    for (const QPainterPath& path : cut(level))
        drawing += shape(path, {}, {QColor("#a98c66"), 1.5});
    return {QStringLiteral("veil%1").arg(level.level), boardSize, drawing};
}

Picture reduced(const Picture& painting, const QString& use, QSize size)
{
    const double scale = double(size.width()) / painting.size.width();
    return {painting.name + '_' + use, size,
            painting.drawing.transformed(QTransform::fromScale(scale, scale))};
}

void compose(SceneBuilder& builder, const Level& level, const Picture& painting, Random& random)
{
    const Picture whole = reduced(painting, "whole", boardSize);
    builder.fixed(reduced(painting, "model", modelSize), model.center());
    builder.fixed(whole, board.center());
    builder.fixed(veil(level), board.center());

    const std::vector<QPainterPath> outlines = cut(level);
    std::vector<QPointF> homes = spread(int(outlines.size()), level.columns, tray);
    random.shuffle(homes);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const QRectF box = inset(outlines[i].boundingRect(), -1).toAlignedRect();
        const Drawing piece = whole.drawing.clipped(shape(outlines[i], Qt::black)) +
                              shape(outlines[i], {}, {translucent(QColor("#3a2c20"), 0.55), 1});
        const QString name =
            QStringLiteral("%1_%2x%3_%4").arg(painting.name).arg(level.columns).arg(level.rows).arg(i);
        // A marker of the usual size would accept a small piece on its neighbour's place.
        constexpr double targetScale = 0.2;
        builder.piece({name, box.size().toSize(), piece.moved(-box.topLeft())}, homes[i],
                      board.topLeft() + box.center(), 1, targetScale);
    }
}

} // namespace

void addJigsawLevels(SceneBuilder& builder)
{
    const std::vector<Painting> all = paintings();
    const Drawing hangings = frameAround(board) + rectangle(inset(model, -6), Qt::white, 3).shadowed();
    for (const Level& level : levels) {
        builder.addLevel(0, level.level, [&](int number, Random& random) {
            builder.setting(wall("jigsaw", number, hangings), mascot);
            compose(builder, level, all[subjectOf(level.level, number)].picture, random);
        });
    }
}

} // namespace oskelund::packager
