/*
 * Makes expressions whose value depends on multiplication and parentheses coming first. A level
 * allows a range of structures, and each structure has one or more forms over the same drawn
 * terms. A value too large for the cards is brought down by replacing some terms, before the
 * length of the form decides the line on which it is laid out.
 */
#include "games/Gaps.h"
#include "games/LevelTable.h"
#include "games/numbers/Cards.h"
#include "games/numbers/Expressions.h"

namespace oskelund::numbers {
namespace {

// The order matters, because levels draw from a range of these values: FourTerms to SumLast is 4
// to 7 and takes in SumTimesSum and SumFirst. A new value in between would join that draw.
enum Structure {
    ThreeTerms = 1,
    SumTimesTerm,
    TermTimesSum, // no level asks for it
    FourTerms,
    SumTimesSum,
    SumFirst,
    SumLast,
};

struct Level {
    int lastLevel;
    Range structures;
    Range digits;
};

// clang-format off
constexpr Level levels[] = {
    // last level, structures,         terms
    {1,  {ThreeTerms,   ThreeTerms},   {1, 3}},
    {2,  {ThreeTerms,   ThreeTerms},   {1, 5}},
    {3,  {ThreeTerms,   ThreeTerms},   {1, 7}},
    {4,  {ThreeTerms,   SumTimesTerm}, {1, 3}},
    {5,  {SumTimesTerm, SumTimesTerm}, {1, 5}},
    {6,  {SumTimesTerm, SumTimesTerm}, {1, 7}},
    {7,  {FourTerms,    FourTerms},    {1, 3}},
    {8,  {FourTerms,    FourTerms},    {2, 5}},
    {9,  {FourTerms,    FourTerms},    {2, 7}},
    {11, {FourTerms,    SumLast},      {2, 3}},
    {12, {FourTerms,    SumLast},      {2, 4}},
    {13, {FourTerms,    SumLast},      {2, 5}},
    {14, {FourTerms,    SumLast},      {2, 6}},
    {25, {FourTerms,    SumLast},      {2, 7}},
};
// clang-format on

std::vector<Expression> variants(Structure structure, const Terms& terms)
{
    const auto [a, b, c, d] = terms;
    switch (structure) {
    case ThreeTerms:
        return {{"a+b+c", terms, a + b + c}, {"a+b*c", terms, a + b * c}, {"a*b+c", terms, a * b + c}};
    case SumTimesTerm: return {{"(a+b)*c", terms, (a + b) * c}};
    case TermTimesSum: return {{"a*(b+c)", terms, a * (b + c)}};
    case FourTerms:
        return {{"a+b*c+d", terms, a + b * c + d},
                {"a+b+c*d", terms, a + b + c * d},
                {"a*b+c+d", terms, a * b + c + d}};
    case SumTimesSum: return {{"(a+b)*(c+d)", terms, (a + b) * (c + d)}};
    case SumFirst: return {{"(a+b)*c+d", terms, (a + b) * c + d}};
    case SumLast: return {{"a+b*(c+d)", terms, a + b * (c + d)}};
    }
    // No enumerator gets here. The caller picks from the list, so each structure needs at least
    // one form.
    return {};
}

// Terms that bring the value back within the cards.
Terms lowered(Structure structure, const Terms& terms)
{
    // With terms up to 7, the highest values fall from 196 to (7+2)*(7+4) = 99 for SumTimesSum,
    // and from 105 to 91 for SumFirst and SumLast.
    const auto [a, b, c, d] = terms;
    switch (structure) {
    case SumTimesSum: return {a, 2, c, 4};
    case SumFirst: return {a, 5, c, d};
    case SumLast: return {a, b, c, 5};
    default: return terms;
    }
}

} // namespace

Puzzle OrderOfOperationsGenerator::generate(const PuzzleContext& context, Random& random,
                                            const PictureDatabase&)
{
    const Level& level = rowFor(levels, context.level);
    const auto structure = Structure(level.structures.draw(random));
    // Four terms are drawn even for forms that show three.
    const Terms terms = drawTerms(4, level.digits, random);

    Expression expression = random.pick(variants(structure, terms));
    // Each structure that lowered changes has a single form, so taking the front one keeps the
    // form that was picked.
    if (expression.value > largestNumber)
        expression = variants(structure, lowered(structure, terms)).front();

    const int length = int(expression.form.size()) + 1; // with "="
    // The result is used unchecked, so every form needs a line of its length. "a+b+c" needs 6 and
    // "(a+b)*(c+d)" needs 12.
    const ExpressionLine& line = *std::ranges::find(orderOfOperationsLines, length, &ExpressionLine::length);
    Puzzle puzzle = layOut(expression, orderOfOperationsBackground, line, random);
    puzzle.gaps = {numberGap.centredAt(line.target(), line.scale)};
    return puzzle;
}

} // namespace oskelund::numbers
