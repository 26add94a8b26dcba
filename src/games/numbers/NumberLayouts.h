#pragma once

#include <QRectF>
#include <QSize>

#include <array>

// The places that the number games share with their backgrounds. Points are centres.
namespace oskelund::numbers {

inline constexpr QSize cardSize{256, 256};
// What shows of that picture: cards lie closer together than their pictures are wide.
inline constexpr QRectF cardFace{18, 18, 220, 220};

// Answer cards in reading order.
struct CardGrid {
    int count;
    int columns;
    QPointF first;
    QPointF step;
    double scale;
    double indent = 0; // of the rows after the first

    constexpr QPointF place(int index) const
    {
        const int row = index / columns;
        return first + QPointF(step.x() * (index % columns) + (row > 0 ? indent : 0), step.y() * row);
    }
};

// Counting and selective attention.

inline constexpr auto countBackground = "background_count";
inline constexpr QPointF countTarget{1750, 220};
inline constexpr CardGrid countCards{10, 10, {146, 1330}, {195, 0}, 0.35};
inline constexpr CardGrid attentionCards{8, 8, {400, 1330}, {195, 0}, 0.35};

// Arithmetic: term, term and result, any of which may be the gap.

inline constexpr std::array<double, 3> equationColumns = {565, 1035, 1500};
inline constexpr double numbersAboveBallsY = 340;
inline constexpr double ballsY = 580;

struct ArithmeticLayout {
    CardGrid cards;
    double equationY; // when no balls are shown
};

// clang-format off
inline constexpr ArithmeticLayout arithmeticLayouts[] = {
    // cards, columns, first, step,      scale, indent; equation
    {{9,  5,  {500, 1050}, {280, 280}, 0.45, 150}, 430},
    {{10, 5,  {500, 1050}, {280, 280}, 0.45},      430},
    {{12, 6,  {480, 1050}, {270, 280}, 0.45},      430},
    {{20, 10, {138, 1050}, {197, 230}, 0.36},      430},
    {{21, 7,  {410, 820},  {244, 244}, 0.42},      310},
    {{30, 10, {138, 930},  {197, 198}, 0.36},      380},
    {{50, 10, {145, 550},  {196, 198}, 0.36},      198},
};
// clang-format on

constexpr const ArithmeticLayout& arithmeticLayout(int cardCount)
{
    for (const ArithmeticLayout& layout : arithmeticLayouts) {
        if (layout.cards.count == cardCount)
            return layout;
    }
    return arithmeticLayouts[0];
}

// Expressions: a line of cards that ends with "=", and the answer one step further.

struct ExpressionLine {
    int length;
    QPointF first;
    double step;
    double scale; // of the answer cards too

    constexpr QPointF place(int index) const { return first + QPointF(step * index, 0); }
    constexpr QPointF target() const { return place(length); }
    constexpr CardGrid cards() const { return {21, 7, {300, 820}, {244, 244}, scale}; }
};

inline constexpr auto threeNumberBackground = "bd_math_3numbers";
inline constexpr ExpressionLine threeNumberLine{6, {560, 320}, 200, 0.47};

inline constexpr auto orderOfOperationsBackground = "bd_math_parenthesis";
// clang-format off
inline constexpr std::array<ExpressionLine, 7> orderOfOperationsLines = {{
    // length, first, step, scale
    {6,  {500, 423}, 200, 0.47},
    {7,  {350, 423}, 200, 0.47},
    {8,  {230, 423}, 200, 0.47},
    {9,  {200, 423}, 180, 0.44},
    {10, {170, 423}, 170, 0.42},
    {11, {160, 423}, 160, 0.41},
    {12, {155, 423}, 145, 0.39},
}};
// clang-format on

// Comparison.

inline constexpr auto comparisonBackground = "bg_math_compare";
inline constexpr QSize comparisonSignSize{156, 156};
inline constexpr QRectF comparisonSignFace{23, 20, 110, 88}; // high enough to clear the stars
inline constexpr QPointF comparisonTarget{1060, 740};
inline constexpr CardGrid comparisonCards{3, 3, {750, 1390}, {300, 0}, 1};

} // namespace oskelund::numbers
