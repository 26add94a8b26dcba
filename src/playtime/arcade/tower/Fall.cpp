#include "playtime/arcade/tower/Fall.h"

#include <cmath>
#include <numbers>

namespace oskelund::arcade::tower {

double Vector::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

Vector moveTowards(Vector from, Vector to, double most)
{
    const Vector way = to - from;
    const double length = way.length();
    if (length <= most || length == 0)
        return to;
    return from + way * (most / length);
}

namespace {

// Half the height of a box tipped by `angle` about a horizontal axis.
double halfHeight(const Block& block, Vector axis, double angle)
{
    const double across = std::abs(axis.z) > 0.5 ? block.size.x : std::abs(axis.x) > 0.5 ? block.size.z : 0;
    return (std::abs(std::sin(angle)) * across + std::abs(std::cos(angle)) * block.size.y) / 2;
}

} // namespace

void SimpleFall::loosen(std::uint64_t id, const Block& piece, Vector velocity)
{
    // It tips over the edge it leaves by: its top turns the way it is pushed.
    Vector axis{velocity.z, 0, -velocity.x};
    if (const double length = axis.length(); length > 0)
        axis = axis * (1 / length);
    m_pieces.push_back({id, piece, {}, 0});
    m_motions.push_back({velocity, axis});
}

void SimpleFall::step(double seconds)
{
    for (std::size_t i = 0; i < m_pieces.size();) {
        m_pieces[i].age += seconds;
        if (m_pieces[i].age > lifetime) {
            m_pieces.erase(m_pieces.begin() + std::ptrdiff_t(i));
            m_motions.erase(m_motions.begin() + std::ptrdiff_t(i));
            continue;
        }
        move(m_pieces[i], m_motions[i], seconds);
        ++i;
    }
}

void SimpleFall::move(FallingPiece& piece, Motion& motion, double seconds) const
{
    if (motion.resting)
        return;
    motion.velocity.y -= gravity * seconds;
    piece.block.centre = piece.block.centre + motion.velocity * seconds;
    motion.angle += tipSpeed * seconds;
    if (piece.block.centre.y - halfHeight(piece.block, motion.axis, motion.angle) <= 0) {
        // It lands on a face, the one nearest to the ground.
        motion.angle = std::round(motion.angle / (std::numbers::pi / 2)) * (std::numbers::pi / 2);
        piece.block.centre.y = halfHeight(piece.block, motion.axis, motion.angle);
        motion.resting = true;
    }
    const double half = motion.angle / 2;
    piece.turn = {std::cos(half), motion.axis.x * std::sin(half), motion.axis.y * std::sin(half),
                  motion.axis.z * std::sin(half)};
}

} // namespace oskelund::arcade::tower
