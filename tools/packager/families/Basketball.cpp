#include "playtime/arcade/basketball/Basketball.h"
#include "families/Families.h"
#include "mesh/Mesh.h"

#include <QQuaternion>

#include <cmath>
#include <numbers>

namespace oskelund::packager {
namespace {

namespace bb = arcade::basketball;
namespace hoop = bb::hoop;

// The shared warm palette of the 3D games (as the view's Palette3D), with the ball's own orange and seams.
const QColor paper("#faf5ec"), teal("#23685f"), lightTeal("#4f9488"), gold("#eeab2b"), darkGold("#c98a1c"),
    grass("#8fb86a"), darkGrass("#5f8f4a"), terracotta("#c8704f"), slate("#4c5b66"), wood("#9a6b45"),
    ball("#e07b3c"), seam("#4a2a1c");

constexpr double pi = std::numbers::pi;

QVector3D qt(arcade::Vec3 v)
{
    return {float(v.x), float(v.y), float(v.z)};
}

QVector3D boxMin(arcade::Vec3 centre, arcade::Vec3 half)
{
    return qt(centre - half);
}
QVector3D boxMax(arcade::Vec3 centre, arcade::Vec3 half)
{
    return qt(centre + half);
}

// A ring about the y axis through `centre`: `radius` from it to the middle of its tube.
void torus(Mesh& mesh, QVector3D centre, float radius, float tube, int segments, int sides, QColor colour)
{
    const auto at = [&](int i, int j) {
        const double a = 2 * pi * i / segments, b = 2 * pi * j / sides;
        const double r = radius + tube * std::cos(b);
        return centre + QVector3D(float(r * std::sin(a)), float(tube * std::sin(b)), float(r * std::cos(a)));
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j)
            mesh.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j), colour);
}

// A thin rod of square section from `from` to `to`.
void rod(Mesh& mesh, QVector3D from, QVector3D to, float width, QColor colour)
{
    const QVector3D along = to - from;
    QMatrix4x4 turn;
    turn.translate(from);
    turn.rotate(QQuaternion::rotationTo({0, 1, 0}, along.normalized()));
    mesh.place(turn);
    mesh.cylinder({}, width, width, along.length(), 4, colour);
    mesh.place({});
}

// The board with its teal border and the square above the ring, the bracket, and the post with its arm, in
// the hoop's own frame.
Mesh hoopMesh()
{
    Mesh mesh;
    const arcade::Vec3 board = hoop::boardCentre, half = hoop::boardHalf;
    mesh.box(boxMin(board, half), boxMax(board, half), paper);
    const float front = float(board.z + half.z), x0 = float(board.x - half.x), x1 = float(board.x + half.x);
    const float y0 = float(board.y - half.y), y1 = float(board.y + half.y), bar = 0.1f;
    const auto frame = [&](float left, float right, float bottom, float top, float width) {
        mesh.box({left, bottom, front}, {right, bottom + width, front + 0.02f}, teal);
        mesh.box({left, top - width, front}, {right, top, front + 0.02f}, teal);
        mesh.box({left, bottom, front}, {left + width, top, front + 0.02f}, teal);
        mesh.box({right - width, bottom, front}, {right, top, front + 0.02f}, teal);
    };
    frame(x0, x1, y0, y1, bar);
    const float ringY = float(hoop::ring.y), cx = float(hoop::ring.x);
    frame(cx - 0.55f, cx + 0.55f, ringY + 0.1f, ringY + 0.85f, 0.07f);
    mesh.box(boxMin(hoop::bracketCentre, hoop::bracketHalf), boxMax(hoop::bracketCentre, hoop::bracketHalf),
             slate);
    const float w = float(hoop::postHalfWidth), px = float(hoop::postFoot.x), pz = float(hoop::postFoot.z);
    const float top = ringY + float(hoop::postAboveRing);
    mesh.box({px - w, -1.5f, pz - w}, {px + w, top, pz + w}, slate);
    mesh.box({px - 0.6f * w, top - 0.5f, pz + w}, {px + 0.6f * w, top - 0.2f, float(board.z - half.z)},
             slate);
    return mesh;
}

