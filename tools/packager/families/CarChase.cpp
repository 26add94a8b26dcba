#include "families/Families.h"
#include "mesh/Mesh.h"
#include "playtime/arcade/chase/ChaseGame.h"
#include "playtime/arcade/chase/Tracks.h"

#include <QVector2D>

#include <cmath>
#include <numbers>
#include <random>

namespace oskelund::packager {
namespace {

namespace chase = arcade::chase;

// The shared warm palette of the 3D games, and the car chase's own greys.
const QColor paper("#faf5ec"), teal("#23685f"), gold("#eeab2b"), sky("#8ec9e6"), grass("#7fb069"),
    terracotta("#c8643b"), slate("#4a5a6a"), glass("#3d4f63"), tyre("#33383d"), asphalt("#62666d"),
    kerb("#d6cdbb"), lamp("#fff4c2");

// A car's outline seen from its right side, front to the right: (ahead, up) in units.
using Outline = std::vector<QVector2D>;

// The prism's outline is given in (up, z) with the front at -z, as the view turns a heading of 0 that way.
std::vector<QVector2D> sideways(const Outline& outline)
{
    std::vector<QVector2D> turned;
    for (const QVector2D& p : outline)
        turned.push_back({p.y(), -p.x()});
    return turned;
}

struct Body {
    Outline lower, cabin;
    float width = 1.4f, cabinWidth = 1.2f;
    QColor paint, roof, trim;
};

// A body, its cabin of glass under a roof, lights at both ends and a bumper: the wheels are apart, as they
// spin in the view.
void addBody(Mesh& mesh, const Body& body)
{
    const float w = body.width / 2, c = body.cabinWidth / 2;
    mesh.prism(sideways(body.lower), -w, w, body.paint, body.paint);
    mesh.prism(sideways(body.cabin), -c, c, glass, body.paint);
    float top = 0, front = -1e9f, back = 1e9f, low = 1e9f;
    for (const QVector2D& p : body.cabin)
        top = std::max(top, p.y());
    for (const QVector2D& p : body.lower) {
        front = std::max(front, p.x());
        back = std::min(back, p.x());
        low = std::min(low, p.y());
    }
    float roofFront = -1e9f, roofBack = 1e9f;
    for (const QVector2D& p : body.cabin)
        if (p.y() >= top - 0.01f) {
            roofFront = std::max(roofFront, p.x());
            roofBack = std::min(roofBack, p.x());
        }
    mesh.box({-c - 0.03f, top, -roofFront - 0.04f}, {c + 0.03f, top + 0.08f, -roofBack + 0.04f}, body.roof);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (w - 0.22f);
        mesh.box({x - 0.16f, low + 0.3f, -front - 0.03f}, {x + 0.16f, low + 0.44f, -front + 0.02f}, lamp);
        mesh.box({x - 0.16f, low + 0.32f, -back - 0.02f}, {x + 0.16f, low + 0.44f, -back + 0.03f},
                 terracotta);
    }
    mesh.box({-w - 0.02f, low, -front - 0.06f}, {w + 0.02f, low + 0.16f, -front + 0.1f}, body.trim);
    mesh.box({-w - 0.02f, low, -back - 0.1f}, {w + 0.02f, low + 0.16f, -back + 0.06f}, body.trim);
}

void addWheel(Mesh& mesh, QVector3D at)
{
    mesh.place(QMatrix4x4(0, 1, 0, at.x() - 0.14f, -1, 0, 0, at.y(), 0, 0, 1, at.z(), 0, 0, 0, 1));
    mesh.cylinder({0, 0, 0}, 0.36f, 0.36f, 0.28f, 10, tyre, tyre);
    mesh.place(QMatrix4x4(0, 1, 0, at.x() - 0.15f, -1, 0, 0, at.y(), 0, 0, 1, at.z(), 0, 0, 0, 1));
    mesh.cylinder({0, 0, 0}, 0.18f, 0.18f, 0.3f, 6, paper, kerb);
    mesh.place({});
}

void addWheels(Mesh& mesh, float track, float axle, float base)
{
    for (const float x : {-track, track})
        for (const float z : {-base, base})
            addWheel(mesh, {x, axle, z});
}

Mesh carMesh(int look)
{
    Mesh mesh;
    switch (look) {
    case 0: // a compact hatch
        addBody(mesh, {{{-1.15f, 0.25f}, {1.2f, 0.25f}, {1.2f, 0.62f}, {0.75f, 0.78f}, {-1.15f, 0.82f}},
                       {{-1.1f, 0.8f}, {0.6f, 0.8f}, {0.15f, 1.28f}, {-1.0f, 1.28f}},
                       1.4f,
                       1.22f,
                       teal,
                       paper,
                       slate});
        break;
    case 1: // a pickup: the cab in front, an open bed behind
        addBody(mesh, {{{-1.35f, 0.3f}, {1.3f, 0.3f}, {1.3f, 0.72f}, {0.85f, 0.86f}, {-1.35f, 0.86f}},
                       {{-0.25f, 0.84f}, {0.7f, 0.84f}, {0.4f, 1.38f}, {-0.25f, 1.38f}},
                       1.5f,
                       1.36f,
                       terracotta,
                       terracotta,
                       slate});
        mesh.box({-0.72f, 0.84f, 0.3f}, {0.72f, 1.08f, 0.38f}, darker(terracotta, 0.15));
        mesh.box({-0.76f, 0.84f, 0.3f}, {-0.62f, 1.08f, 1.36f}, darker(terracotta, 0.15));
        mesh.box({0.62f, 0.84f, 0.3f}, {0.76f, 1.08f, 1.36f}, darker(terracotta, 0.15));
        mesh.box({-0.62f, 0.86f, 0.38f}, {0.62f, 0.9f, 1.32f}, slate);
        break;
    case 2: // a round little car
        addBody(
            mesh,
            {{{-1.0f, 0.26f}, {1.05f, 0.26f}, {1.12f, 0.5f}, {0.9f, 0.78f}, {-0.95f, 0.8f}, {-1.08f, 0.55f}},
             {{-0.9f, 0.78f}, {0.62f, 0.78f}, {0.3f, 1.32f}, {-0.55f, 1.36f}, {-0.85f, 1.1f}},
             1.42f,
             1.2f,
             gold,
             paper,
             slate});
        break;
    case 3: // a tall rover with a rack and a spare wheel
        addBody(mesh, {{{-1.25f, 0.36f}, {1.25f, 0.36f}, {1.25f, 0.92f}, {0.9f, 0.98f}, {-1.25f, 0.98f}},
                       {{-1.2f, 0.96f}, {0.7f, 0.96f}, {0.55f, 1.55f}, {-1.2f, 1.55f}},
                       1.52f,
                       1.4f,
                       grass,
                       paper,
                       slate});
        for (const float x : {-0.5f, 0.0f, 0.5f})
            mesh.box({x - 0.04f, 1.63f, -0.6f}, {x + 0.04f, 1.7f, 1.15f}, slate);
        mesh.place(QMatrix4x4(1, 0, 0, 0, 0, 0, -1, 0.7f, 0, 1, 0, 1.27f, 0, 0, 0, 1));
        mesh.cylinder({0, 0, 0}, 0.3f, 0.3f, 0.16f, 10, tyre, slate);
        mesh.place({});
        break;
    case 4: // a low racer with a stripe and a wing
        addBody(mesh, {{{-1.4f, 0.22f}, {1.45f, 0.22f}, {1.5f, 0.4f}, {0.6f, 0.64f}, {-1.4f, 0.7f}},
                       {{-0.95f, 0.66f}, {0.35f, 0.64f}, {-0.05f, 1.05f}, {-0.7f, 1.05f}},
                       1.5f,
                       1.1f,
                       sky,
                       sky,
                       slate});
        mesh.box({-0.16f, 0.5f, -1.3f}, {0.16f, 0.71f, 1.42f}, paper);
        mesh.box({-0.7f, 0.98f, 1.2f}, {0.7f, 1.04f, 1.45f}, slate);
        for (const float x : {-0.55f, 0.55f})
            mesh.box({x - 0.04f, 0.7f, 1.28f}, {x + 0.04f, 0.98f, 1.36f}, slate);
        break;
    default: // a chaser: dark with pale doors and a light bar, a car nobody mistakes for their own; its
             // wheels are part of it, as there are several chasers to draw
        addWheels(mesh, 0.67f, 0.36f, 0.8f);
        addBody(mesh, {{{-1.25f, 0.26f}, {1.3f, 0.26f}, {1.3f, 0.64f}, {0.8f, 0.8f}, {-1.25f, 0.84f}},
                       {{-0.9f, 0.82f}, {0.55f, 0.82f}, {0.15f, 1.3f}, {-0.7f, 1.3f}},
                       1.44f,
                       1.24f,
                       slate,
                       paper,
                       tyre});
        for (const float side : {-1.0f, 1.0f})
            mesh.box({side > 0 ? 0.71f : -0.73f, 0.36f, -0.55f}, {side > 0 ? 0.73f : -0.71f, 0.76f, 0.45f},
                     paper);
        mesh.box({-0.42f, 1.38f, -0.1f}, {0.0f, 1.52f, 0.12f}, sky);
        mesh.box({0.0f, 1.38f, -0.1f}, {0.42f, 1.52f, 0.12f}, terracotta);
        break;
    }
    return mesh;
}

// A wheel on its side, turning about x, centred on the origin.
Mesh wheelMesh()
{
    Mesh mesh;
    addWheel(mesh, {0, 0, 0});
    return mesh;
}

Mesh thingMesh(chase::ThingKind kind)
{
    using K = chase::ThingKind;
    Mesh mesh;
    switch (kind) {
    case K::Cone:
        mesh.box({-0.42f, 0, -0.42f}, {0.42f, 0.08f, 0.42f}, terracotta);
        mesh.cylinder({0, 0.08f, 0}, 0.3f, 0.2f, 0.3f, 8, terracotta);
        mesh.cylinder({0, 0.38f, 0}, 0.2f, 0.13f, 0.2f, 8, paper);
        mesh.cylinder({0, 0.58f, 0}, 0.13f, 0, 0.35f, 8, terracotta);
        break;
    case K::Barrel:
        mesh.cylinder({0, 0, 0}, 0.5f, 0.5f, 0.35f, 10, gold);
        mesh.cylinder({0, 0.35f, 0}, 0.52f, 0.52f, 0.1f, 10, slate);
        mesh.cylinder({0, 0.45f, 0}, 0.5f, 0.5f, 0.35f, 10, gold);
        mesh.cylinder({0, 0.8f, 0}, 0.52f, 0.52f, 0.1f, 10, slate);
        mesh.cylinder({0, 0.9f, 0}, 0.5f, 0.5f, 0.25f, 10, gold, darker(gold, 0.2));
        break;
    case K::Rock: {
        // A boulder: a squashed ball of jittered facets, the same every build.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> jitter(0.85f, 1.15f);
        const int rings = 4, sides = 7;
        std::vector<std::vector<QVector3D>> points(rings + 1);
        for (int r = 0; r <= rings; ++r)
            for (int i = 0; i < sides; ++i) {
                const double up = std::numbers::pi * r / rings, round = 2 * std::numbers::pi * i / sides;
                const float k = r == 0 || r == rings ? 1 : jitter(random);
                points[r].push_back(QVector3D(float(std::sin(up) * std::cos(round)) * 1.1f * k,
                                              float(std::cos(up)) * 0.75f + 0.45f,
                                              float(std::sin(up) * std::sin(round)) * 1.0f * k));
            }
        for (int r = 0; r < rings; ++r)
            for (int i = 0; i < sides; ++i) {
                const int j = (i + 1) % sides;
                const QColor shade = r % 2 ? slate : lighter(slate, 0.25);
                mesh.triangle(points[r][i], points[r][j], points[r + 1][j], shade);
                mesh.triangle(points[r][i], points[r + 1][j], points[r + 1][i], shade);
            }
        break;
    }
    case K::Barrier:
        for (const float x : {-0.8f, 0.8f})
            mesh.box({x - 0.07f, 0, -0.07f}, {x + 0.07f, 0.9f, 0.07f}, slate);
        for (int band = 0; band < 6; ++band) {
            const float x = -0.95f + band * (1.9f / 6);
            mesh.box({x, 0.5f, -0.1f}, {x + 1.9f / 6, 0.85f, 0.1f}, band % 2 ? paper : terracotta);
        }
        break;
    case K::Coin:
        // Standing on its edge, facing along z, a little above the ground: the view spins it.
        mesh.place(QMatrix4x4(1, 0, 0, 0, 0, 0, -1, 0.9f, 0, 1, 0, -0.09f, 0, 0, 0, 1));
        mesh.cylinder({0, 0, 0}, 0.6f, 0.6f, 0.18f, 14, darker(gold, 0.12), gold);
        mesh.place(QMatrix4x4(1, 0, 0, 0, 0, 0, -1, 0.9f, 0, 1, 0, -0.1f, 0, 0, 0, 1));
        mesh.cylinder({0, 0, 0}, 0.4f, 0.4f, 0.2f, 14, lighter(gold, 0.12), lighter(gold, 0.12));
        break;
    case K::Toolbox:
        // A first-aid kit for cars: a pale case with a green cross and a handle.
        mesh.box({-0.55f, 0.1f, -0.35f}, {0.55f, 0.85f, 0.35f}, paper, kerb);
        mesh.box({-0.1f, 0.22f, -0.37f}, {0.1f, 0.73f, 0.37f}, grass);
        mesh.box({-0.3f, 0.38f, -0.37f}, {0.3f, 0.57f, 0.37f}, grass);
        mesh.box({-0.25f, 0.85f, -0.06f}, {0.25f, 1.0f, 0.06f}, slate);
        break;
    }
    return mesh;
}

// A bush and a few flowers, low enough to drive over; scattered on the open tracks' grass.
void addTufts(Mesh& mesh, double size, double spacing, const std::function<float(float, float)>& height,
              unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(0, float(size)), unit(0, 1);
    const int count = int(size * size / (spacing * spacing));
    const QColor flowers[] = {paper, gold, terracotta, lighter(sky, 0.2)};
    for (int i = 0; i < count; ++i) {
        const float x = place(random), z = place(random);
        const float y = height(x, z);
        if (unit(random) < 0.4f) {
            mesh.cylinder({x, y - 0.05f, -z}, 0.5f + unit(random) * 0.4f, 0, 0.5f, 5, darker(grass, 0.25));
        } else {
            const QColor flower = flowers[i % 4];
            for (int k = 0; k < 3; ++k)
                mesh.cylinder({x + unit(random) - 0.5f, y, -z + unit(random) - 0.5f}, 0.14f, 0, 0.25f, 4,
                              flower);
        }
    }
}

// One tile of an open track's ground, from (0, 0) to (`size`, `size`), in squares of `cell`: two greens in
// a pattern that never lines up, lighter on the tops of the hills.
Mesh groundTile(double size, double cell, double tufts, const std::function<float(float, float)>& height)
{
    Mesh mesh;
    const int cells = int(std::lround(size / cell));
    std::mt19937 random(3);
    std::uniform_real_distribution<float> shade(-0.06f, 0.06f);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const float x0 = float(i * cell), z0 = float(j * cell), x1 = float((i + 1) * cell),
                        z1 = float((j + 1) * cell);
            // The view's z runs the other way from the rules' ahead: a tile is laid with z negated.
            const auto at = [&](float x, float z) { return QVector3D(x, height(x, z), -z); };
            for (int half = 0; half < 2; ++half) {
                const float middleHeight = height((x0 + x1) / 2, (z0 + z1) / 2);
                const QColor base = middleHeight > 3 ? QColor("#98b96a") : grass;
                const float light = std::clamp(0.04f + middleHeight * 0.025f + shade(random), 0.0f, 0.25f);
                const QColor colour = light > 0.02f ? lighter(base, light) : darker(base, 0.04);
                if (half == 0)
                    mesh.triangle(at(x0, z0), at(x1, z0), at(x1, z1), colour);
                else
                    mesh.triangle(at(x0, z0), at(x1, z1), at(x0, z1), colour);
            }
        }
    addTufts(
        mesh, size, tufts, [&](float x, float z) { return height(x, z); }, 11);
    return mesh;
}

