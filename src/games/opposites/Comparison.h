#pragma once

#include "support/Random.h"

#include <QSize>
#include <QString>

#include <vector>

namespace oskelund::opposites {

// Each of the twelve graded sets has four types of object in four grades. Grade 0 is the biggest, tallest
// or fastest, and grade 3 its opposite.
constexpr int objectTypeCount = 4;
constexpr int lastGrade = 3;
inline constexpr QSize gradedPictureSize{210, 210};

struct Graded {
    int type;
    int grade;

    bool operator==(const Graded&) const = default;
};

QString gradedPictureFile(int set, Graded object);

enum class Task { WhichIs, Arrange, GiveMeAll };

// What one puzzle asks, whether it then shows pictures or their names.
struct Comparison {
    Task task;
    bool reversed; // asks for the small one, or for small to big
    int numCorrect;
    std::vector<Graded> objects; // the correct ones first, in the order of their slots

    // The grade that lies `steps` away from the extreme that is asked for.
    int grade(int steps) const { return reversed ? lastGrade - steps : steps; }
};

// How far a quality reaches among the grades of an object. Big or fast is said of whatever lies nearer that
// extreme than the other; full and empty only of the extremes themselves: a glass two-thirds full is not a
// full glass.
enum class Reach { Nearer, ExtremeOnly };

// The reach of the quality of a graded set.
Reach reachOf(int set);

// `level` is a level of the opposites games. Unless all of a kind are wanted, every object is of `type`.
Comparison drawComparison(int level, int type, Random& random, Reach reach = Reach::Nearer);

QString questionClip(int set, const Comparison& comparison);

} // namespace oskelund::opposites
