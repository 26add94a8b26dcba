/*
 * Turns groups of words into puzzles with positions, for the shelf and for the star. Both share
 * dealt(), which spreads the movable pieces over shuffled homes, and both then give a target to
 * the first piece alone. The pieces group must therefore hold at least one word.
 */
#include "games/vocabulary/VocabularyLayout.h"

#include "games/Placement.h"

namespace oskelund::vocabulary {
namespace {

constexpr auto shelfBackground = "lang_bg_2";
constexpr QPointF shelf{480, 1020};

std::vector<QPointF> homesBesideShelf(size_t count)
{
    switch (count) {
    case 1: return {{1400, 800}};
    case 2: return {{1400, 400}, {1400, 1200}};
    case 3: return {{1150, 400}, {1750, 800}, {1150, 1200}};
    default: return {{1150, 400}, {1150, 1200}, {1750, 400}, {1750, 1200}};
    }
}

std::vector<QPointF> homesInStar(const StarLayout& layout, size_t count)
{
    switch (count) {
    case 1: return {{1050, 850}};
    case 2: return {{850, 850}, {1230, 850}};
    case 3: return {layout.threePieces.begin(), layout.threePieces.end()};
    default: return {layout.fourPieces.begin(), layout.fourPieces.end()};
    }
}

std::vector<Piece> dealt(const Group& group, std::vector<QPointF> homes, Random& random)
{
    // The homes are shuffled and the words are not, so the right piece stays first in the list
    // while its position on the screen varies. There are at most four homes, and at() throws for a
    // fifth word.
    random.shuffle(homes);
    std::vector<Piece> pieces;
    for (const Word word : group.words) {
        pieces.push_back({.file = imageFile(word.picture()),
                          .home = centredAt(homes.at(pieces.size()), word.size(), group.scale),
                          .scale = group.scale});
    }
    return pieces;
}

} // namespace

Puzzle onShelf(const Group& pieces, Random& random)
{
    Puzzle puzzle{.background = imageFile(shelfBackground),
                  .pieces = dealt(pieces, homesBesideShelf(pieces.words.size()), random)};
    puzzle.pieces.front().target = standingAt(shelf, pieces.words.front().size(), pieces.scale);
    return puzzle;
}

Puzzle onStar(const StarLayout& layout, const Group& pieces, const Group& places, Random& random)
{
    Puzzle puzzle{.background = imageFile(starBackground),
                  .pieces = dealt(pieces, homesInStar(layout, pieces.words.size()), random)};
    auto centres = layout.places;
    random.shuffle(centres);
    for (const Word word : places.words) {
        // The number of places set so far is the index, so the first word lands on
        // centres.front(), which the target below relies on. A sixth place would make at() throw.
        const QPointF topLeft = centredAt(centres.at(puzzle.fixed.size()), word.size(), places.scale);
        puzzle.fixed.push_back({imageFile(word.picture()), topLeft, places.scale});
    }
    // If the first place is centred at 960, 250, the piece's target is centred at 1020, 250.
    puzzle.pieces.front().target =
        centredAt(centres.front() + layout.targetOffset, pieces.words.front().size(), pieces.scale);
    return puzzle;
}

} // namespace oskelund::vocabulary
