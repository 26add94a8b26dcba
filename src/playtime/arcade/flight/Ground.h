#pragma once

#include "support/Random.h"

#include <cmath>
#include <vector>

namespace oskelund::arcade::flight {

// A place in the sky or on the ground: x to the right, y up, z the way the bird flies.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
    friend bool operator==(const Vec3&, const Vec3&) = default;
    double length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline double uniform(Random& random, double low, double high)
{
    return low + (high - low) * random.fraction();
}

// Moves `from` towards `to` by `fraction`, turning its direction and changing its length together, so that
// a ring glides on a gentle curve rather than a straight line.
Vec3 glide(Vec3 from, Vec3 to, double fraction);

enum class SceneryKind { Tree, Pine, Rock, Bush, House, Hill, Cloud, Field, Wheat };
inline constexpr int sceneryKinds = 9;

// One thing on a ground piece, in the piece's own coordinates (z from its middle).
struct Scenery {
    SceneryKind kind = SceneryKind::Tree;
    Vec3 position;
    double turn = 0; // degrees about the vertical
    double size = 1; // a scale of the kind's own model
    // What the bird may not fly into: a standing cylinder of this radius and height. 0 for things the bird
    // passes over or never reaches.
    double radius = 0;
    double height = 0;
};

struct GroundSettings {
    int pieces = 4;
    double pieceLength = 100; // in z
    double halfWidth = 160;   // the ground reaches this far to each side
    // Tops of the trees and rocks stay below this height, so that a bird anywhere in a ring never touches
    // one: only one that dives low does.
    double obstacleTop = 4.5;
};

// The ground that repeats without end: pieces laid one after the other in z. Once the bird is over the next
// piece, the one it left behind moves to the front, with all that stands on it.
class Ground {
public:
    Ground(GroundSettings settings, Random& random);
    // Ground with these things on its pieces, one list a piece.
    Ground(GroundSettings settings, std::vector<std::vector<Scenery>> scenery);

    // Lays the pieces out again from the start, with what stands on them.
    void reset();

    // The bird is at `z`: the piece behind it moves ahead when it has passed the next one.
    void follow(double z);
    // The z of each piece's middle.
    const std::vector<double>& pieces() const { return m_pieces; }
    int current() const { return m_current; }
    // What stands on each piece, the same whatever the piece's place.
    const std::vector<std::vector<Scenery>>& scenery() const { return m_scenery; }
    // True when a ball of `radius` at `at` touches anything that stands on the ground.
    bool touches(Vec3 at, double radius) const;

private:
    std::vector<Scenery> layOut(Random& random) const;

    GroundSettings m_settings;
    std::vector<double> m_pieces;
    std::vector<std::vector<Scenery>> m_scenery;
    int m_current = 0;
};

} // namespace oskelund::arcade::flight