Mesh rimMesh()
{
    Mesh mesh;
    torus(mesh, qt(hoop::ring), float(hoop::ringRadius), 0.05f, 24, 6, gold);
    return mesh;
}

// Strings from the rim down to a narrower ring, each crossing its neighbours, as a net hangs.
Mesh netMesh()
{
    Mesh mesh;
    const QVector3D top = qt(hoop::ring) - QVector3D(0, 0.04f, 0), bottom = top - QVector3D(0, 1.0f, 0);
    const float upper = float(hoop::ringRadius) - 0.03f, lower = 0.72f;
    const auto point = [](QVector3D centre, float radius, double angle) {
        return centre + QVector3D(float(radius * std::sin(angle)), 0, float(radius * std::cos(angle)));
    };
    constexpr int strings = 12;
    for (int i = 0; i < strings; ++i) {
        const double a = 2 * pi * i / strings, step = pi / strings;
        const QVector3D middleLeft = point(top - QVector3D(0, 0.5f, 0), (upper + lower) / 2, a - step);
        const QVector3D middleRight = point(top - QVector3D(0, 0.5f, 0), (upper + lower) / 2, a + step);
        rod(mesh, point(top, upper, a), middleLeft, 0.018f, paper);
        rod(mesh, point(top, upper, a), middleRight, 0.018f, paper);
        rod(mesh, middleLeft, point(bottom, lower, a), 0.018f, paper);
        rod(mesh, middleRight, point(bottom, lower, a), 0.018f, paper);
    }
    torus(mesh, bottom, lower, 0.022f, 16, 4, paper);
    return mesh;
}

// A ball of radius 1: orange facets, and the dark seams of a basketball round it.
Mesh ballMesh()
{
    Mesh mesh;
    constexpr int around = 14, down = 9;
    const auto at = [](int i, int j) {
        const double lon = 2 * pi * i / around, lat = pi * j / down;
        return QVector3D(float(std::sin(lat) * std::sin(lon)), float(std::cos(lat)),
                         float(std::sin(lat) * std::cos(lon)));
    };
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < down; ++j) {
            if (j == 0)
                mesh.triangle(at(i, 0), at(i, 1), at(i + 1, 1), ball);
            else if (j == down - 1)
                mesh.triangle(at(i, j), at(i, j + 1), at(i + 1, j), ball);
            else
                mesh.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j), ball);
        }
    // Three seams all the way round, just proud of the skin.
    torus(mesh, {}, 1.01f, 0.035f, 24, 3, seam);
    QMatrix4x4 turn;
    turn.rotate(90, 1, 0, 0);
    mesh.place(turn);
    torus(mesh, {}, 1.01f, 0.035f, 24, 3, seam);
    turn.rotate(90, 0, 0, 1);
    mesh.place(turn);
    torus(mesh, {}, 1.01f, 0.035f, 24, 3, seam);
    return mesh;
}

