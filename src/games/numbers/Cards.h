#pragma once

#include "games/Puzzle.h"
#include "games/numbers/NumberLayouts.h"
#include "support/Random.h"

namespace oskelund::numbers {

inline constexpr int largestNumber = 100;
inline constexpr int largestGroup = 9; // of balls on a card, or of animals on a side

// The noun that is counted unless a game says otherwise.
inline constexpr int ball = 2;

// The values are those in the pictures' names. The last three are the comparison game's pieces.
enum class Sign { Plus = 1, Minus, Times, Divide, Equals, Open, Close, Greater, Less, Same = 0 };

// The values are the letters in the pictures' names.
enum class Face : char {
    Digits = 'n',
    Balls = 'o',
    LooseBalls = 'b', // under a term of an equation
    Tallies = 't',
    Fingers = 'h',
};

// Picture names.
QString numberCard(int number, Face face = Face::Digits);
QString signCard(Sign sign);
QString arithmeticBackground(Sign operation, int cardCount);

FixedPicture fixedCard(const QString& name, QPointF centre, double scale, QSize size = cardSize);

// The first of a run of answer cards that holds `answer`: 1 for answers up to 21, and otherwise
// a multiple of ten, with the answer in either half so that its place gives nothing away.
int firstAnswerCard(int answer, Random& random);

// The grid filled with pictures, of which the one at `correct` belongs at the target.
std::vector<Piece> choices(const CardGrid& grid, const QStringList& names, int correct, QPointF target,
                           QSize size = cardSize);
// The same with consecutive numbers.
std::vector<Piece> answerCards(const CardGrid& grid, int first, int answer, QPointF target);

} // namespace oskelund::numbers
