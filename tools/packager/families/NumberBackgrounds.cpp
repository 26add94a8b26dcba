/*
 * Paints the backgrounds of the number games and hands them to the package, along with the picture
 * of an empty gap. wallAndDesk comes first in each background, and boards, operation signs and
 * gaps are added over it. Positions come from the layouts in stage units and are turned into the
 * background's units by logical or globalScale, while gap expects a face that is already
 * converted.
 */
#include "cast/MathSigns.h"
#include "families/Families.h"
#include "games/Gaps.h"
#include "games/categories/Layout.h"
#include "games/numbers/Cards.h"

// The number games are played at a desk: the question is on the wall, and the answer cards lie below it.
// They show no objects, since any of them might be counted.

namespace oskelund::packager {
namespace {

using namespace numbers;

constexpr double width = backgroundSize.width();
constexpr double height = backgroundSize.height();

const QColor teal("#23685f");
const QColor gapColour("#fff0c2");
const QColor boardTop("#d5e7e3");
const QColor boardBottom("#e9f3ef");

// `edge` is where the desk begins, on the stage.
Drawing wallAndDesk(double edge)
{
    // From here on everything is in the background's units, so only the edge needs dividing.
    const double top = edge / globalScale;
    Drawing desk = rectangle({0, top, width, height - top}, verticalGradient("#e4cfa9", "#f0e1c4"));
    for (double y = top + 62; y < height; y += 62)
        desk += line({0, y}, {width, y}, {translucent("#b39a72", 0.16), 1.2});
    // The desk goes over the wall, then the shade that fades over its first 14 units, and the edge
    // line last so that it stays crisp.
    return rectangle({0, 0, width, top}, verticalGradient("#fcf9f2", "#f3ecdf")) + desk +
           rectangle({0, top, width, 14}, verticalGradient(translucent("#8a7350", 0.2), Qt::transparent)) +
           line({0, top}, {width, top}, {"#cdb48a", 2});
}

Drawing board(const QRectF& onStage, QColor top = boardTop, QColor bottom = boardBottom)
{
    return rectangle(logical(onStage), verticalGradient(top, bottom), 18, {Qt::white, 4})
        .shadowed(4, {0, 2}, 0.14);
}

// An empty place that the card which belongs there just covers.
Drawing gap(const QRectF& face)
{
    // Text, rim and corners follow the height of the face, so a gap looks alike at any scale. A
    // face 160 high gets a rim of 5, corners of 20 and text of 96.
    const TextStyle style{.size = 0.6 * face.height(), .colour = QColor("#9a6c12"), .bold = true};
    const double rim = face.height() / 32;
    return rectangle(inset(face, rim), gapColour, face.height() / 8, {QColor("#c08a1e"), rim, true}) +
           text("?", face, style);
}

Drawing gapAt(QPointF target, double scale, QSize size = cardSize, const QRectF& face = cardFace)
{
    // The target is the middle of the whole card picture, not of its face. The face's offset
    // inside the picture is therefore scaled and added to the corner.
    return gap({logical(centredAt(target, size, scale)) + face.topLeft() * scale, face.size() * scale});
}

// Three like cells, since the gap may be the second or the third.
Drawing equation(Sign operation, const std::array<double, 3>& columns, double y, double top, double bottom)
{
    // Half the distance between the outer columns is one column's share, less 14 to part the
    // cells. Columns at 400, 960 and 1520 give cells 546 wide.
    const double cellWidth = (columns[2] - columns[0]) / 2 - 14;
    Drawing row;
    for (const double x : columns)
        row += board({x - cellWidth / 2, top, cellWidth, bottom - top});
    // The signs are drawn after the cells because their discs sit halfway between two columns and
    // overlap both neighbours.
    for (const int left : {0, 1}) {
        const QPointF centre = logical(QPointF((columns[left] + columns[left + 1]) / 2, y));
        row += circle(centre, 33, teal, {Qt::white, 3}) +
               mathSign(left == 0 ? operation : Sign::Equals, centre, 40, Qt::white);
    }
    return row;
}

// Visual integration borrows the background of the sums, for pictures that lie further apart.
std::array<double, 3> sharedColumns()
{
    // Each column becomes the mean of the two games' positions, so 500 and 440 give 470, and both
    // games are off the middle by the same small amount.
    std::array<double, 3> columns = equationColumns;
    for (std::size_t index = 0; index < columns.size(); ++index)
        columns[index] = (columns[index] + categories::layout::integrationCells[index].x()) / 2;
    return columns;
}

void addArithmeticBackgrounds(Package& package)
{
    // The card count is part of the background's name, so these two layouts must differ in it.
    constexpr const ArithmeticLayout& few = arithmeticLayout(10);
    constexpr const ArithmeticLayout& many = arithmeticLayout(21);
    for (const Sign operation : {Sign::Plus, Sign::Minus, Sign::Times, Sign::Divide}) {
        // Only the sums of the smaller layout are shared. The larger one keeps equationColumns for
        // Plus as well.
        const auto columns = operation == Sign::Plus ? sharedColumns() : equationColumns;
        package.background(arithmeticBackground(operation, few.cards.count),
                           wallAndDesk(870) + equation(operation, columns, few.equationY,
                                                       numbersAboveBallsY - 160, ballsY + 140));
        package.background(arithmeticBackground(operation, many.cards.count),
                           wallAndDesk(650) + equation(operation, equationColumns, many.equationY,
                                                       many.equationY - 180, many.equationY + 180));
    }
}

Drawing threeNumbers()
{
    // The board reaches from the first card to the gap with the margin around both, so it follows
    // any change to the line.
    const ExpressionLine& line = threeNumberLine;
    const QPointF margin(160, 170);
    return wallAndDesk(650) + board({line.first - margin, line.target() + margin}) +
           gapAt(line.target(), line.scale);
}

// The gap moves with the length of the line, so each puzzle brings its own.
Drawing orderOfOperations()
{
    // The first line alone sets the height of the board, which reaches 160 above and below it. A
    // line at another height would sit off its middle.
    const double y = orderOfOperationsLines.front().first.y();
    return wallAndDesk(660) + board({24, y - 160, stageSize.width() - 48, 320});
}

Drawing comparison()
{
    // The two sides leave 28 between them, and the gap for the sign is drawn last, over that seam.
    const QPointF centre = comparisonTarget;
    const double top = 270;
    const double bottom = 1190;
    return wallAndDesk(1225) + board({QPointF(40, top), QPointF(centre.x() - 14, bottom)}) +
           board({QPointF(centre.x() + 14, top), QPointF(stageSize.width() - 40, bottom)}, "#dbe2f0",
                 "#edf0f8") +
           gapAt(centre, comparisonCards.scale, comparisonSignSize, comparisonSignFace);
}

} // namespace

void addNumberBackgrounds(Package& package)
{
    package.picture(numberGap.picture, numberGap.size, gap(cardFace));
    addArithmeticBackgrounds(package);
    package.background(countBackground, wallAndDesk(1200) + board(boxAround(countTarget, {240, 240})) +
                                            gapAt(countTarget, countCards.scale));
    package.background(threeNumberBackground, threeNumbers());
    package.background(orderOfOperationsBackground, orderOfOperations());
    package.background(comparisonBackground, comparison());
}

} // namespace oskelund::packager
