#pragma once

#include <QByteArray>
#include <QColor>
#include <QMatrix4x4>
#include <QVector3D>

#include <vector>

namespace oskelund::packager {

// A low-poly model for the 3D games: flat-shaded triangles, each of one colour, written as a mesh file that
// the 3D view loads as it is. Every face gets its own normal, so the one light gives the facets their look.
// Shapes are placed by `place`, a transform that applies to what is added after it is set.
class Mesh {
public:
    // The transform for the shapes added next; the identity at first.
    void place(const QMatrix4x4& transform) { m_transform = transform; }

    // Counter-clockwise seen from the side the face looks to.
    void triangle(QVector3D a, QVector3D b, QVector3D c, QColor colour);
    void quad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, QColor colour);
    // A box from `min` to `max`, its top in `top` where that is given, so that a roof or a cab shows.
    void box(QVector3D min, QVector3D max, QColor colour, QColor top = {});
    // A prism along x: the outline in y and z, from x0 to x1, with its ends in `ends`.
    void prism(const std::vector<QVector2D>& outline, float x0, float x1, QColor sides, QColor ends);
    // Upright, on y = `bottom`: a cylinder, or a cone when `topRadius` is 0.
    void cylinder(QVector3D bottom, float radius, float topRadius, float height, int sides, QColor colour,
                  QColor cap = {});

    int triangles() const { return int(m_vertices.size() / 3); }
    // The mesh file's bytes; throws Error for an empty mesh.
    QByteArray bytes() const;

private:
    struct Vertex {
        QVector3D position, normal;
        QColor colour;
    };

    QMatrix4x4 m_transform;
    std::vector<Vertex> m_vertices;
};

} // namespace oskelund::packager
