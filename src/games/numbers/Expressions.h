#pragma once

#include "games/Generator.h"
#include "games/numbers/NumberLayouts.h"
#include "games/numbers/Range.h"

#include <string>

namespace oskelund::numbers {

using Terms = std::array<int, 4>;

struct Expression {
    std::string form; // one character for each card, with a to d for the terms: "(a+b)*c"
    Terms terms;
    int value;
};

// What the games share that ask for the value of a line of cards.
class ExpressionGenerator : public Generator {
protected:
    // Each of the first `count` terms avoids the one that stood in its place before.
    Terms drawTerms(int count, Range digits, Random& random);

    static Puzzle layOut(const Expression& expression, const QString& background, const ExpressionLine& line,
                         Random& random);

private:
    Terms m_prevTerms{};
};

class ThreeNumberGenerator : public ExpressionGenerator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override;
};

class OrderOfOperationsGenerator : public ExpressionGenerator {
public:
    Puzzle generate(const PuzzleContext& context, Random& random, const PictureDatabase&) override;
};

} // namespace oskelund::numbers
