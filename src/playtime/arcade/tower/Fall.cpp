/*
 * Lets loose pieces of the tower fall in a physics world and reports where they are. Standing
 * blocks and the ground enter it with mass 0, loose pieces with mass 1. m_pieces and m_bodies run
 * in parallel, so an entry is added to or removed from both together.
 */
#include "playtime/arcade/tower/Fall.h"

#include <cmath>

namespace oskelund::arcade::tower {

double Vector::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

Vector moveTowards(Vector from, Vector to, double most)
{
    const Vector way = to - from;
    const double length = way.length();
    // A target within reach is returned exactly, so repeated calls arrive without overshooting.
    // Otherwise, from the origin to (3, 0, 4) with most 2.5, the length is 5 and the result (1.5,
    // 0, 2).
    if (length <= most || length == 0)
        return to;
    return from + way * (most / length);
}

namespace {

physics::Body boxOf(const Block& block, double mass)
{
    physics::Body body;
    body.shape = physics::Body::Shape::Box;
    // The body takes half sizes, measured from its centre.
    body.size = {block.size.x / 2, block.size.y / 2, block.size.z / 2};
    body.position = {block.centre.x, block.centre.y, block.centre.z};
    body.mass = mass;
    body.surface = {0.15, 0.7, 0};
    body.angularDamping = 0.2;
    return body;
}

} // namespace

BodiesFall::BodiesFall() : m_world(physics::makeWorld({0, -gravity, 0}))
{
    // Centred at -0.5 and 1 high, so its top lies at y = 0. Its number is not kept, so clear
    // leaves it in place.
    physics::Body ground = boxOf({{0, -0.5, 0}, {200, 1, 200}}, 0);
    m_world->add(ground);
}

BodiesFall::~BodiesFall() = default;

void BodiesFall::standing(const Block& block)
{
    m_standing.push_back(m_world->add(boxOf(block, 0)));
}

void BodiesFall::loosen(std::uint64_t id, const Block& piece, Vector velocity)
{
    const int body = m_world->add(boxOf(piece, 1));
    m_world->setVelocity(body, {velocity.x, velocity.y, velocity.z});
    m_pieces.push_back({id, piece, {}, 0});
    m_bodies.push_back(body);
}

void BodiesFall::step(double seconds)
{
    // The world takes no time from the caller; `seconds` only ages the pieces.
    m_world->step();
    for (std::size_t i = 0; i < m_pieces.size();) {
        FallingPiece& piece = m_pieces[i];
        piece.age += seconds;
        if (piece.age > lifetime) {
            m_world->remove(m_bodies[i]);
            m_pieces.erase(m_pieces.begin() + std::ptrdiff_t(i));
            m_bodies.erase(m_bodies.begin() + std::ptrdiff_t(i));
            // The next piece has moved into place i, so i must not advance.
            continue;
        }
        const Vec3 at = m_world->position(m_bodies[i]);
        const Quat turn = m_world->rotation(m_bodies[i]);
        piece.block.centre = {at.x, at.y, at.z};
        piece.turn = {turn.w, turn.x, turn.y, turn.z};
        ++i;
    }
}

void BodiesFall::clear()
{
    // The bodies leave the world while their numbers are still known; emptying the lists first
    // would strand them there.
    for (const int body : m_standing)
        m_world->remove(body);
    for (const int body : m_bodies)
        m_world->remove(body);
    m_standing.clear();
    m_bodies.clear();
    m_pieces.clear();
}

} // namespace oskelund::arcade::tower
