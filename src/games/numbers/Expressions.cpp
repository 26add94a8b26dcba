/*
 * Shared steps of the games that show an expression: draw its terms, then lay out its cards and
 * the answer cards. The previous terms live in the generator, so one instance must serve
 * successive puzzles for the repeats to be avoided.
 */
#include "games/numbers/Expressions.h"

#include "games/numbers/Cards.h"

namespace oskelund::numbers {
namespace {

QString cardFor(char symbol, const Terms& terms)
{
    switch (symbol) {
    case '+': return signCard(Sign::Plus);
    case '-': return signCard(Sign::Minus);
    case '*': return signCard(Sign::Times);
    case '/': return signCard(Sign::Divide);
    case '=': return signCard(Sign::Equals);
    case '(': return signCard(Sign::Open);
    case ')': return signCard(Sign::Close);
    // Any other character is a term: 'a' is terms[0] and 'd' terms[3]. A letter beyond that makes
    // at() throw.
    default: return numberCard(terms.at(symbol - 'a'));
    }
}

} // namespace

Terms ExpressionGenerator::drawTerms(int count, Range digits, Random& random)
{
    for (int index = 0; index < count; ++index)
        m_prevTerms[index] = random.betweenAvoiding(digits.first, digits.last, m_prevTerms[index]);
    return m_prevTerms;
}

Puzzle ExpressionGenerator::layOut(const Expression& expression, const QString& background,
                                   const ExpressionLine& line, Random& random)
{
    const int answer = expression.value;
    Puzzle puzzle{
        .background = imageFile(background),
        .pieces = answerCards(line.cards(), firstAnswerCard(answer, random), answer, line.target()),
    };
    int index = 0;
    // The line's length must count the "=" too: "a+b*c" fills places 0 to 5, and the answer's
    // target is place 6.
    for (const char symbol : expression.form + '=')
        puzzle.fixed.push_back(fixedCard(cardFor(symbol, expression.terms), line.place(index++), line.scale));
    return puzzle;
}

} // namespace oskelund::numbers