// The court as the view lays it on the ground: grass all round, the terracotta court, its lines in paper and
// the lane under the hoop in teal. Flat, with its top at y = 0; the view tilts it as the rules do.
Mesh courtMesh(const bb::Settings& settings)
{
    Mesh mesh;
    // The grass round the court, not under it: the software renderer pays for every layer of every pixel.
    const float baseline = float(settings.hoop.z + hoop::postFoot.z) - 0.6f;
    const float left = -4.6f, right = 4.6f, back = baseline - 0.6f, front = 5, far = 60;
    const auto ground = [&](float x0, float z0, float x1, float z1) {
        mesh.quad({x0, -0.02f, z1}, {x1, -0.02f, z1}, {x1, -0.02f, z0}, {x0, -0.02f, z0}, grass);
    };
    ground(-far, -far, far, back);
    ground(-far, front, far, far);
    ground(-far, back, left, front);
    ground(right, back, far, front);
    mesh.box({left, -0.02f, back}, {right, 0, front}, terracotta);
    const float line = 0.06f, lineTop = 0.006f;
    const auto strip = [&](float x0, float z0, float x1, float z1, QColor colour) {
        mesh.box({x0, 0, z0}, {x1, lineTop, z1}, colour);
    };
    const float laneEnd = baseline + 3.6f, laneHalf = 1.6f;
    mesh.box({-laneHalf, 0, baseline}, {laneHalf, lineTop * 0.5f, laneEnd}, lightTeal);
    strip(-4.4f, baseline - line, 4.4f, baseline + line, paper);
    strip(-4.4f - line, baseline, -4.4f + line, 5, paper);
    strip(4.4f - line, baseline, 4.4f + line, 5, paper);
    strip(-laneHalf - line, baseline, -laneHalf + line, laneEnd, paper);
    strip(laneHalf - line, baseline, laneHalf + line, laneEnd, paper);
    strip(-laneHalf, laneEnd - line, laneHalf, laneEnd + line, paper);
    // The free-throw circle's outer half, in short straight pieces.
    constexpr int pieces = 12;
    for (int i = 0; i < pieces; ++i) {
        const double a = pi * (i - pieces / 2) / pieces, b = pi * (i + 1 - pieces / 2) / pieces;
        const QVector3D from(float(laneHalf * std::sin(a)), lineTop, float(laneEnd + laneHalf * std::cos(a)));
        const QVector3D to(float(laneHalf * std::sin(b)), lineTop, float(laneEnd + laneHalf * std::cos(b)));
        QMatrix4x4 turn;
        turn.translate((from + to) / 2);
        const QVector3D along = to - from;
        turn.rotate(float(std::atan2(-along.z(), along.x()) * 180 / pi), 0, 1, 0);
        mesh.place(turn);
        const float half = (to - from).length() / 2 + 0.01f;
        mesh.box({-half, -lineTop, -line}, {half, 0, line}, paper);
    }
    mesh.place({});
    return mesh;
}

// A wooden fence behind the hoop, as wide as the one that stops the balls.
Mesh fenceMesh()
{
    Mesh mesh;
    const float half = float(bb::fenceHalfWidth), height = 0.9f;
    for (float x = -half; x <= half + 0.01f; x += 1.6f)
        mesh.box({x - 0.07f, -0.6f, -0.07f}, {x + 0.07f, height + 0.08f, 0.07f}, wood);
    for (const float y : {0.35f, 0.8f})
        mesh.box({-half, y - 0.06f, -0.04f}, {half, y + 0.06f, 0.04f}, wood, darkGold);
    return mesh;
}

// A low-poly tree: a trunk and two cones of leaves.
Mesh treeMesh()
{
    Mesh mesh;
    mesh.cylinder({0, -0.3f, 0}, 0.22f, 0.18f, 1.5f, 6, wood);
    mesh.cylinder({0, 1.0f, 0}, 1.4f, 0, 2.2f, 7, darkGrass);
    mesh.cylinder({0, 2.2f, 0}, 1.0f, 0, 1.8f, 7, grass);
    return mesh;
}

void addMesh(Package& package, const QString& name, const Mesh& mesh)
{
    package.file("meshes/basketball/" + name + ".mesh", mesh.bytes());
}

} // namespace

// Basketball's models: the court, the hoop with its rim and net, the ball, the fence and a tree.
void addBasketball(Package& package)
{
    const bb::Settings settings = bb::Settings::standard();
    addMesh(package, "court", courtMesh(settings));
    addMesh(package, "hoop", hoopMesh());
    addMesh(package, "rim", rimMesh());
    addMesh(package, "net", netMesh());
    addMesh(package, "ball", ballMesh());
    addMesh(package, "fence", fenceMesh());
    addMesh(package, "tree", treeMesh());
}

} // namespace oskelund::packager
