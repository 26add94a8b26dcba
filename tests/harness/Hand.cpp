/*
 * Works out where a simulated hand can hold a puzzle piece and how far it must drag it.
 * grabPoint() probes the current poses and the pictures' ink, moveOf() builds a drag on its
 * answer, and piecesToPlace() gives the order for such drags. A drag holds good only while the
 * poses stay as they were.
 */
#include "harness/Hand.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace oskelund::test {

std::optional<QPointF> grabPoint(const LivePuzzle& puzzle, int piece, PictureShapes& pictures)
{
    const std::vector<Pose> poses = puzzle.poses();
    const auto& pieces = puzzle.puzzle().pieces;
    // The poses list the fixed parts first: with 3 of them, piece 2 has pose 5.
    const auto poseOf = [&](int index) -> const Pose& { return poses[puzzle.puzzle().fixed.size() + index]; };
    const auto shows = [&](int index, QPointF point) {
        const QRectF& box = poseOf(index).box;
        // Ink is looked up in the picture's own pixels: at scale 0.5, 30 stage pixels from the
        // corner is picture pixel 60.
        return box.contains(point) &&
               pictures.hasInk(pieces[index].file, ((point - box.topLeft()) / pieces[index].scale).toPoint());
    };

    // From the centre outward.
    constexpr std::array fractions = {0.5, 0.7,  0.3,  0.6,  0.4,  0.8,  0.2,  0.9,
                                      0.1, 0.55, 0.45, 0.65, 0.35, 0.75, 0.85, 0.95};
    const QRectF box = poseOf(piece).box;
    for (const double y : fractions) {
        for (const double x : fractions) {
            const QPointF point = box.topLeft() + QPointF(x * box.width(), y * box.height());
            bool free = shows(piece, point) && QRectF({}, stageSize).contains(point);
            // Only pieces later in the list are checked, and at equal depth the later one counts
            // as covering.
            for (int other = piece + 1; free && other < std::ssize(pieces); ++other)
                free = poseOf(other).depth < poseOf(piece).depth || !shows(other, point);
            if (free)
                return point;
        }
    }
    return std::nullopt;
}

Move moveOf(const LivePuzzle& puzzle, int piece, QPointF corner, PictureShapes& pictures)
{
    const auto from = grabPoint(puzzle, piece, pictures);
    if (!from) {
        ADD_FAILURE() << "piece " << piece << " cannot be grabbed";
        return {};
    }
    const QPointF cornerNow = puzzle.poses()[puzzle.puzzle().fixed.size() + piece].box.topLeft();
    // The hand keeps its distance from the corner: held at (120, 70) with the corner at (100, 50),
    // a piece bound for (300, 50) is let go at (320, 70).
    return {*from, *from + corner - cornerNow};
}

std::vector<int> piecesToPlace(const Puzzle& puzzle)
{
    std::vector<int> due;
    for (int i = 0; i < std::ssize(puzzle.pieces); ++i) {
        if (puzzle.pieces[i].target)
            due.push_back(i);
    }
    // Stable, so pieces of equal order keep their place in the list: orders 2, 1, 1 give pieces 1,
    // 2, 0.
    std::ranges::stable_sort(due, {}, [&](int i) { return puzzle.pieces[i].order; });
    return due;
}

} // namespace oskelund::test
