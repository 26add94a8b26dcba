/*
 * Turns picked pictures into pieces and fixed pictures, working out the corners from the centres
 * that a layout names.
 */
#include "games/categories/Builders.h"

namespace oskelund::categories {

std::vector<Piece> scatter(const std::vector<PictureRow>& pictures, Places places, Random& random,
                           double scale)
{
    // The places are a copy, so the caller's table keeps its order.
    random.shuffle(places);
    std::vector<Piece> pieces;
    for (const PictureRow& picture : pictures) {
        // The count of pieces so far is the index, so there must be at least as many places as
        // pictures.
        const QPointF home = centredAt(places[pieces.size()], picture.size);
        pieces.push_back({.file = picture.file, .home = home, .scale = scale});
    }
    return pieces;
}

void enterFromBothSides(std::vector<Piece>& pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i].entryX = i % 2 == 0 ? queueOnLeft() : queueOnRight();
}

FixedPicture fixedAt(QPointF centre, const PictureRow& picture)
{
    return {.file = picture.file, .topLeft = centredAt(centre, picture.size)};
}

} // namespace oskelund::categories
