#include "puzzle/Spots.h"

#include "puzzle/Geometry.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr double menuButtonSide = 96;
constexpr double repeatButtonSide = 176;
constexpr double mascotSide = 240;
constexpr double edgeGap = 20;

// As fractions of the room that the stage leaves a control, best first.
using Candidates = std::initializer_list<QPointF>;
constexpr Candidates menuButtonCandidates = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr Candidates repeatButtonCandidates = {{0, 1},   {1, 0},    {1, 1},    {0, 0.1},  {0, 0.5},
                                               {1, 0.5}, {0, 0.25}, {0, 0.75}, {0.12, 0}, {0.88, 0}};
constexpr Candidates mascotCandidates = {{0.07, 0}, {1, 0},   {1, 1},   {0, 1},    {0, 0.1},  {0.12, 1},
                                         {0, 0.3},  {0, 0.5}, {1, 0.5}, {0, 0.75}, {1, 0.25}, {1, 0.75}};

std::vector<QRectF> occupiedBy(const Puzzle& puzzle, PictureShapes& pictures)
{
    std::vector<QRectF> occupied;
    for (const FixedPicture& picture : puzzle.fixed)
        occupied.push_back(Figure(pictures, picture.file, picture.scale).ink(picture.topLeft));
    for (const Piece& piece : puzzle.pieces) {
        const Figure figure(pictures, piece.file, piece.scale);
        occupied.push_back(figure.ink(piece.home));
        if (piece.target)
            occupied.push_back(figure.ink(*piece.target));
    }
    return occupied;
}

// Takes the spot that covers least, and adds it to what is occupied.
QRectF takeSpot(double side, Candidates candidates, const QRectF& previous, std::vector<QRectF>& occupied)
{
    std::vector<QRectF> spots;
    if (!previous.isEmpty())
        spots.push_back(previous);
    const QSizeF room = stageSize - QSizeF(side, side) - QSizeF(2 * edgeGap, 2 * edgeGap);
    for (const QPointF at : candidates)
        spots.emplace_back(edgeGap + at.x() * room.width(), edgeGap + at.y() * room.height(), side, side);

    const auto covered = [&](const QRectF& spot) {
        double area = 0;
        for (const QRectF& other : occupied)
            area += (spot & other).width() * (spot & other).height();
        return area;
    };
    return occupied.emplace_back(std::ranges::min(spots, {}, covered));
}

} // namespace

Spots findSpots(const Puzzle& puzzle, PictureShapes& pictures, bool withRepeatButton, bool withMascot,
                const Spots& previous)
{
    std::vector<QRectF> occupied = occupiedBy(puzzle, pictures);
    Spots spots;
    if (withMascot && puzzle.mascot)
        spots.mascot = occupied.emplace_back(squareAround(*puzzle.mascot, mascotSide));
    spots.menuButton = takeSpot(menuButtonSide, menuButtonCandidates, previous.menuButton, occupied);
    if (withRepeatButton)
        spots.repeatButton =
            takeSpot(repeatButtonSide, repeatButtonCandidates, previous.repeatButton, occupied);
    if (withMascot && !puzzle.mascot)
        spots.mascot = takeSpot(mascotSide, mascotCandidates, previous.mascot, occupied);
    return spots;
}

} // namespace oskelund