// In the view's coordinates, with z the other way from the rules' ahead.
QVector3D low(chase::Flat min, double y)
{
    return QVector3D(float(min.x), float(y), float(-min.z));
}

void flatBox(Mesh& mesh, chase::Flat min, chase::Flat max, double y0, double y1, QColor colour,
             QColor top = {})
{
    mesh.box({float(min.x), float(y0), float(-max.z)}, {float(max.x), float(y1), float(-min.z)}, colour, top);
}

void addTree(Mesh& mesh, chase::Flat at, float size)
{
    mesh.cylinder(low(at, 0.1), 0.18f * size, 0.14f * size, 1.2f * size, 5, QColor("#8a6a4a"));
    mesh.cylinder(low(at, 1.0 * size), 1.1f * size, 0, 2.4f * size, 6, darker(grass, 0.2));
}

void addBuilding(Mesh& mesh, const chase::Building& b)
{
    struct Look {
        QColor walls, roof;
        bool gabled;
    };
    const Look looks[] = {
        {paper, slate, false}, {terracotta, slate, true},          {QColor("#e6c98f"), terracotta, true},
        {grass, grass, false}, {lighter(sky, 0.15), slate, false}, {lighter(teal, 0.45), slate, false},
    };
    const Look& look = looks[b.look % 6];
    if (b.look == 3) { // a park: a hedge round grass and trees
        flatBox(mesh, b.min, b.max, 0, 0.14, lighter(grass, 0.1));
        const double t = 0.5;
        flatBox(mesh, b.min, {b.max.x, b.min.z + t}, 0.14, b.height, darker(grass, 0.3));
        flatBox(mesh, {b.min.x, b.max.z - t}, b.max, 0.14, b.height, darker(grass, 0.3));
        flatBox(mesh, b.min, {b.min.x + t, b.max.z}, 0.14, b.height, darker(grass, 0.3));
        flatBox(mesh, {b.max.x - t, b.min.z}, b.max, 0.14, b.height, darker(grass, 0.3));
        for (int k = 0; k < 5; ++k) {
            const double fx = 0.2 + 0.6 * ((k * 37) % 5) / 4.0, fz = 0.2 + 0.6 * ((k * 53 + 2) % 5) / 4.0;
            addTree(mesh, {b.min.x + (b.max.x - b.min.x) * fx, b.min.z + (b.max.z - b.min.z) * fz},
                    1.0f + 0.15f * float(k % 3));
        }
        return;
    }
    flatBox(mesh, b.min, b.max, 0, b.height, look.walls, look.roof);
    // Bands of windows, a floor every three units, standing a little out of the walls.
    for (double y = 1.4; y + 1.2 < b.height; y += 3)
        flatBox(mesh, {b.min.x - 0.05, b.min.z - 0.05}, {b.max.x + 0.05, b.max.z + 0.05}, y, y + 1.1, glass);
    if (look.gabled) {
        const float h = float(b.height), ridge = float(std::min(2.5, (b.max.z - b.min.z) / 2));
        const float z0 = float(-b.max.z), z1 = float(-b.min.z), mid = (z0 + z1) / 2;
        mesh.prism({{h, z1}, {h + ridge, mid}, {h, z0}}, float(b.min.x) - 0.2f, float(b.max.x) + 0.2f,
                   look.roof, look.walls);
    } else {
        flatBox(mesh, {b.min.x + 1, b.min.z + 1}, {b.min.x + 4, b.min.z + 3}, b.height, b.height + 1.2,
                darker(look.walls, 0.2));
    }
}

