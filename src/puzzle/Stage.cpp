/*
 * Presents a live puzzle to a view as a list model with one row for each gap and pose. show()
 * resets the model for a new puzzle, and refresh() then takes the poses again and signals just the
 * rows that differ. Between the two the model holds a plain pointer to the puzzle, which it does
 * not own.
 */
#include "puzzle/Stage.h"

#include "platform/Pictures.h"
#include "puzzle/Motion.h"

#include <algorithm>

namespace oskelund {
namespace {

enum Role { FileRole = Qt::UserRole, BoxRole, ScaleRole, OpacityRole, DepthRole, PixelsRole };

// Of two rows at one depth, the earlier lies behind.
std::vector<Pose> rowsOf(const LivePuzzle& puzzle)
{
    // Gaps go in first, so at equal depth they lie behind the pieces.
    std::vector<Pose> rows = puzzle.gaps();
    std::ranges::move(puzzle.poses(), std::back_inserter(rows));
    return rows;
}

} // namespace

void Stage::show(const LivePuzzle& puzzle, PictureShapes& pictures)
{
    m_mipmapped = drawsPicturesSmaller(puzzle.rules().entry);
    beginResetModel();
    m_puzzle = &puzzle;
    m_poses = rowsOf(puzzle);
    m_largestScale = largestEntryScale(puzzle.rules().entry);
    endResetModel();

    // The edge colour is worked out again only when the background changes.
    if (m_background != puzzle.puzzle().background) {
        m_background = puzzle.puzzle().background;
        m_surround = QColor::fromRgb(pictures.edgeColor(m_background));
    }
    emit shown();
    refresh();
}

void Stage::refresh()
{
    if (!m_puzzle)
        return;
    // Asked first, so that the poses taken when it says no are the final ones.
    const bool moving = m_puzzle->moving();
    // Rows are compared by position, so the puzzle must keep their number and order from one
    // show() to the next.
    const std::vector<Pose> before = std::exchange(m_poses, rowsOf(*m_puzzle));
    for (int row = 0; row < std::ssize(m_poses); ++row) {
        // The file is not among the signalled roles: a row keeps its picture until the model is
        // reset.
        if (m_poses[row] != before[row])
            emit dataChanged(index(row), index(row),
                             {BoxRole, ScaleRole, OpacityRole, DepthRole, PixelsRole});
    }
    if (std::exchange(m_moving, moving) != moving)
        emit movingChanged();
}

QSize Stage::backgroundPixels() const
{
    return shownSize(stageSize);
}

QSize Stage::shownSize(QSizeF box)
{
    return Pictures::screenPixels(box / globalScale);
}

int Stage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_poses.size());
}

QVariant Stage::data(const QModelIndex& index, int role) const
{
    const Pose& pose = m_poses[index.row()];
    switch (role) {
    case FileRole: return pose.file;
    case BoxRole: return pose.box;
    case ScaleRole: return pose.scale;
    case OpacityRole: return pose.opacity;
    case DepthRole: return pose.depth;
    // Uses the largest scale of the entry, not the current one, so the size stays the same while a
    // picture zooms. A box 100 wide with a largest scale of 1.5 is asked for at 150.
    case PixelsRole: return shownSize(pose.box.size() * m_largestScale);
    default: return {};
    }
}

QHash<int, QByteArray> Stage::roleNames() const
{
    return {{FileRole, "file"},     {BoxRole, "box"},     {ScaleRole, "zoom"},
            {OpacityRole, "alpha"}, {DepthRole, "depth"}, {PixelsRole, "pixels"}};
}

} // namespace oskelund
