/*
 * Flattens the rows into one list of places and draws as many different ones as there are names,
 * so that no two pictures coincide.
 */
#include "games/numbers/Scatter.h"

#include "games/numbers/Cards.h"

namespace oskelund::numbers {

std::vector<FixedPicture> scatter(const QStringList& names, QSize size, double scale,
                                  std::span<const PlaceRow> rows, Random& random)
{
    std::vector<QPointF> places;
    for (const PlaceRow& row : rows) {
        for (int column = 0; column < row.count; ++column)
            places.push_back(row.first + QPointF(row.step * column, 0));
    }
    std::vector<FixedPicture> fixed;
    // The size of fixed is the index of the next name, so names are used in order and only their
    // places are random.
    for (const QPointF place : random.sample(places, int(names.size())))
        fixed.push_back(fixedCard(names[std::ssize(fixed)], place, scale, size));
    return fixed;
}

} // namespace oskelund::numbers
