#include "families/Families.h"
#include "mesh/Mesh.h"
#include "playtime/arcade/flight/Ground.h"

#include <QVector2D>
#include <QVector4D>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::packager {
namespace {

// The shared palette of the 3D games (as the views' Palette3D has it), and sky flight's own pine, stone,
// wheat and cloud.
const QColor paper("#faf5ec"), teal("#23685f"), gold("#eeab2b"), grass("#8fb86a"), leaf("#5f8f4a"),
    terracotta("#c8704f"), slate("#4c5b66"), bark("#9a6b45"), pineGreen("#2f6b4f"), stone("#9aa3a8"),
    wheat("#d9c27a"), cloud("#ffffff");

using Profile = std::vector<QVector2D>; // (radius, height) from the bottom up

// A body of revolution about y with `sides` facets, from a profile that starts and ends on the axis or not.
void lathe(Mesh& mesh, const Profile& profile, int sides, QColor colour, double twist = 0)
{
    const auto at = [&](std::size_t i, int side) {
        const double angle = 2 * std::numbers::pi * (side + twist * double(i)) / sides;
        const QVector2D p = profile[i];
        return QVector3D(float(std::cos(angle)) * p.x(), p.y(), float(-std::sin(angle)) * p.x());
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int side = 0; side < sides; ++side) {
            const QVector3D a = at(i, side), b = at(i, side + 1), c = at(i + 1, side + 1),
                            d = at(i + 1, side);
            if (profile[i].x() <= 0)
                mesh.triangle(a, c, d, colour);
            else if (profile[i + 1].x() <= 0)
                mesh.triangle(a, b, c, colour);
            else
                mesh.quad(a, b, c, d, colour);
        }
}

// A faceted ball of radius 1 round its middle: rings of `rows` bands, each of `sides` facets.
void ball(Mesh& mesh, int rows, int sides, QColor colour)
{
    Profile profile;
    for (int i = 0; i <= rows; ++i) {
        const double angle = std::numbers::pi * i / rows;
        profile.push_back({float(std::sin(angle)), float(-std::cos(angle))});
    }
    lathe(mesh, profile, sides, colour, 0.5);
}

// Puts what is added next at `at`, scaled by `size` along each axis and turned by the angles, in degrees.
void place(Mesh& mesh, QVector3D at, QVector3D size = {1, 1, 1}, QVector3D turn = {})
{
    QMatrix4x4 transform;
    transform.translate(at);
    transform.rotate(turn.y(), 0, 1, 0);
    transform.rotate(turn.x(), 1, 0, 0);
    transform.rotate(turn.z(), 0, 0, 1);
    transform.scale(size);
    mesh.place(transform);
}

// A flat piece of some thickness, its outline in (x, z) counter-clockwise seen from above.
void slab(Mesh& mesh, const std::vector<QVector2D>& outline, float thickness, QColor top, QColor bottom)
{
    const float h = thickness / 2;
    const auto up = [&](QVector2D p) { return QVector3D(p.x(), h, p.y()); };
    const auto down = [&](QVector2D p) { return QVector3D(p.x(), -h, p.y()); };
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        mesh.triangle(up(outline[0]), up(outline[i + 1]), up(outline[i]), top);
        mesh.triangle(down(outline[0]), down(outline[i]), down(outline[i + 1]), bottom);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const QVector2D a = outline[i], b = outline[(i + 1) % outline.size()];
        mesh.quad(down(a), down(b), up(b), up(a), bottom);
    }
}

// The bird looks along -z: a round body and head, a pale breast, a golden beak, dark eyes and a fan of tail
// feathers. Its wings are apart, since they beat.
Mesh birdBody()
{
    Mesh mesh;
    place(mesh, {0, 0, 0}, {0.48f, 0.42f, 0.7f});
    ball(mesh, 6, 10, teal);
    place(mesh, {0, -0.1f, -0.12f}, {0.4f, 0.34f, 0.55f});
    ball(mesh, 6, 10, paper);
    place(mesh, {0, 0.3f, -0.62f}, {0.33f, 0.32f, 0.34f});
    ball(mesh, 6, 10, teal);
    place(mesh, {0, 0.24f, -0.88f}, {1, 1, 1}, {-90, 0, 0});
    mesh.cylinder({0, 0, 0}, 0.12f, 0, 0.3f, 6, gold);
    for (const float side : {-1.0f, 1.0f}) {
        place(mesh, {side * 0.2f, 0.38f, -0.83f}, {0.07f, 0.08f, 0.06f});
        ball(mesh, 3, 6, slate);
        place(mesh, {side * 0.22f, 0.41f, -0.86f}, {0.025f, 0.025f, 0.02f});
        ball(mesh, 2, 4, paper);
    }
    for (int i = -1; i <= 1; ++i) {
        place(mesh, {0.12f * i, 0.08f, 0.62f}, {1, 1, 1}, {-10, -22.0f * i, 0});
        slab(mesh, {{-0.1f, 0}, {0.1f, 0}, {0.14f, 0.45f}, {0, 0.56f}, {-0.14f, 0.45f}}, 0.05f, teal,
             darker(teal, 0.2));
        place(mesh, {0.12f * i, 0.09f, 0.62f}, {1, 1, 1}, {-10, -22.0f * i, 0});
        slab(mesh, {{-0.14f, 0.45f}, {0.14f, 0.45f}, {0, 0.66f}}, 0.06f, paper, paper);
    }
    return mesh;
}

