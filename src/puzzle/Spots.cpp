/*
 * Places the menu button, the repeat button and the mascot where they hide least of a puzzle. A
 * Floor collects the rectangles already taken, scores a fixed list of candidate squares against
 * them, and takes in each button once it is placed, so that later controls keep clear of it. The
 * order in findSpots() therefore decides who gets the better place.
 */
#include "puzzle/Spots.h"

#include "puzzle/Geometry.h"

#include <algorithm>

namespace oskelund {
namespace {

constexpr double menuButtonSide = 96;
constexpr double repeatButtonSide = 176;
constexpr double mascotSide = 240;
constexpr double edgeGap = 20;

// The level line and the star bar, at their usual widest.
constexpr QRectF levelLine(500, 0, 1048, 56);
constexpr QRectF starBar(680, 1450, 688, 86);

// A background with less detail than this under a control counts as plain.
constexpr double noticeableDetail = 0.06;

// As fractions of the room that the stage leaves a control, best first.
using Candidates = std::initializer_list<QPointF>;
// {0, 0} is the top left corner and {1, 0} the top right. The order matters, since it settles ties
// in best().
constexpr Candidates menuButtonCandidates = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr Candidates repeatButtonCandidates = {{0, 1},   {1, 1},    {1, 0},    {0, 0.1},  {0, 0.5},
                                               {1, 0.5}, {0, 0.25}, {0, 0.75}, {0.12, 0}, {0.88, 0}};
constexpr Candidates mascotCandidates = {{1, 1},   {0, 1},   {0.11, 1}, {1, 0},   {0.07, 0}, {0, 0.1},
                                         {0, 0.8}, {0, 0.3}, {0, 0.5},  {1, 0.5}, {1, 0.25}, {1, 0.75}};

class Floor {
public:
    Floor(const Puzzle& puzzle, PictureShapes& pictures)
        : m_background(puzzle.background), m_pictures(pictures)
    {
        for (const FixedPicture& picture : puzzle.fixed)
            occupy(Figure(pictures, picture.file, picture.scale).ink(picture.topLeft));
        // A piece takes up room both where it starts and where it belongs, so that a control
        // covers neither.
        for (const Piece& piece : puzzle.pieces) {
            const Figure figure(pictures, piece.file, piece.scale);
            occupy(figure.ink(piece.home));
            if (piece.target)
                occupy(figure.ink(*piece.target));
        }
    }

    // Returns the rectangle by value, so that one expression can both reserve a spot and store it.
    QRectF occupy(const QRectF& spot) { return m_occupied.emplace_back(spot); }

    // The spot that covers least of the pictures. The mascot, which might be taken for part of the scene,
    // also looks for a plain piece of background.
    QRectF best(double side, Candidates candidates, const QRectF& previous, bool plain = false) const
    {
        // The previous spot is kept only if nothing at all overlaps it. An empty one means that
        // the control had no place before.
        if (!previous.isEmpty() && covered(previous) == 0)
            return previous;
        std::vector<QRectF> spots;
        // The gap is taken off on both sides: a fraction of 0 puts the left edge at 20, and 1 puts
        // the right edge 20 short of the stage's.
        const QSizeF room = stageSize - QSizeF(side, side) - QSizeF(2 * edgeGap, 2 * edgeGap);
        for (const QPointF at : candidates)
            spots.emplace_back(edgeGap + at.x() * room.width(), edgeGap + at.y() * room.height(), side, side);
        // Covered area is compared first and detail only between equals, in whole steps: 0.05
        // counts as 0 and 0.13 as 2. If both are equal, min() returns the earliest candidate.
        return std::ranges::min(spots, {}, [&](const QRectF& spot) {
            const double detail = plain ? m_pictures.detail(m_background, spot.toRect()) : 0;
            return std::pair(covered(spot), int(detail / noticeableDetail));
        });
    }

    double covered(const QRectF& spot) const
    {
        double area = 0;
        // Rectangles that don't meet intersect in an empty one and add 0. Where two taken
        // rectangles overlap each other, the shared area counts twice.
        for (const QRectF& other : m_occupied)
            area += (spot & other).width() * (spot & other).height();
        return area;
    }

private:
    QString m_background;
    PictureShapes& m_pictures;
    std::vector<QRectF> m_occupied{levelLine, starBar};
};

} // namespace

Spots findSpots(const Puzzle& puzzle, PictureShapes& pictures, bool withRepeatButton, bool withMascot,
                const Spots& previous)
{
    Floor floor(puzzle, pictures);
    Spots spots;
    // A place that the puzzle itself gives the mascot is not negotiable, so it is reserved before
    // the buttons look for theirs.
    if (withMascot && puzzle.mascot)
        spots.mascot = floor.occupy(squareAround(*puzzle.mascot, mascotSide));
    spots.menuButton = floor.occupy(floor.best(menuButtonSide, menuButtonCandidates, previous.menuButton));
    if (withRepeatButton)
        spots.repeatButton =
            floor.occupy(floor.best(repeatButtonSide, repeatButtonCandidates, previous.repeatButton));
    if (withMascot && !puzzle.mascot) {
        const QRectF spot = floor.best(mascotSide, mascotCandidates, previous.mascot, true);
        // A button must appear even if it covers something, but the mascot is left out unless its
        // best spot is entirely free.
        if (floor.covered(spot) == 0)
            spots.mascot = spot;
    }
    return spots;
}

} // namespace oskelund
