#pragma once

#include "games/numbers/Range.h"

namespace oskelund::numbers {

// The levels of mental math below it teach the numbers themselves.
inline constexpr int firstArithmeticLevel = 73;

enum class Task {
    Add,
    Subtract,
    Multiply,
    Divide,
    FindTerm,   // 3 + ? = 7
    FindFactor, // 3 x ? = 12
    AnyOfTwo,   // add or subtract, by chance
    AnyOfThree, // or multiply
    InTurn,     // five of each of the four operations
};

struct ArithmeticLevel {
    Task task = Task::Add;
    int maxAnswer = 0; // the largest sum, or number to subtract from
    Range products;    // rows of the multiplication table
    int answerCards = 21;
    int ballGroups = 0; // under the two given numbers, and a third under the gap
    int covered = 0;    // terms that are only spoken
};

ArithmeticLevel arithmeticLevel(int level);

// A row of the multiplication table, which runs from easy to hard.
std::pair<int, int> factors(int row);

} // namespace oskelund::numbers
