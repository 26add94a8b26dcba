#include "playtime/arcade/chase/Tracks.h"

#include "support/Error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::arcade::chase {

namespace {

constexpr double tau = 2 * std::numbers::pi;
constexpr double blockHalf = (cityBlock - streetWidth) / 2;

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
