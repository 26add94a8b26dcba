#pragma once

#include <QPointF>

#include <array>

// The places that the backgrounds draw. They are centres unless a comment says otherwise.
namespace oskelund::categories::layout {

// Matching: the points on which two cars stand, one behind the other.
struct Street {
    const char* background;
    QPointF sample;
    QPointF target;
};

inline constexpr Street quietStreet{"cars_bg2", {1447, 540}, {670, 540}};
inline constexpr Street busyStreet{"cars_bg5", {1447, 500}, {670, 500}};

// Analogy: A, B, C and the gap.
inline constexpr const char* analogyBackground = "hous_background";
inline constexpr std::array<QPointF, 4> analogyCells = {{{650, 300}, {1400, 300}, {650, 730}, {1400, 730}}};

// Combinations: animals head the rows and vehicles the columns. The first row is the lower one. What a
// smaller grid leaves out lies off the stage.
inline constexpr QPointF offStage{-1000, -1000};

struct Grid {
    const char* background;
    std::array<QPointF, 2> animals;
    std::array<QPointF, 2> vehicles;
    std::array<QPointF, 4> cells; // in reading order
};

inline constexpr Grid oneCellGrid{"toys_combinations_background1x1",
                                  {{{560, 600}, offStage}},
                                  {{{1050, 320}, offStage}},
                                  {{offStage, offStage, {1050, 600}, offStage}}};
inline constexpr Grid twoCellGrid{"toys_combinations_background1x2",
                                  {{{340, 600}, offStage}},
                                  {{{800, 320}, {1430, 320}}},
                                  {{offStage, offStage, {800, 600}, {1430, 600}}}};
inline constexpr Grid fourCellGrid{"toys_combinations_background2x2",
                                   {{{340, 800}, {340, 440}}},
                                   {{{810, 180}, {1415, 180}}},
                                   {{{800, 440}, {1430, 440}, {800, 800}, {1430, 800}}}};

// Odd one out.
struct Jar {
    const char* background;
    QPointF target; // the caught insect's top-left corner
    double insectScale;
    double targetScale;
};

inline constexpr Jar largeJar{"bugs_backgroundLargeJar", {1450, 350}, 1, 2};
inline constexpr Jar smallJar{"bugs_background", {1620, 300}, 0.75, 1};

// Visual integration: part + part = whole, on the background of the additions. The pictures are 500 x 440
// on the stage, with ink in the middle 390 x 350. The candidates lie in one row below.
inline constexpr std::array<QPointF, 3> integrationCells = {{{500, 430}, {1030, 430}, {1570, 430}}};
inline constexpr double integrationCandidatesY = 1200;

// Wooden toys: the example.
inline constexpr const char* fewToysBackground = "wood_background";
inline constexpr const char* manyToysBackground = "wood_background_scaleddown";
inline constexpr QPointF exampleBesideFew{500, 768};
inline constexpr QPointF exampleBesideMany{400, 768};
inline constexpr QPointF exampleScaledDown{500, 888};

} // namespace oskelund::categories::layout
