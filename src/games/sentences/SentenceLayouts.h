#pragma once

#include <QPointF>
#include <QSize>

#include <array>

namespace oskelund::sentences {

// The centres of two or three animals that wait, and the point on which an answer comes to stand.
struct GridLayout {
    std::array<QPointF, 2> twoStarts;
    std::array<QPointF, 3> threeStarts;
    QPointF target;
};

// clang-format off
inline constexpr GridLayout timeOrderLayout{
    {{{1520, 400}, {1520, 1100}}}, {{{1520, 320}, {1520, 768}, {1520, 1180}}}, {560, 1070}};
inline constexpr GridLayout catchUpLayout{
    {{{1600, 535}, {1525, 815}}},  {{{1600, 395}, {1550, 675}, {1500, 955}}},  {270, 660}};
inline constexpr GridLayout gardenHoseLayout{
    {{{450, 930},  {700, 1200}}},  {{{400, 800},  {600, 1300}, {800, 1050}}},  {1450, 950}};
// clang-format on

inline constexpr QSize animalSize{150, 150};
// Racing cars are placed as if they had no height: the y of their places is their top edge.
inline constexpr QSize racingCarSize{144, 0};

// How far a second answer stands to the right of the first.
constexpr double answerSpacing = 150;

// The centres of the two toys in "Carries or Rides".
inline constexpr QPointF carrierPlace{430, 1070};
inline constexpr QPointF riderPlace{430, 520};

} // namespace oskelund::sentences