// The inner half of the right wing, from the shoulder outwards along +x, with a golden band along its
// leading edge; the view mirrors it for the left.
Mesh wingInner()
{
    Mesh mesh;
    slab(mesh, {{0, -0.26f}, {0, 0.38f}, {0.9f, 0.32f}, {0.9f, -0.24f}}, 0.07f, teal, darker(teal, 0.25));
    place(mesh, {0, 0.02f, 0});
    slab(mesh, {{0, -0.36f}, {0, -0.24f}, {0.9f, -0.22f}, {0.9f, -0.32f}}, 0.08f, gold, darker(gold, 0.2));
    return mesh;
}

// The outer half, tapering to a tip with a ragged trailing edge of pale-tipped feathers.
Mesh wingOuter()
{
    Mesh mesh;
    slab(mesh,
         {{0, -0.24f},
          {0, 0.3f},
          {0.25f, 0.34f},
          {0.36f, 0.22f},
          {0.52f, 0.28f},
          {0.62f, 0.14f},
          {0.78f, 0.16f},
          {0.9f, -0.02f},
          {0.78f, -0.2f}},
         0.06f, darker(teal, 0.08), darker(teal, 0.3));
    place(mesh, {0, 0.02f, 0});
    slab(mesh, {{0, -0.32f}, {0, -0.22f}, {0.76f, -0.18f}, {0.72f, -0.26f}}, 0.07f, gold, darker(gold, 0.2));
    for (const QVector2D tip : {QVector2D(0.25f, 0.34f), QVector2D(0.52f, 0.28f), QVector2D(0.78f, 0.16f)}) {
        place(mesh, {tip.x() - 0.05f, 0.01f, tip.y() - 0.06f});
        slab(mesh, {{-0.06f, 0}, {0.06f, -0.02f}, {0.05f, 0.08f}, {-0.05f, 0.08f}}, 0.065f, paper, paper);
    }
    return mesh;
}

// The ring: a golden hoop of radius 1 about z, with four pale beads that show its spin.
Mesh ring()
{
    Mesh mesh;
    constexpr int around = 24, tube = 6;
    constexpr float thickness = 0.075f;
    const auto point = [&](int i, int j) {
        const double a = 2 * std::numbers::pi * i / around, b = 2 * std::numbers::pi * j / tube;
        const float r = 1 + thickness * float(std::cos(b));
        return QVector3D(r * float(std::cos(a)), r * float(std::sin(a)), thickness * float(std::sin(b)));
    };
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < tube; ++j)
            mesh.quad(point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), gold);
    for (int k = 0; k < 4; ++k) {
        const double a = k * std::numbers::pi / 2;
        place(mesh, {float(std::cos(a)), float(std::sin(a)), 0}, {0.13f, 0.13f, 0.13f});
        ball(mesh, 4, 6, paper);
    }
    return mesh;
}

// Each thing on the ground stands on y = 0 at size 1, as tall as the rules let it be.
Mesh tree()
{
    Mesh mesh;
    mesh.cylinder({0, 0, 0}, 0.28f, 0.2f, 2.0f, 6, bark);
    place(mesh, {0, 2.9f, 0}, {1.6f, 1.5f, 1.6f});
    ball(mesh, 4, 7, leaf);
    place(mesh, {0.6f, 2.4f, 0.5f}, {0.9f, 0.8f, 0.9f});
    ball(mesh, 3, 6, lighter(leaf, 0.12));
    return mesh;
}

Mesh pine()
{
    Mesh mesh;
    mesh.cylinder({0, 0, 0}, 0.22f, 0.16f, 1.0f, 5, bark);
    mesh.cylinder({0, 0.8f, 0}, 1.2f, 0, 2.0f, 7, pineGreen);
    mesh.cylinder({0, 2.0f, 0}, 0.9f, 0, 2.5f, 7, lighter(pineGreen, 0.1));
    return mesh;
}

