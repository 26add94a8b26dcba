/*
 * Collects triangles and turns them into the bytes of a Qt Quick 3D mesh file. quad, box, prism
 * and cylinder all come down to triangle, which applies the current transform and stores three
 * vertices with one normal and colour; bytes() then packs these into one vertex buffer with one
 * subset. Since the normal follows from the order of the corners, a shape must list them
 * counter-clockwise as seen from outside.
 */
#include "mesh/Mesh.h"

#include "support/Error.h"

#include <QBuffer>
#include <QVector2D>
#include <QtQuick3DUtils/private/qssgmesh_p.h>

#include <cmath>
#include <numbers>

namespace oskelund::packager {

namespace {

using Attribute = QSSGMesh::RuntimeMeshData::Attribute;

// The view takes vertex colours as linear light; the palette is written in sRGB.
float linear(double channel)
{
    // The sRGB curve for a channel from 0 to 1: straight near black, a power above that. A value
    // of 0.5 becomes about 0.214.
    return float(channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
}

} // namespace

void Mesh::triangle(QVector3D a, QVector3D b, QVector3D c, QColor colour)
{
    // The corners are transformed before the normal is taken, so the normal stays right under
    // uneven scaling too. Corners in one line give a zero normal.
    a = m_transform.map(a);
    b = m_transform.map(b);
    c = m_transform.map(c);
    const QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
    for (const QVector3D& corner : {a, b, c})
        m_vertices.push_back({corner, normal, colour});
}

void Mesh::quad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, QColor colour)
{
    // Split along a to c. The four corners must lie in one plane, or the halves get different
    // normals and a crease shows.
    triangle(a, b, c, colour);
    triangle(a, c, d, colour);
}

void Mesh::box(QVector3D min, QVector3D max, QColor colour, QColor top)
{
    // Each coordinate of `min` must be below that of `max`; with one pair swapped, the faces would
    // look inwards.
    const float x0 = min.x(), y0 = min.y(), z0 = min.z(), x1 = max.x(), y1 = max.y(), z1 = max.z();
    quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, top.isValid() ? top : colour); // top
    quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, colour);                       // bottom
    quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, colour);                       // +z
    quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, colour);                       // -z
    quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, colour);                       // +x
    quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, colour);                       // -x
}

void Mesh::prism(const std::vector<QVector2D>& outline, float x0, float x1, QColor sides, QColor ends)
{
    // The outline goes round counter-clockwise seen from +x; its ends are fans from the first corner.
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The outline's x is the model's y, and its y the model's z. The modulo closes the outline
        // from the last corner to the first.
        const QVector2D p = outline[i], q = outline[(i + 1) % n];
        quad({x0, p.x(), p.y()}, {x0, q.x(), q.y()}, {x1, q.x(), q.y()}, {x1, p.x(), p.y()}, sides);
    }
    // Five corners give three triangles for each end. The fan suits a convex outline. Written as i
    // + 1 < n, the test also holds for an empty outline, where n - 1 would wrap round.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const QVector2D a = outline[0], b = outline[i], c = outline[i + 1];
        triangle({x1, a.x(), a.y()}, {x1, b.x(), b.y()}, {x1, c.x(), c.y()}, ends);
        triangle({x0, a.x(), a.y()}, {x0, c.x(), c.y()}, {x0, b.x(), b.y()}, ends);
    }
}

void Mesh::cylinder(QVector3D bottom, float radius, float topRadius, float height, int sides, QColor colour,
                    QColor cap)
{
    const auto ring = [&](int i, float r, float y) {
        // The minus before the sine makes the steps go counter-clockwise seen from above, which
        // turns the side faces outwards.
        const double angle = 2 * std::numbers::pi * i / sides;
        return bottom + QVector3D(float(std::cos(angle)) * r, y, float(-std::sin(angle)) * r);
    };
    const QColor ends = cap.isValid() ? cap : colour;
    const QVector3D top = bottom + QVector3D(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const QVector3D a = ring(i, radius, 0), b = ring(i + 1, radius, 0);
        const QVector3D c = ring(i + 1, topRadius, height), d = ring(i, topRadius, height);
        // A cone takes one triangle for each side, as a quad would end in a second one without
        // area, and it needs no upper cap. With 8 sides that makes 16 triangles, against 32 for a
        // cylinder.
        if (topRadius > 0) {
            quad(a, b, c, d, colour);
            triangle(top, d, c, ends);
        } else {
            triangle(a, b, top, colour);
        }
        triangle(bottom, b, a, ends);
    }
}

QByteArray Mesh::bytes() const
{
    if (m_vertices.empty())
        throw Error("a mesh needs at least one triangle");
    constexpr int floats = 10; // position, normal, colour
    QByteArray vertices;
    vertices.reserve(int(m_vertices.size()) * floats * 4);
    // The bounds start from a real vertex: from zero, a model away from the origin would get a box
    // that reaches back to it.
    QVector3D low = m_vertices.front().position, high = low;
    for (const Vertex& v : m_vertices) {
        const float values[floats] = {v.position.x(),
                                      v.position.y(),
                                      v.position.z(),
                                      v.normal.x(),
                                      v.normal.y(),
                                      v.normal.z(),
                                      linear(v.colour.redF()),
                                      linear(v.colour.greenF()),
                                      linear(v.colour.blueF()),
                                      1};
        vertices.append(reinterpret_cast<const char*>(values), sizeof values);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], v.position[axis]);
            high[axis] = std::max(high[axis], v.position[axis]);
        }
    }
    QSSGMesh::RuntimeMeshData data;
    data.m_vertexBuffer = vertices;
    // One vertex takes 40 bytes: position from 0, normal from 12, colour from 24 with a fourth
    // float that is always 1. The offsets below must follow the order of `values`.
    data.m_stride = floats * 4;
    data.m_attributeCount = 3;
    data.m_attributes[0] = {Attribute::PositionSemantic, QSSGMesh::Mesh::ComponentType::Float32, 0};
    data.m_attributes[1] = {Attribute::NormalSemantic, QSSGMesh::Mesh::ComponentType::Float32, 12};
    data.m_attributes[2] = {Attribute::ColorSemantic, QSSGMesh::Mesh::ComponentType::Float32, 24};
    QSSGMesh::Mesh::Subset all;
    all.name = "all";
    all.count = quint32(m_vertices.size());
    all.bounds = {low, high};
    data.m_subsets.push_back(all);
    QString error;
    const QSSGMesh::Mesh mesh = QSSGMesh::Mesh::fromRuntimeData(data, &error);
    if (!mesh.isValid())
        throw Error("the mesh cannot be made: " + error);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    mesh.save(&buffer, 1);
    return bytes;
}

} // namespace oskelund::packager
