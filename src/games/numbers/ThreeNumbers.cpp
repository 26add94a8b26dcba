/*
 * Makes expressions of three terms and two signs. The signs are drawn from the level's choices,
 * and the terms come from the shared drawTerms. expressionFor then works back from the drawn terms
 * to those shown, so that each step stays a whole number. The result goes to the common layout.
 */
#include "games/LevelTable.h"
#include "games/numbers/Cards.h"
#include "games/numbers/Expressions.h"

namespace oskelund::numbers {
namespace {

// Each character of firstSigns and secondSigns is one possible sign, and the two are drawn
// independently. "+-" twice thus allows four forms.
struct Level {
    int lastLevel;
    std::string_view firstSigns; // one of them, by chance
    std::string_view secondSigns;
    Range digits;
};

// clang-format off
constexpr Level levels[] = {
    // last level, first sign, second sign, terms
    {1,  "+",    "+",    {1, 3}}, {2,  "+",    "+",    {1, 5}}, {3,  "+",  "+",  {1, 7}},
    {4,  "+",    "-",    {1, 3}}, {5,  "+",    "-",    {1, 5}}, {6,  "+",  "-",  {1, 7}},
    {7,  "+-",   "+-",   {1, 3}}, {8,  "+-",   "+-",   {1, 5}}, {9,  "+-", "+-", {1, 7}},
    {10, "*",    "+",    {1, 3}}, {11, "*",    "+",    {2, 5}}, {12, "*",  "+",  {2, 7}},
    {13, "+",    "*",    {1, 3}}, {14, "+",    "*",    {2, 5}}, {15, "+",  "*",  {2, 7}},
    {16, "*",    "-",    {2, 3}}, {17, "*",    "-",    {2, 5}}, {18, "*",  "-",  {2, 7}},
    {19, "-",    "*",    {2, 3}}, {20, "-",    "*",    {2, 5}}, {21, "-",  "*",  {2, 7}},
    {23, "+-*",  "+-*",  {2, 7}},
    {24, "/",    "+",    {2, 3}}, {25, "/",    "+",    {2, 5}}, {26, "/",  "+",  {2, 7}},
    {27, "+",    "/",    {2, 3}}, {28, "+",    "/",    {2, 5}}, {29, "+",  "/",  {2, 7}},
    {30, "/",    "+-",   {2, 5}}, {31, "/",    "+-",   {2, 7}},
    {32, "+-",   "/",    {2, 5}}, {33, "+-",   "/",    {2, 7}},
    {34, "*",    "/",    {2, 3}}, {35, "*",    "/",    {2, 5}}, {36, "*",  "/",  {2, 7}},
    {37, "+-*/", "+-*/", {2, 5}}, {50, "+-*/", "+-*/", {2, 7}},
};
// clang-format on

// Built backwards from the drawn terms, so that no step is negative, leaves a remainder or passes 100.
Expression expressionFor(char firstSign, char secondSign, const Terms& drawn)
{
    // These are building blocks and not always the terms shown. With 3, 4 and 5, "a/b+c" shows 12
    // / 4 + 5 with the value 8, and "a+b-c" shows 3 + 9 - 5 with the value 7.
    const int a = drawn[0];
    const int b = drawn[1];
    const int c = drawn[2];
    // Only "a*b*c" and "a/b/c" contain the product of all three terms, so only they use the
    // smaller values below.
    const bool tooLarge = a * b * c >= largestNumber;
    const int smallA = tooLarge ? 2 : a;
    // For 7, 7 and 7 the product would be 343; with 2 in the middle it is 98.
    const int smallB = tooLarge ? 2 : b;
    // Keeps "a/b-c" from going below zero, since the division gives back a. With 3, 4 and 5 it
    // shows 12 / 4 - 1, which is 2.
    const int smallC = c >= a ? 1 : c;

    // clang-format off
    const Expression expressions[] = {
        // form   shown terms                value
        {"a+b+c", {a, b, c},                 a + b + c},
        {"a+b-c", {a, b + c, c},             a + b},
        {"a+b*c", {a, b, c},                 a + b * c},
        {"a+b/c", {a, b * c, c},             a + b},
        {"a-b+c", {a + b, b, c},             a + c},
        {"a-b-c", {a + b + c, b, c},         a},
        {"a-b*c", {a + b * c, b, c},         a},
        {"a-b/c", {a + b, b * c, c},         a},
        {"a*b+c", {a, b, c},                 a * b + c},
        {"a*b-c", {a + c, b, c},             (a + c) * b - c},
        {"a*b*c", {a, smallB, c},            a * smallB * c},
        {"a*b/c", {a, b * c, c},             a * b},
        {"a/b+c", {a * b, b, c},             a + c},
        {"a/b-c", {a * b, b, smallC},        a - smallC},
        {"a/b*c", {a * b, b, c},             a * c},
        {"a/b/c", {smallA * b * c, b, c},    smallA},
    };
    // clang-format on
    return *std::ranges::find(expressions, std::string{'a', firstSign, 'b', secondSign, 'c'},
                              &Expression::form);
}

} // namespace

Puzzle ThreeNumberGenerator::generate(const PuzzleContext& context, Random& random, const PictureDatabase&)
{
    const Level& level = rowFor(levels, context.level);
    const char firstSign = random.pick(level.firstSigns);
    const char secondSign = random.pick(level.secondSigns);
    // Every pair of signs that a level can draw must have its form in expressionFor, which uses
    // the search result unchecked. The fourth term is not drawn and no form refers to it.
    const Expression expression = expressionFor(firstSign, secondSign, drawTerms(3, level.digits, random));
    // Each form has five characters, so with "=" it fills the six places of threeNumberLine.
    return layOut(expression, threeNumberBackground, threeNumberLine, random);
}

} // namespace oskelund::numbers
