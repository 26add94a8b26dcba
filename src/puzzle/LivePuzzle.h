#pragma once

#include "games/GameTypes.h"
#include "puzzle/Geometry.h"
#include "puzzle/Scorecard.h"

namespace oskelund {

// One picture as it is to be drawn at this moment.
struct Pose {
    QString file;
    QRectF box;
    double scale = 1; // about its centre
    double opacity = 1;
    double depth = 0; // larger is nearer

    bool operator==(const Pose&) const = default;
};

// A puzzle being played: it takes one pointer, judges each drop and says where everything is.
class LivePuzzle {
public:
    enum class Press { Missed, PickedUp, Refused };

    // The puzzle is shown now. Throws Error if a picture is missing or no piece has a place.
    LivePuzzle(Puzzle puzzle, const PlayRules& rules, PictureShapes& pictures, const Clock& clock);

    Press press(QPointF point);
    void move(QPointF point);
    // None if no piece was held.
    std::optional<Drop> release();
    // The pointer was lost: the piece goes home and nothing is counted.
    void cancel();

    // Sends every piece to its place, without a drag.
    void solve();
    bool solved() const;

    // While locked, pieces refuse to be picked up. Hidden ones can still be.
    void setLocked(bool locked);
    void setHidden(bool hidden) { m_hidden = hidden; }
    // Once solved: lifts the covers, and lets the distractors that stay recede.
    void reveal() { m_revealed = true; }

    // They belong to the background, and never change.
    const std::vector<Pose>& gaps() const { return m_gaps; }
    // The fixed pictures, then the pieces.
    std::vector<Pose> poses() const;
    // Whether poses() will change by time alone.
    bool moving() const;

    const Puzzle& puzzle() const { return m_puzzle; }
    const PlayRules& rules() const { return m_rules; }
    const Scorecard& scorecard() const { return m_scorecard; }

private:
    struct LivePiece {
        Figure figure;
        std::optional<Duration> released; // none while it follows the entry
        QPointF releasedAt;
        bool placed = false;
    };

    struct Marker {
        QRectF area;
        int owner;
        bool accepts;
        bool overlapped = false; // by the held piece
    };

    struct Grip {
        int piece;
        QPointF offset; // from the pointer to the piece's corner
        QPointF position;
        DragTracker tracker;
    };

    bool holds(int piece) const { return m_grip && m_grip->piece == piece; }
    bool gliding(int piece) const;
    QPointF position(int piece) const;
    std::optional<int> pieceAt(QPointF point) const;
    bool takePlace(int piece);
    void letGo(int piece);
    Pose fixedPose(int index) const;
    Pose piecePose(int index) const;
    double pieceDepth(int index) const;

    Puzzle m_puzzle;
    PlayRules m_rules;
    PictureShapes& m_pictures;
    const Clock& m_clock;
    Duration m_shown;
    Scorecard m_scorecard;

    std::vector<Pose> m_gaps;
    std::vector<Figure> m_fixed;
    std::vector<LivePiece> m_pieces;
    std::vector<Marker> m_markers;
    std::optional<Grip> m_grip;
    std::optional<int> m_refused;
    int m_turn = 0; // the order of the piece that is due
    bool m_locked = false;
    bool m_hidden = false;
    bool m_revealed = false;
};

} // namespace oskelund
