/*
 * Turns a deal of picture files into pieces, matching files, centres and slots by index, so there
 * must be a centre for each file.
 */
#include "games/literacy/Cards.h"

#include "games/Placement.h"

namespace oskelund::literacy {

std::vector<Piece> dealCards(const Deal& deal)
{
    std::vector<Piece> pieces;
    for (const QString& file : deal.files) {
        const std::size_t index = pieces.size();
        Piece piece{.file = file,
                    .home = centredAt(deal.centres.at(index), deal.size, deal.scale),
                    .scale = deal.scale};
        // Cards beyond the last slot get no target: with 5 files and 3 slots, cards 3 and 4.
        if (index < deal.slotFeet.size()) {
            piece.target = standingAt(deal.slotFeet[index], deal.size, deal.scale);
            piece.targetScale = deal.targetScale;
        }
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace oskelund::literacy
