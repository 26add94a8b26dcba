/*
 * Looks up where each step of the daily path and its finish lie, from a table with one row for
 * each length of path. The rows are written in hundredths with y growing upward, and `stepBox`
 * turns them into fractions measured from the top left. A larger `maxGamesInPath` without a
 * further row would still compile, but leave an empty row.
 */
#include "home/PathLayout.h"

#include "progress/Catalogue.h"

#include <vector>

namespace oskelund {
namespace {

// In hundredths of the board, with y growing upward.
struct Anchors {
    int left, bottom, right, top;
};

// Shared by the paths of one to eight games. Longer paths start with a smaller box, 18 by 24
// instead of 20 by 27 for nine games, so their rows spell out both ends.
constexpr Anchors wideStart{3, 69, 23, 96};
constexpr Anchors wideFinish{79, 2, 99, 34};

// For each length of path from 1 up: its steps, then the finish.
// clang-format off
const std::array<std::vector<Anchors>, maxGamesInPath> layouts = {{
    {wideStart,            wideFinish},
    {wideStart,            { 38,  35,  58,  65}, wideFinish},
    {wideStart,            { 15,  10,  35,  40}, { 55,  65,  75,  95}, wideFinish},
    {wideStart,            { 14,  10,  34,  40}, { 37,  35,  57,  65}, { 61,  65,  81,  95},
     wideFinish},
    {wideStart,            {  3,  30,  23,  60}, { 22,   2,  42,  32}, { 40,  50,  60,  80},
     { 67,  55,  87,  85}, wideFinish},
    {wideStart,            {  3,  30,  23,  60}, { 20,   2,  40,  32}, { 37,  35,  57,  65},
     { 55,  65,  75,  95}, { 73,  43,  93,  73}, wideFinish},
    {wideStart,            {  3,  30,  23,  60}, { 18,   2,  38,  32}, { 33,  28,  53,  58},
     { 42,  61,  62,  91}, { 63,  67,  83,  97}, { 77,  42,  97,  72}, wideFinish},
    {wideStart,            {  2,  38,  22,  68}, {  9,   8,  29,  38}, { 28,   4,  48,  34},
     { 35,  35,  55,  65}, { 44,  67,  64,  97}, { 65,  67,  85,  97}, { 78,  42,  98,  72},
     wideFinish},
    {{  3,  76,  21, 100}, {  3,  48,  21,  72}, {  9,  16,  25,  40}, { 25,   6,  41,  30},
     { 35,  34,  51,  58}, { 43,  63,  59,  87}, { 60,  72,  76,  96}, { 76,  60,  92,  84},
     { 80,  34,  96,  58}, { 79,   2,  99,  34}},
    {{  3,  76,  21, 100}, {  3,  50,  21,  74}, {  8,  24,  24,  48}, { 19,   4,  35,  28},
     { 32,  16,  50,  40}, { 37,  42,  51,  66}, { 45,  67,  61,  91}, { 61,  74,  77,  98},
     { 76,  60,  92,  84}, { 80,  34,  96,  58}, { 79,   2,  99,  34}},
    {{  7,  79,  21, 100}, {  3,  56,  19,  77}, {  6,  29,  20,  50}, { 15,  12,  29,  33},
     { 30,  13,  44,  34}, { 36,  36,  50,  57}, { 42,  58,  56,  79}, { 53,  74,  67,  95},
     { 67,  70,  81,  91}, { 78,  53,  92,  74}, { 81,  30,  95,  51}, { 81,   2,  99,  28}},
    {{  7,  79,  21, 100}, {  3,  58,  19,  79}, {  6,  35,  20,  56}, { 12,  15,  26,  36},
     { 25,   7,  39,  28}, { 34,  23,  48,  44}, { 38,  43,  52,  64}, { 44,  62,  58,  84},
     { 56,  75,  70,  96}, { 70,  69,  84,  90}, { 78,  51,  92,  72}, { 81,  29,  95,  50},
     { 81,   2,  99,  28}},
}};
// clang-format on

} // namespace

QRectF stepBox(int step, int length)
{
    // Neither index is checked: `length` runs from 1 and `step` from 0 to `length`. `wideStart`
    // becomes x 0.03, y 1 - 0.96 = 0.04, width 0.20 and height 0.27.
    const auto [left, bottom, right, top] = layouts[length - 1][step];
    return {left / 100.0, 1 - top / 100.0, (right - left) / 100.0, (top - bottom) / 100.0};
}

QRectF finishBox(int length)
{
    // A row holds one entry more than its games: for 3 games, 0 to 2 are steps and 3 is the
    // finish.
    return stepBox(length, length);
}

} // namespace oskelund