// A flat stretch of asphalt laid as pieces of at most `step` a side: the view fades a mesh into the sky a
// corner at a time, and a corner far off in the fog would fade a large piece's near part too.
void pave(Mesh& mesh, chase::Flat min, chase::Flat max, double step)
{
    const int across = std::max(1, int(std::ceil((max.x - min.x) / step)));
    const int along = std::max(1, int(std::ceil((max.z - min.z) / step)));
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            const double x0 = min.x + (max.x - min.x) * i / across,
                         x1 = min.x + (max.x - min.x) * (i + 1) / across;
            const double z0 = min.z + (max.z - min.z) * j / along,
                         z1 = min.z + (max.z - min.z) * (j + 1) / along;
            mesh.quad(low({x0, z0}, 0), low({x1, z0}, 0), low({x1, z1}, 0), low({x0, z1}, 0), asphalt);
        }
}

// One tile of the city: streets with dashed middles, kerbs round every block, and the blocks' buildings.
Mesh cityTile()
{
    Mesh mesh;
    const double size = chase::cityTile, half = (chase::cityBlock - chase::streetWidth) / 2;
    // The streets only, each a little under the kerbs beside it, in pieces about as long as the street is
    // wide: small enough for the fog to fade evenly, few enough to add a tenth to the tile. The crossings
    // with the streets along z, and the streets along x between them.
    const double paved = chase::cityBlock / 2 - half, step = chase::streetWidth;
    for (int line = 0; line <= chase::cityTileBlocks; ++line) {
        const double at = line * chase::cityBlock;
        pave(mesh, {std::max(0.0, at - paved), 0}, {std::min(size, at + paved), size}, step);
        for (int block = 0; block < chase::cityTileBlocks; ++block)
            pave(mesh, {block * chase::cityBlock + paved, std::max(0.0, at - paved)},
                 {(block + 1) * chase::cityBlock - paved, std::min(size, at + paved)}, step);
    }
    for (int i = 0; i < chase::cityTileBlocks; ++i)
        for (int j = 0; j < chase::cityTileBlocks; ++j) {
            const chase::Flat middle{(i + 0.5) * chase::cityBlock, (j + 0.5) * chase::cityBlock};
            const double k = half + 1.5;
            flatBox(mesh, {middle.x - k, middle.z - k}, {middle.x + k, middle.z + k}, 0, 0.12, kerb);
        }
    for (int line = 0; line < chase::cityTileBlocks; ++line)
        for (double along = 1; along < size; along += 5) {
            const double at = line * chase::cityBlock;
            const double inBlock = std::fmod(along, chase::cityBlock);
            if (inBlock < half + 2 || inBlock > chase::cityBlock - half - 2)
                continue; // no dashes on the crossings
            // Only a top: a dash is painted on the street.
            mesh.quad(low({at - 0.12, along}, 0.02), low({at + 0.12, along}, 0.02),
                      low({at + 0.12, along + 2.2}, 0.02), low({at - 0.12, along + 2.2}, 0.02), paper);
            mesh.quad(low({along, at - 0.12}, 0.02), low({along + 2.2, at - 0.12}, 0.02),
                      low({along + 2.2, at + 0.12}, 0.02), low({along, at + 0.12}, 0.02), paper);
        }
    for (const chase::Building& building : chase::Track::cityTileBuildings())
        addBuilding(mesh, building);
    return mesh;
}

