/*
 * Runs one puzzle from its entry to its solution. A press grips a piece, moves update which
 * markers it overlaps, and the release judges the drop from those overlaps. Pieces, their live
 * state and the owner of a marker share one index, so the vectors must stay in step. Positions are
 * not stored per frame: they are computed from the clock, the entry and the moment of the last
 * release, which lets a piece be caught in mid-glide.
 */
#include "puzzle/LivePuzzle.h"

#include "puzzle/Motion.h"
#include "support/Error.h"

#include <QLineF>

#include <algorithm>

namespace oskelund {
namespace {

constexpr double heldScale = 1.05;
constexpr double refusedScale = 0.9;
constexpr double recededOpacity = 0.3;

// Fixed pictures lie at the depths 0, 1, 2..., and these layers in front of them.
constexpr double placedLayer = 1000;
constexpr double freeLayer = 2000;
constexpr double heldLayer = 3000;

// A sliver of a picture must still be easy to catch and to land.
QRectF touchBox(const QRectF& box)
{
    // A box 40 wide gains 20 on each side and becomes 80 wide; one that is 61 wide stays as it is.
    // Width and height are judged separately.
    constexpr double sliver = 60;
    const double wider = box.width() <= sliver ? box.width() / 2 : 0;
    const double taller = box.height() <= sliver ? box.height() / 2 : 0;
    return box.adjusted(-wider, -taller, wider, taller);
}

// Nobody can tell two such pieces apart, so either may take the other's place.
bool areTwins(const Piece& a, const Piece& b)
{
    // The order has to match as well, or swapping places would upset the sequence in which pieces
    // are due.
    return a.file == b.file && a.scale == b.scale && a.order == b.order;
}

} // namespace

LivePuzzle::LivePuzzle(Puzzle puzzle, const PlayRules& rules, PictureShapes& pictures, const Clock& clock)
    : m_puzzle(std::move(puzzle)), m_rules(rules), m_pictures(pictures), m_clock(clock),
      m_shown(clock.uptime()), m_scorecard(clock)
{
    requirePicture(pictures, m_puzzle.background);
    for (const FixedPicture& gap : m_puzzle.gaps)
        m_gaps.push_back({gap.file, Figure(pictures, gap.file, gap.scale).box(gap.topLeft)});
    for (const FixedPicture& picture : m_puzzle.fixed)
        m_fixed.emplace_back(pictures, picture.file, picture.scale);

    // A piece gets at most one accepting marker, and takePlace() relies on this when it looks for
    // the first. Wrong places only feed the drag tracker and never accept a drop.
    for (const Piece& piece : m_puzzle.pieces) {
        const int owner = int(m_pieces.size());
        const Figure figure(pictures, piece.file, piece.scale);
        m_pieces.push_back({figure});
        if (piece.target)
            m_markers.push_back({figure.ownMarker(piece), owner, true});
        for (const QPointF place : piece.wrongPlaces)
            m_markers.push_back({figure.marker(place, piece.targetScale), owner, false});
    }
    // solved() is true when no marker accepts anything, so before any move it means that no piece
    // has a target.
    if (solved())
        throw Error("The puzzle has no piece to place.");
}

LivePuzzle::Press LivePuzzle::press(QPointF point)
{
    const auto piece = m_grip || solved() ? std::nullopt : pieceAt(point);
    if (!piece)
        return Press::Missed;
    if (m_locked) {
        // Kept until release() or cancel(), so that the piece is drawn shrunken for as long as the
        // press lasts.
        m_refused = piece;
        return Press::Refused;
    }

    const QPointF corner = position(*piece);
    // The offset keeps the picture from jumping its corner to the pointer. The corner is the
    // current one, even when the piece was still gliding or entering.
    m_grip = {*piece, corner - point, corner, DragTracker(m_clock.uptime())};
    // A marker that the piece already lies on was not aimed at.
    const QRectF box = touchBox(m_pieces[*piece].figure.box(corner));
    // Setting the flags here keeps move() from reporting these markers as entered, yet a release
    // without any movement can still use them.
    for (Marker& marker : m_markers)
        marker.overlapped = box.intersects(marker.area);
    return Press::PickedUp;
}

void LivePuzzle::move(QPointF point)
{
    if (!m_grip)
        return;
    m_grip->position = point + m_grip->offset;
    const QRectF box = touchBox(m_pieces[m_grip->piece].figure.box(m_grip->position));
    for (Marker& marker : m_markers) {
        // Only a change is passed on, so the tracker hears one enter or leave per crossing.
        if (marker.overlapped == box.intersects(marker.area))
            continue;
        marker.overlapped = !marker.overlapped;
        const QString& area = m_puzzle.pieces[marker.owner].file;
        if (marker.overlapped)
            m_grip->tracker.enter(area, m_clock.uptime());
        else
            m_grip->tracker.leave(area, m_clock.uptime());
    }
}

std::optional<Drop> LivePuzzle::release()
{
    m_refused.reset();
    if (!m_grip)
        return std::nullopt;
    // The index and the drag are taken out first because letGo() destroys the grip that holds
    // them. The overlap flags outlive it, and takePlace() reads them.
    const int piece = m_grip->piece;
    const Drag drag = m_grip->tracker.finish(m_clock.uptime());
    letGo(piece);
    m_pieces[piece].placed = takePlace(piece);
    return m_scorecard.record(drag, m_pieces[piece].placed);
}

void LivePuzzle::cancel()
{
    m_refused.reset();
    if (m_grip)
        letGo(m_grip->piece);
}

void LivePuzzle::solve()
{
    cancel();
    for (int i = 0; i < std::ssize(m_pieces); ++i) {
        // Pieces without a target stay where they are. The others glide from wherever they are
        // now.
        if (m_puzzle.pieces[i].target && !m_pieces[i].placed) {
            letGo(i);
            m_pieces[i].placed = true;
        }
    }
}

bool LivePuzzle::solved() const
{
    return std::ranges::all_of(
        m_markers, [this](const Marker& marker) { return !marker.accepts || m_pieces[marker.owner].placed; });
}

void LivePuzzle::setLocked(bool locked)
{
    m_locked = locked;
    if (locked)
        cancel();
}

// Where boxes overlap, the nearest piece with ink under the pointer wins. On bare margins, the piece whose
// centre is closest does.
std::optional<int> LivePuzzle::pieceAt(QPointF point) const
{
    std::optional<int> closest;
    double closestDistance = 0;
    // Goes backwards because free pieces with a higher index are drawn nearer, so the first one
    // with ink under the pointer is the front one.
    for (int i = int(m_pieces.size()) - 1; i >= 0; --i) {
        const Piece& piece = m_puzzle.pieces[i];
        const QRectF box = m_pieces[i].figure.box(position(i));
        if (m_pieces[i].placed || !touchBox(box).contains(point))
            continue;
        // Dividing by the scale turns stage distance into picture pixels: at scale 0.5, a point 30
        // right of the corner is pixel 60.
        if (m_pictures.hasInk(piece.file, ((point - box.topLeft()) / piece.scale).toPoint()))
            return i;
        const double distance = QLineF(point, box.center()).length();
        if (!closest || distance < closestDistance) {
            closest = i;
            closestDistance = distance;
        }
    }
    return closest;
}

bool LivePuzzle::takePlace(int piece)
{
    Piece& dropped = m_puzzle.pieces[piece];
    const auto own = std::ranges::find_if(
        m_markers, [piece](const Marker& marker) { return marker.accepts && marker.owner == piece; });
    // Without orderMatters the turn stays at 0, so pieces then need order 0 to be placed at all.
    if (own == m_markers.end() || dropped.order != m_turn)
        return false;

    if (!own->overlapped) {
        const auto twins = std::ranges::find_if(m_markers, [&](const Marker& marker) {
            return marker.accepts && marker.overlapped && !m_pieces[marker.owner].placed &&
                   areTwins(m_puzzle.pieces[marker.owner], dropped);
        });
        if (twins == m_markers.end())
            return false;
        // Target and marker ownership must be swapped together: the dropped piece then glides to
        // the twin's place, and the twin is later accepted at the place given up here.
        std::swap(dropped.target, m_puzzle.pieces[twins->owner].target);
        std::swap(own->owner, twins->owner);
    }
    if (m_rules.orderMatters)
        ++m_turn;
    return true;
}

void LivePuzzle::letGo(int piece)
{
    // Must come before the next two lines, since position() still needs the grip or the previous
    // release time to find where the piece is.
    m_pieces[piece].releasedAt = position(piece);
    m_pieces[piece].released = m_clock.uptime();
    m_grip.reset();
}

bool LivePuzzle::gliding(int piece) const
{
    const auto& released = m_pieces[piece].released;
    return released && m_clock.uptime() - *released < glideTime;
}

QPointF LivePuzzle::position(int index) const
{
    if (holds(index))
        return m_grip->position;

    const Piece& piece = m_puzzle.pieces[index];
    const LivePiece& live = m_pieces[index];
    if (live.released) {
        // `placed` may be set just after letGo(), because the goal is looked up anew on each call.
        const QPointF goal = live.placed ? *piece.target : piece.home;
        return live.releasedAt + (goal - live.releasedAt) * glideProgress(m_clock.uptime() - *live.released);
    }
    const double progress = entryPose(m_rules.entry, m_clock.uptime() - m_shown).progress;
    // Without an entryX both ends are the home, so the piece does not travel. Only x moves during
    // an entry.
    return {std::lerp(piece.entryX.value_or(piece.home.x()), piece.home.x(), progress), piece.home.y()};
}

bool LivePuzzle::moving() const
{
    for (int i = 0; i < std::ssize(m_pieces); ++i) {
        if (gliding(i))
            return true;
    }
    return m_clock.uptime() - m_shown < entryTime(m_rules.entry);
}

std::vector<Pose> LivePuzzle::poses() const
{
    std::vector<Pose> poses;
    poses.reserve(m_fixed.size() + m_pieces.size());
    for (int i = 0; i < std::ssize(m_fixed); ++i)
        poses.push_back(fixedPose(i));
    for (int i = 0; i < std::ssize(m_pieces); ++i)
        poses.push_back(piecePose(i));
    return poses;
}

Pose LivePuzzle::fixedPose(int index) const
{
    const FixedPicture& picture = m_puzzle.fixed[index];
    // An entry can scale only the first fixed picture; the others keep their size.
    return {
        .file = picture.file,
        .box = m_fixed[index].box(picture.topLeft),
        .scale = index == 0 ? entryPose(m_rules.entry, m_clock.uptime() - m_shown).firstFixedScale : 1,
        .opacity = m_revealed && picture.role == FixedPicture::Role::Cover ? 0. : 1.,
        .depth = double(index),
    };
}

Pose LivePuzzle::piecePose(int index) const
{
    const Piece& piece = m_puzzle.pieces[index];
    Pose pose{
        .file = piece.file, .box = m_pieces[index].figure.box(position(index)), .depth = pieceDepth(index)};

    // The first match wins, so a held piece ignores the entry scale, and one that was ever
    // released no longer follows the entry.
    if (holds(index))
        pose.scale = heldScale;
    else if (m_refused == index)
        pose.scale = refusedScale;
    else if (!m_pieces[index].released)
        pose.scale = entryPose(m_rules.entry, m_clock.uptime() - m_shown).pieceScale;

    // Hiding counts only until the solution. After it, pieces without a target vanish unless the
    // rules keep them, in which case reveal() fades all pieces to 0.3.
    if (!solved())
        pose.opacity = m_hidden ? 0 : 1;
    else if (m_rules.distractorsStay)
        pose.opacity = m_revealed ? recededOpacity : 1;
    else
        pose.opacity = piece.target ? 1 : 0;
    return pose;
}

double LivePuzzle::pieceDepth(int index) const
{
    // The held piece gets 3001 and gliding ones 3000, so it stays in front of them.
    if (holds(index) || gliding(index))
        return heldLayer + holds(index);
    if (!m_pieces[index].placed)
        return freeLayer + index;
    const auto holder = std::ranges::find(m_puzzle.fixed, FixedPicture::Role::Holder, &FixedPicture::role);
    // With the holder at index 2, placed pieces lie at 2.5: in front of the holder but behind
    // fixed picture 3.
    if (holder != m_puzzle.fixed.end())
        return double(holder - m_puzzle.fixed.begin()) + 0.5;
    return placedLayer + (m_rules.orderMatters ? m_puzzle.pieces[index].order : index);
}

} // namespace oskelund