Mesh rock()
{
    Mesh mesh;
    lathe(mesh, {{1.2f, 0}, {1.3f, 0.5f}, {0.9f, 1.1f}, {0.3f, 1.4f}, {0, 1.4f}}, 6, stone, 0.3);
    return mesh;
}

Mesh bush()
{
    Mesh mesh;
    for (const QVector3D at :
         {QVector3D(0, 0.35f, 0), QVector3D(0.6f, 0.25f, 0.2f), QVector3D(-0.5f, 0.25f, -0.2f)}) {
        place(mesh, at, {0.7f, 0.55f, 0.7f});
        ball(mesh, 3, 6, lighter(leaf, 0.25));
    }
    return mesh;
}

// A cottage of paper walls under a terracotta roof, with a door and two windows on its front.
Mesh house()
{
    Mesh mesh;
    mesh.box({-2.5f, 0, -2}, {2.5f, 3, 2}, paper);
    mesh.prism({{3, -2.3f}, {5.2f, 0}, {3, 2.3f}}, -2.7f, 2.7f, terracotta, darker(paper, 0.08));
    mesh.box({-0.45f, 0, 1.98f}, {0.45f, 1.7f, 2.05f}, darker(terracotta, 0.3));
    for (const float x : {-1.6f, 1.6f})
        mesh.box({x - 0.45f, 1.4f, 1.98f}, {x + 0.45f, 2.2f, 2.05f}, slate);
    mesh.box({1.2f, 3.6f, -0.6f}, {1.8f, 5.4f, 0}, darker(terracotta, 0.15));
    return mesh;
}

Mesh hill()
{
    Mesh mesh;
    lathe(mesh, {{26, -1}, {24, 2}, {18, 5.5f}, {9, 7.5f}, {0, 8}}, 9, darker(grass, 0.12), 0.25);
    return mesh;
}

Mesh puff()
{
    Mesh mesh;
    for (const QVector4D lump : {QVector4D(0, 0, 0, 3.4f), QVector4D(3.6f, -0.7f, 0.8f, 2.5f),
                                 QVector4D(-3.4f, -0.9f, -0.4f, 2.3f), QVector4D(1, 1.2f, -0.5f, 2.2f)}) {
        place(mesh, lump.toVector3D(), {lump.w(), lump.w() * 0.7f, lump.w()});
        ball(mesh, 4, 7, cloud);
    }
    return mesh;
}

// A flat patch from -x to x and -z to z, in squares of about 10: the haze is worked out at every corner, so
// a large patch needs corners near the camera as well as far from it.
Mesh grid(float x, float z, float height, QColor colour)
{
    Mesh mesh;
    const int across = std::max(1, int(x / 5)), along = std::max(1, int(z / 5));
    const auto at = [&](int i, int j) {
        return QVector3D(-x + 2 * x * float(i) / float(across), height, z - 2 * z * float(j) / float(along));
    };
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j)
            mesh.quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), colour);
    return mesh;
}

// A field: a patch of another green, or ripe wheat, a little above the grass.
Mesh field(QColor colour)
{
    return grid(16, 9, 0.12f, colour);
}

// The ground of one piece, as long and as wide as the rules lay it.
Mesh ground()
{
    const arcade::flight::GroundSettings piece;
    const float x = float(piece.halfWidth), z = float(piece.pieceLength / 2);
    return grid(x, z, 0, grass);
}

// A feather of a hurt bird, a sparkle of a ring flown through.
Mesh feather()
{
    Mesh mesh;
    slab(mesh, {{0, -0.45f}, {0.16f, 0}, {0, 0.45f}, {-0.16f, 0}}, 0.03f, paper, lighter(teal, 0.5));
    return mesh;
}

Mesh sparkle()
{
    Mesh mesh;
    place(mesh, {0, 0, 0}, {0.32f, 0.32f, 0.32f});
    ball(mesh, 2, 4, lighter(gold, 0.3));
    return mesh;
}

} // namespace

void addSkyFlight(Package& package)
{
    const auto add = [&](const QString& name, const Mesh& mesh) {
        package.file("meshes/flight/" + name + ".mesh", mesh.bytes());
    };
    add("bird", birdBody());
    add("wing_inner", wingInner());
    add("wing_outer", wingOuter());
    add("ring", ring());
    add("tree", tree());
    add("pine", pine());
    add("rock", rock());
    add("bush", bush());
    add("house", house());
    add("hill", hill());
    add("cloud", puff());
    add("field", field(lighter(grass, 0.18)));
    add("wheat", field(wheat));
    add("ground", ground());
    add("feather", feather());
    add("sparkle", sparkle());
}

} // namespace oskelund::packager
