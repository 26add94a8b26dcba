/*
 * Works out grids of equal square cells and rows of equal shares, and fits drawings into them. The
 * side of a cell comes from the capacity but the number of rows from the count, so a few things
 * keep the size of many and are still centred.
 */
#include "drawing/Groups.h"

namespace oskelund::packager {
namespace {

constexpr double cellMargin = 0.06; // of its side

int dividedUp(int count, int parts)
{
    return (count + parts - 1) / parts;
}

double cellSide(int count, int columns, const QRectF& box)
{
    return std::min(box.width() / columns, box.height() / dividedUp(count, columns));
}

int bestColumns(int count, const QRectF& box)
{
    int best = 1;
    for (int columns = 2; columns <= count; ++columns) {
        // On a tie more columns win: two things in a square box go side by side, not one above the
        // other.
        if (cellSide(count, columns, box) >= cellSide(count, best, box))
            best = columns;
    }
    return best;
}

} // namespace

std::vector<QRectF> cells(int count, const QRectF& box, int capacity)
{
    if (count <= 0)
        return {};
    capacity = std::max(capacity, count);
    const double side = cellSide(capacity, bestColumns(capacity, box), box);
    // These rows fit at `side`, since fewer things never need smaller cells than `capacity` does.
    const int rows = dividedUp(count, bestColumns(count, box));

    std::vector<QRectF> result;
    for (int row = 0; row < rows; ++row) {
        // Five things in two rows give 5 / 2 = 2, then 6 / 2 = 3.
        const int length = (count + row) / rows; // the longer rows are at the bottom
        for (int column = 0; column < length; ++column) {
            const QPointF offset(column - (length - 1) / 2.0, row - (rows - 1) / 2.0);
            result.push_back(inset(boxAround(box.center() + offset * side, {side, side}), side * cellMargin));
        }
    }
    return result;
}

Drawing counted(const Drawing& drawing, int count, const QRectF& box, int capacity)
{
    std::vector<Drawing> copies;
    for (const QRectF& cell : cells(count, box, capacity))
        copies.push_back(drawing.fit(cell));
    return layers(std::move(copies));
}

Drawing sideBySide(const std::vector<Drawing>& drawings, const QRectF& box, double gap, Align align)
{
    // Counting one gap extra makes the last share end at the box's edge: width 320 and gap 10 give
    // three shares of 100.
    const double step = (box.width() + gap) / double(drawings.size());
    QRectF share(box.topLeft(), QSizeF(step - gap, box.height()));
    std::vector<Drawing> placed;
    for (const Drawing& drawing : drawings) {
        placed.push_back(drawing.fit(share, align));
        share.translate(step, 0);
    }
    return layers(std::move(placed));
}

} // namespace oskelund::packager
