#pragma once

#include "progress/GameType.h"
#include "storage/PictureDatabase.h"

#include <array>
#include <vector>

namespace oskelund::sorting {

// Every picture has four attributes, in the order of the digits of its name.
constexpr int attributeCount = 4;

// How many values of each attribute one bin's pictures show. The sorted attribute's count is 1.
using Counts = std::array<int, attributeCount>;

struct Attribute {
    const char* word; // ends the name of the instruction's clip
    int firstToSort;  // the bins' two values are drawn from this range
    int lastToSort;
    int firstDigit = 0; // stands for value 0 in a picture's name
};

// Consecutive levels. They sort by one attribute, with counts for each level, or else by several attributes
// in turn, with the counts of the course's rotation.
struct LevelRun {
    int firstLevel;
    std::vector<int> attributes;
    std::vector<Counts> counts;
};

struct Course {
    std::vector<LevelRun> runs;
    std::array<Counts, attributeCount> rotation; // 24 pictures, by the sorted attribute
};

// By the number of pieces.
struct Scales {
    double upToSix;
    double upToTwelve;
    double more;
};

// What one game sorts.
struct Theme {
    PictureTable table;
    const char* name; // of a picture, with a # for each attribute
    std::array<Attribute, attributeCount> attributes;
    Scales scales;
    const Course& course;
};

const Theme& themeOf(GameType type);

} // namespace oskelund::sorting
