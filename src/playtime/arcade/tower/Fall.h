#pragma once

#include "playtime/arcade/physics/World.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace oskelund::arcade::tower {

// A place or a size in the tower's scene, in its units, y up.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Vector&, const Vector&) = default;
    Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double length() const;
};

// `from` moved in a straight line towards `to` by at most `most`.
Vector moveTowards(Vector from, Vector to, double most);

// A turn, as a unit quaternion.
struct Turn {
    double w = 1;
    double x = 0;
    double y = 0;
    double z = 0;
};

// One block of the tower: a box of `size` around `centre`. `number` counts the blocks from the base (0), so
// that a stage can colour each one, and a piece cut from a block keeps its colour.
struct Block {
    Vector centre;
    Vector size{1, 1, 1};
    int number = 0;
};

// A piece that has come loose from the tower: an offcut, or a block that missed.
struct FallingPiece {
    std::uint64_t id = 0;
    Block block;
    Turn turn;
    double age = 0; // seconds since it came loose
};

// What makes the loose pieces fall: gravity, and what they strike on the way down. The tower's rules hand it
// every block they place, every piece that comes loose with the push it gets, and read back where the pieces
// are. A piece is gone ten seconds after it came loose.
class Fall {
public:
    static constexpr double lifetime = 10;

    virtual ~Fall() = default;

    // A block now stands in the tower, where loose pieces may strike it.
    virtual void standing(const Block& block) = 0;
    // A piece comes loose, moving at `velocity` from the start.
    virtual void loosen(std::uint64_t id, const Block& piece, Vector velocity) = 0;
    virtual void step(double seconds) = 0;
    virtual const std::vector<FallingPiece>& pieces() const = 0;
    // A new round: no tower, no pieces.
    virtual void clear() = 0;
};

// Falling as rigid bodies do: under gravity, onto the ground at y = 0, the tower's blocks and one another.
class BodiesFall final : public Fall {
public:
    static constexpr double gravity = 7; // gentler than the world's, so that a fall can be followed by eye

    BodiesFall();
    ~BodiesFall() override;

    void standing(const Block& block) override;
    void loosen(std::uint64_t id, const Block& piece, Vector velocity) override;
    void step(double seconds) override;
    const std::vector<FallingPiece>& pieces() const override { return m_pieces; }
    void clear() override;

private:
    std::unique_ptr<physics::World> m_world;
    std::vector<int> m_standing;
    std::vector<FallingPiece> m_pieces;
    std::vector<int> m_bodies; // of the pieces, in their order
};

} // namespace oskelund::arcade::tower
