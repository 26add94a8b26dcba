#pragma once

#include "games/Generator.h"
#include "games/Placement.h"
#include "games/categories/Picker.h"

#include <map>

namespace oskelund::categories {

Puzzle matchingPuzzle(const PuzzleContext& context, const Picker& picker, Random& random);
Puzzle analogyPuzzle(const PuzzleContext& context, const Picker& picker, Random& random);
Puzzle combinationsPuzzle(const PuzzleContext& context, const Picker& picker, Random& random);
Puzzle oddOneOutPuzzle(const PuzzleContext& context, const Picker& picker, Random& random);
Puzzle visualIntegrationPuzzle(const PuzzleContext& context, const Picker& picker, Random& random);
Puzzle woodenToysPuzzle(const PuzzleContext& context, const Picker& picker, Random& random);

// The levels that have no row of their own, with the rows that their puzzles take in turn.
using MixedLevels = std::map<int, std::vector<int>>;

template <typename Row>
const Row& levelRow(const std::map<int, Row>& rows, const MixedLevels& mixedLevels,
                    const PuzzleContext& context)
{
    const auto mixed = mixedLevels.find(context.level);
    if (mixed == mixedLevels.end())
        return rows.at(context.level);
    return rows.at(mixed->second[context.puzzleNumber % mixed->second.size()]);
}

using Places = std::vector<QPointF>;

// A piece for each picture, centred on the places in random order. The boxes are placed as if at full
// size, so a smaller scale draws a picture towards its top-left corner.
std::vector<Piece> scatter(const std::vector<PictureRow>& pictures, Places places, Random& random,
                           double scale = 1);
// Lets the pieces come in from the left and the right in turn.
void enterFromBothSides(std::vector<Piece>& pieces);
FixedPicture fixedAt(QPointF centre, const PictureRow& picture);

} // namespace oskelund::categories
