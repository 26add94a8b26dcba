/*
 * Turns an equation into the names of the clips that ask for its missing number. spokenEquation
 * first separates questions about the second term from those about the result. It then chooses, by
 * language and level, between wordings with balls or groups and a plain "term, sign, term". The
 * helpers only build lists and keep no state.
 */
#include "games/numbers/Equation.h"

#include "language/Grammar.h"
#include "language/Korean.h"

namespace oskelund::numbers {
namespace {

using enum Language;

constexpr int lastLevelWithBalls = 203;
constexpr int lastLevelWithGroups = 233;

// "Group" is no noun of the games, so its numeral agrees with one that can stand in for it.
constexpr int nounLikeGroup = 9;

QString numeral(int number)
{
    return "numb_" + QString::number(number);
}

// Singular for exactly 1, plural for any other count, 0 included.
QString balls(int count)
{
    return count == 1 ? "noun_2" : "nopl_2";
}

// Leaves out equation.result, which is the answer here.
QStringList plainly(const Equation& equation, const QString& operation)
{
    return {numeral(equation.first), operation, numeral(equation.second)};
}

QStringList moreBalls(int first, int second)
{
    // One ball has a closing clip of its own, with no numeral: 3 + 1 ends in "_andOneMoreBall",
    // while 3 + 2 ends in "_and", "numb_2", "_moreBalls".
    if (second == 1)
        return {numeral(first), balls(first), "_andOneMoreBall"};
    return {numeral(first), balls(first), "_and", numeral(second), "_moreBalls"};
}

QStringList fewerBalls(int first, int second)
{
    return {numeral(first), balls(first), "_takeAway", numeral(second), balls(second)};
}

QStringList groupsOfBalls(int groups, int each, Language language)
{
    return {numeral(groups) + numberGenderEndingBasedOnNoun(language, groups, nounLikeGroup, Case::GiveMe),
            "_groupsOf", numeral(each) + numberGenderEndingBasedOnNoun(language, each, ball, Case::TwoGroups),
            balls(each) + nounFormBasedOnNumber(language, each, false)};
}

QStringList howManyMore(int sum, Language language)
{
    const QString question = "_howManyMoreToMake";
    const QString total = numeral(sum) + numberGenderEndingBasedOnNoun(language, sum, ball, Case::GiveMe);
    const QString noun = balls(sum) + nounFormBasedOnNumber(language, sum, true);
    switch (language) {
    case DE:
    case AR:
    case FA: return {question, total};
    case CN: return {question, total, "clas_2", noun};
    case KR:
        // Korean puts the noun first and takes its numeral from the "numn_" clips, so neither
        // total nor noun is used.
        return {"noun_2", "post_object_yi", "numn_" + QString::number(sum), "counting_unit_thing", question};
    default: return {question, total, noun};
    }
}

QStringList howManyGroups(int factor, int product, Language language)
{
    switch (language) {
    case AR:
    // Asked as a division, which has the same answer: 3 * ? = 12 becomes 12 divided by 3.
    case FA: return {numeral(product), "_divided", numeral(factor)};
    case KR:
        return {
            numeral(product), postpositionForObject(language, WordList::Digits, product), "_toMake",
            numeral(factor),  postpositionForSubject(language, WordList::Digits, factor), "_howManyGroupsOf"};
    default: return {"_howManyGroupsOf", numeral(factor), "_toMake", numeral(product)};
    }
}

} // namespace

QStringList spokenEquation(const Equation& equation, int level, Language language)
{
    // The names are bound by position, so they must follow the order of the fields in Equation.
    const auto [operation, first, second, result, asksSecond] = equation;
    // Any sign but plus is taken as a product: first is the known factor and result the product.
    if (asksSecond)
        return operation == Sign::Plus ? howManyMore(result, language)
                                       : howManyGroups(first, result, language);

    const bool withBalls = language == EN && level <= lastLevelWithBalls;
    const bool withGroups =
        level <= lastLevelWithGroups && language != AR && language != FA && language != CN && language != KR;
    switch (operation) {
    case Sign::Plus: return withBalls ? moreBalls(first, second) : plainly(equation, "_plus");
    case Sign::Minus: return withBalls ? fewerBalls(first, second) : plainly(equation, "_minus");
    case Sign::Times:
        return withGroups ? groupsOfBalls(first, second, language) : plainly(equation, "_multiplied");
    default: return plainly(equation, "_divided");
    }
}

} // namespace oskelund::numbers
