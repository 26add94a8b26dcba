#pragma once

#include "language/Clip.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oskelund {

// All positions are in stage pixels, with y growing downward.
inline constexpr QSize stageSize{2048, 1536};

// Stage pixels per logical pixel. Picture files hold as many, so at scale 1 they show pixel for pixel.
inline constexpr double globalScale = 2;

// A picture that stays where it is. Its box follows from the file's real size, which need not be the
// size that the generator declared when it placed the picture.
struct FixedPicture {
    enum class Role {
        Plain,
        Holder, // placed pieces lie just in front of it, and behind later fixed pictures
        Cover,  // hides what is under it until the puzzle is solved
    };

    QString file; // relative to the package
    QPointF topLeft;
    double scale = 1;
    Role role = Role::Plain;
};

// A picture that the user drags. Its positions are top-left corners.
struct Piece {
    QString file;
    QPointF home;
    double scale = 1;
    std::optional<QPointF> target;    // none for a distractor
    std::vector<QPointF> wrongPlaces; // never accept the piece, but make a drop there a mistake
    double targetScale = 1;           // of the invisible markers at the target and the wrong places
    QRectF bin;                       // widens the marker, where the target lies in a large container
    std::optional<double> entryX;     // where it starts, off the stage, if it travels to its home
    int order = 0;                    // its turn, where pieces must be placed in order
};

// Everything that is seen and heard in one puzzle. Later pictures and pieces lie in front of earlier ones.
struct Puzzle {
    QString background;
    std::vector<FixedPicture> gaps; // complete a background that serves several layouts: where answers go
    std::vector<FixedPicture> fixed;
    std::vector<Piece> pieces;

    std::vector<Clip> introduction; // spoken once, ahead of the first instruction of a visit
    std::vector<Clip> instruction;  // spoken when the puzzle appears, and again on request
    bool locksPieces = false;       // while it speaks, even if its game type does not

    std::optional<QPointF> mascot;            // its centre; without one it looks for a free spot
    std::optional<int> nextArithmeticCounter; // to be stored for PuzzleContext::arithmeticCounter
};

// The clips of these names in the folder of words.
std::vector<Clip> words(const QStringList& names);

// "images/<name>.png"
QString imageFile(const QString& name);

} // namespace oskelund
