#include "playtime/arcade/chase/Tracks.h"

#include "support/Error.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace oskelund::arcade::chase {

namespace {

constexpr double tau = 2 * std::numbers::pi;
constexpr double blockHalf = (cityBlock - streetWidth) / 2;
constexpr double nearMargin = 0.6;

// Waves whose lengths divide the period, so the hills repeat without a seam. Long and low: a slope of at
// most about ten degrees, which a car takes without a jump.
double hills(Flat at)
{
    const double x = at.x / hillsPeriod * tau, z = at.z / hillsPeriod * tau;
    return 2.4 * std::sin(2 * x + 0.4) * std::cos(z) + 1.6 * std::sin(3 * z + 1.1) * std::sin(x) +
           1.1 * std::sin(3 * x + 2 * z) + 0.6 * std::cos(5 * x - 4 * z + 0.7);
}

// The block whose corner (the crossing of two street middles) lies below and to the left of a place.
std::pair<int, int> blockOf(Flat at)
{
    return {int(std::floor(at.x / cityBlock)), int(std::floor(at.z / cityBlock))};
}

Flat blockMiddle(int i, int j)
{
    return {(i + 0.5) * cityBlock, (j + 0.5) * cityBlock};
}

// Every block looks the same each time it is met, whatever the seed: its look comes from its place in the
// tile.
unsigned blockHash(int i, int j)
{
    const auto inTile = [](int k) {
        return unsigned((k % cityTileBlocks + cityTileBlocks) % cityTileBlocks);
    };
    unsigned h = (inTile(i) + 1) * 73856093u ^ (inTile(j) + 1) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

void addBlock(std::vector<Building>& buildings, int i, int j)
{
    const Flat middle = blockMiddle(i, j);
    const unsigned hash = blockHash(i, j);
    const auto box = [&](double x0, double z0, double x1, double z1, double height, int look) {
        buildings.push_back({{middle.x + x0, middle.z + z0}, {middle.x + x1, middle.z + z1}, height, look});
    };
    const double h = blockHalf;
    switch (hash % 5) {
    case 0: box(-h, -h, h, h, 12 + hash / 5 % 4 * 3, 0); break; // a tower
    case 1:                                                     // four houses
        for (int k = 0; k < 4; ++k) {
            const double x = k % 2 ? 0.4 : -h, z = k / 2 ? 0.4 : -h;
            box(x, z, x + h - 0.4, z + h - 0.4, 3.5 + (hash >> (k + 3)) % 3 * 1.5, 1 + k % 2);
        }
        break;
    case 2: box(-h, -h, h, h, 0.8, 3); break; // a park behind a hedge
    default:                                  // two blocks of flats
        box(-h, -h, h, -0.4, 6 + hash / 7 % 3 * 2, 4);
        box(-h, 0.4, h, h, 5 + hash / 11 % 3 * 2, 5);
        break;
    }
}

} // namespace

double Track::height(Flat at) const
{
    return terrain == Terrain::Hills ? hills(at) : 0.0;
}

bool Track::pushOut(Flat& at, double radius) const
{
    if (terrain != Terrain::City)
        return false;
    const auto [i, j] = blockOf(at);
    const Flat middle = blockMiddle(i, j);
    const double dx = at.x - middle.x, dz = at.z - middle.z;
    const double reach = blockHalf + radius;
    if (std::abs(dx) >= reach || std::abs(dz) >= reach)
        return false;
    // Out by the nearer side; a corner is rounded, as the car's own outline is.
    const double cx = std::clamp(dx, -blockHalf, blockHalf), cz = std::clamp(dz, -blockHalf, blockHalf);
    const double ox = dx - cx, oz = dz - cz, outside = std::hypot(ox, oz);
    if (outside > 0) {
        if (outside >= radius)
            return false;
        at = {middle.x + cx + ox / outside * radius, middle.z + cz + oz / outside * radius};
    } else if (blockHalf - std::abs(dx) < blockHalf - std::abs(dz)) {
        at.x = middle.x + std::copysign(reach, dx);
    } else {
        at.z = middle.z + std::copysign(reach, dz);
    }
    return true;
}

bool Track::blocked(Flat at, double radius) const
{
    return pushOut(at, radius);
}

namespace {

// Where a segment, at 0 from its start and 1 at its end, first enters a box; none when it misses it.
std::optional<double> entersBox(const double (&from)[3], const double (&way)[3], const double (&low)[3],
                                const double (&high)[3])
{
    double enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-12) {
            if (from[axis] < low[axis] || from[axis] > high[axis])
                return std::nullopt;
            continue;
        }
        double t0 = (low[axis] - from[axis]) / way[axis], t1 = (high[axis] - from[axis]) / way[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

} // namespace

double Track::clearShare(Flat from, double fromHeight, Flat to, double toHeight, double margin) const
{
    double clear = 1;
    // The ground, in steps of half a unit: the hills are long and low, so nothing narrower hides between.
    const double length = std::hypot(to.x - from.x, to.z - from.z);
    const int steps = std::max(1, int(std::ceil(length / 0.5)));
    for (int k = 1; k <= steps; ++k) {
        const double t = double(k) / steps;
        const Flat at{from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t};
        // Off the ground by the margin where the camera is, by less nearer the start, which is low.
        if (fromHeight + (toHeight - fromHeight) * t < height(at) + margin * t) {
            clear = double(k - 1) / steps;
            break;
        }
    }
    if (terrain != Terrain::City)
        return clear;
    const double start[3] = {from.x, fromHeight, from.z};
    const double way[3] = {to.x - from.x, toHeight - fromHeight, to.z - from.z};
    const auto [i0, j0] = blockOf({std::min(from.x, to.x) - margin, std::min(from.z, to.z) - margin});
    const auto [i1, j1] = blockOf({std::max(from.x, to.x) + margin, std::max(from.z, to.z) + margin});
    std::vector<Building> buildings;
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            addBlock(buildings, i, j);
    for (const Building& b : buildings) {
        // A building that the start already stands within the margin of is kept off by a little less.
        double off = margin;
        if (from.x > b.min.x - off && from.x < b.max.x + off && from.z > b.min.z - off &&
            from.z < b.max.z + off && fromHeight < b.height + off)
            off = nearMargin;
        const double low[3] = {b.min.x - off, -1e9, b.min.z - off};
        const double high[3] = {b.max.x + off, b.height + off, b.max.z + off};
        if (const auto enters = entersBox(start, way, low, high))
            clear = std::min(clear, *enters);
    }
    return clear;
}

std::vector<Building> Track::cityTileBuildings()
{
    std::vector<Building> buildings;
    for (int i = 0; i < cityTileBlocks; ++i)
        for (int j = 0; j < cityTileBlocks; ++j)
            addBlock(buildings, i, j);
    return buildings;
}

const std::vector<Track>& tracks()
{
    static const std::vector<Track> all = {
        {"ECCGame", Terrain::Flat},
        {"ECCGameTerrain", Terrain::Hills},
        {"ECCGameCity", Terrain::City},
    };
    return all;
}

const Track& track(const QString& screen)
{
    for (const Track& each : tracks())
        if (each.screen == screen)
            return each;
    throw Error("No car chase track is called " + screen);
}

} // namespace oskelund::arcade::chase
