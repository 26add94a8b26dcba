#include "families/Families.h"
#include "mesh/Mesh.h"
#include "playtime/arcade/tower/Stages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::packager {
namespace {

using arcade::tower::Prop;

// A ball of radius 0.5 in facets: bands of quads between two caps of triangles. A dome is its upper half,
// which stands on the ground with no underside to show where it meets it. A small one has fewer facets.
void ball(Mesh& mesh, const QColor& colour, bool dome, bool small)
{
    const int around = small ? 6 : 10, bands = small ? 4 : 6;
    const auto at = [&](int band, int step) {
        const double up = std::numbers::pi * band / bands, round = 2 * std::numbers::pi * step / around;
        return QVector3D(float(0.5 * std::sin(up) * std::cos(round)), float(0.5 * std::cos(up)),
                         float(-0.5 * std::sin(up) * std::sin(round)));
    };
    for (int band = 0; band < (dome ? bands / 2 : bands); ++band)
        for (int step = 0; step < around; ++step) {
            const QVector3D a = at(band, step), b = at(band + 1, step), c = at(band + 1, step + 1),
                            d = at(band, step + 1);
            if (band == 0)
                mesh.triangle(a, b, c, colour);
            else if (band == bands - 1)
                mesh.triangle(a, b, d, colour);
            else
                mesh.quad(a, b, c, d, colour);
        }
}

void addProp(Mesh& mesh, const Prop& prop)
{
    QMatrix4x4 place;
    place.translate(float(prop.centre.x), float(prop.centre.y), float(prop.centre.z));
    place.rotate(float(prop.turn), 0, 1, 0);
    place.rotate(float(prop.tilt), 0, 0, 1);
    place.scale(float(prop.size.x), float(prop.size.y), float(prop.size.z));
    mesh.place(place);
    const QColor colour(prop.colour);
    // The wide discs of ground and water have more sides, so that their rims stay round far away.
    const int sides = std::max(prop.size.x, prop.size.z) > 20 ? 48 : 8;
    if (prop.shape == "cube")
        mesh.box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, colour);
    else if (prop.shape == "cylinder")
        mesh.cylinder({0, -0.5f, 0}, 0.5f, 0.5f, 1, sides, colour);
    else if (prop.shape == "cone")
        mesh.cylinder({0, 0, 0}, 0.5f, 0, 1, sides, colour);
    else
        ball(mesh, colour, prop.shape == "dome", std::max({prop.size.x, prop.size.y, prop.size.z}) < 0.5);
}

} // namespace

// Each stage's ground and scenery as one model, so that the view draws it in one go.
void addTowerStages(Package& package)
{
    for (const arcade::tower::Stage& stage : arcade::tower::stages()) {
        Mesh mesh;
        for (const Prop& prop : stage.props)
            addProp(mesh, prop);
        package.file("meshes/tower/" + stage.screen + ".mesh", mesh.bytes());
    }
}

} // namespace oskelund::packager