void addMesh(Package& package, const QString& name, const Mesh& mesh)
{
    package.file("meshes/chase/" + name + ".mesh", mesh.bytes());
}

} // namespace

// The car chase's models: the shop's cars and the chasers, their wheels, the obstacles and items, and a tile
// of each track's ground that the view lays side by side round the car.
void addCarChase(Package& package)
{
    for (const chase::CarModel& car : chase::shopCars())
        addMesh(package, "car" + QString::number(car.look), carMesh(car.look));
    addMesh(package, "car" + QString::number(chase::chaserModel().look), carMesh(chase::chaserModel().look));
    addMesh(package, "wheel", wheelMesh());
    const std::pair<chase::ThingKind, const char*> things[] = {
        {chase::ThingKind::Cone, "cone"}, {chase::ThingKind::Barrel, "barrel"},
        {chase::ThingKind::Rock, "rock"}, {chase::ThingKind::Barrier, "barrier"},
        {chase::ThingKind::Coin, "coin"}, {chase::ThingKind::Toolbox, "toolbox"},
    };
    for (const auto& [kind, name] : things)
        addMesh(package, name, thingMesh(kind));
    addMesh(package, "meadow", groundTile(chase::meadowTile, 12, 16, [](float, float) { return 0.0f; }));
    const chase::Track& hills = chase::track("ECCGameTerrain");
    addMesh(package, "hills", groundTile(chase::hillsPeriod, 6, 18, [&](float x, float z) {
                return float(hills.height({x, z}));
            }));
    addMesh(package, "city", cityTile());
}

} // namespace oskelund::packager
