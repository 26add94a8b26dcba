/*
 * Gives each ground piece a random set of scenery, keeps a fixed number of pieces moving ahead of
 * the bird, and tells whether a ball hits what stands on them. Places and scenery are two lists
 * matched by index. Things are stored relative to their piece's middle, so moving a piece changes
 * a single z. Gliding a point along an arc is separate and uses none of this state.
 */
#include "playtime/arcade/flight/Ground.h"

#include <algorithm>

namespace oskelund::arcade::flight {

namespace {

// How many of each kind stand on one piece, and where across it. Trees and rocks stand where the bird can
// fly; houses and hills farther out, where it cannot; clouds above its highest.
struct Spread {
    SceneryKind kind;
    int count;
    double nearest, farthest; // |x|
};

constexpr Spread spreads[] = {
    {SceneryKind::Tree, 12, 0, 70},   {SceneryKind::Pine, 10, 0, 90},   {SceneryKind::Rock, 4, 0, 60},
    {SceneryKind::Bush, 10, 0, 80},   {SceneryKind::House, 2, 55, 100}, {SceneryKind::Hill, 3, 95, 140},
    {SceneryKind::Cloud, 3, 20, 120}, {SceneryKind::Field, 3, 0, 120},  {SceneryKind::Wheat, 2, 0, 120},
};

} // namespace

// Direction and length are blended apart, as seen from the origin. Halfway from (0, 0, 10) to (20,
// 0, 0) the direction has turned 45 degrees and the length is 15, giving about (10.6, 0, 10.6),
// not the straight line's (10, 0, 5).
Vec3 glide(Vec3 from, Vec3 to, double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double a = from.length(), b = to.length();
    // A place at the origin has no direction to turn from or to, so the move is straight.
    if (a < 1e-9 || b < 1e-9)
        return from + (to - from) * fraction;
    const Vec3 u = from * (1 / a), v = to * (1 / b);
    // Rounding can carry the product just past 1, where acos gives NaN.
    const double cosine = std::clamp(u.x * v.x + u.y * v.y + u.z * v.z, -1.0, 1.0);
    const double angle = std::acos(cosine);
    Vec3 direction;
    if (angle < 1e-6) {
        direction = u + (v - u) * fraction;
    } else {
        const double s = std::sin(angle);
        direction = u * (std::sin((1 - fraction) * angle) / s) + v * (std::sin(fraction * angle) / s);
    }
    return direction * (a + (b - a) * fraction);
}

Ground::Ground(GroundSettings settings, Random& random) : m_settings(settings)
{
    for (int i = 0; i < settings.pieces; ++i)
        m_scenery.push_back(layOut(random));
    reset();
}

Ground::Ground(GroundSettings settings, std::vector<std::vector<Scenery>> scenery)
    : m_settings(settings), m_scenery(std::move(scenery))
{
    // The count comes from the lists, not from the settings passed in, because touches() uses one
    // index for both places and scenery.
    m_settings.pieces = int(m_scenery.size());
    reset();
}

void Ground::reset()
{
    m_pieces.clear();
    for (int i = 0; i < m_settings.pieces; ++i)
        m_pieces.push_back(i * m_settings.pieceLength);
    m_current = 0;
}

// Moves at most one piece a call. With four pieces of 100, passing z = 100 sends piece 0 from 0 to
// 400 and makes piece 1 current.
void Ground::follow(double z)
{
    const int count = int(m_pieces.size());
    if (count == 0)
        return;
    const int next = m_current + 1 < count ? m_current + 1 : 0;
    if (z <= m_pieces[next])
        return;
    m_pieces[m_current] += m_settings.pieceLength * count;
    m_current = next;
}

bool Ground::touches(Vec3 at, double radius) const
{
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        // Things from layOut() stand within half a length of the middle, give or take nothing in
        // z, and reach at most 1.69 (a rock of size 1.3); the extra 10 covers that and the ball.
        if (std::abs(at.z - m_pieces[i]) > m_settings.pieceLength / 2 + 10)
            continue;
        for (const Scenery& thing : m_scenery[i]) {
            if (thing.radius <= 0 || at.y > thing.height + radius)
                continue;
            if (std::hypot(at.x - thing.position.x, at.z - m_pieces[i] - thing.position.z) <
                thing.radius + radius)
                return true;
        }
    }
    return false;
}

// The order of the draws is part of the result: adding or moving one changes the ground a seed
// gives.
std::vector<Scenery> Ground::layOut(Random& random) const
{
    std::vector<Scenery> things;
    const double half = m_settings.pieceLength / 2;
    for (const Spread& spread : spreads)
        for (int i = 0; i < spread.count; ++i) {
            Scenery thing{spread.kind};
            const double side = random.coin() ? 1 : -1;
            thing.position = {side * uniform(random, spread.nearest, spread.farthest), 0,
                              uniform(random, -half, half)};
            thing.turn = random.below(360);
            // Each stands a little to one side of where it was put, so no two pieces look laid out alike.
            thing.position.x += uniform(random, -2, 2);
            switch (spread.kind) {
            case SceneryKind::Tree:
            case SceneryKind::Pine:
                thing.size = uniform(random, 0.75, 1.0);
                thing.height = m_settings.obstacleTop * thing.size;
                thing.radius = (spread.kind == SceneryKind::Tree ? 1.6 : 1.2) * thing.size;
                break;
            case SceneryKind::Rock:
                thing.size = uniform(random, 0.8, 1.3);
                thing.height = 1.4 * thing.size;
                thing.radius = 1.3 * thing.size;
                break;
            // The kinds from here on keep radius 0, so touches() skips them.
            case SceneryKind::Bush: thing.size = uniform(random, 0.7, 1.2); break;
            case SceneryKind::House: thing.size = uniform(random, 0.9, 1.2); break;
            case SceneryKind::Hill: thing.size = uniform(random, 0.8, 1.2); break;
            case SceneryKind::Field:
            case SceneryKind::Wheat: thing.size = uniform(random, 0.8, 1.4); break;
            case SceneryKind::Cloud:
                thing.size = uniform(random, 0.8, 1.6);
                thing.position.y = uniform(random, 40, 52);
                break;
            }
            things.push_back(thing);
        }
    return things;
}

} // namespace oskelund::arcade::flight
