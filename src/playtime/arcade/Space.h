#pragma once

#include <algorithm>
#include <cmath>

namespace oskelund::arcade {

// A point or a direction in a 3D game's scene, in its units: y up, and a camera that looks along -z,
// as the view draws it.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Vec3&, const Vec3&) = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
    friend Vec3 operator*(double f, Vec3 a) { return a * f; }
    friend double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend Vec3 cross(Vec3 a, Vec3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    double length() const { return std::sqrt(dot(*this, *this)); }
    // This direction at length 1; the zero vector when it is too short to have a direction.
    Vec3 normalised() const
    {
        const double l = length();
        return l > 1e-5 ? *this * (1 / l) : Vec3{};
    }
};

// A turn, as a unit quaternion.
struct Quat {
    double w = 1;
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Quat&, const Quat&) = default;

    static Quat around(Vec3 axis, double degrees)
    {
        const double half = degrees * M_PI / 360;
        const Vec3 a = axis.normalised() * std::sin(half);
        return {std::cos(half), a.x, a.y, a.z};
    }
    // Turned first about z, then x, then y, as the view's euler rotations are.
    static Quat fromEuler(double xDegrees, double yDegrees, double zDegrees)
    {
        return around({0, 1, 0}, yDegrees) * around({1, 0, 0}, xDegrees) * around({0, 0, 1}, zDegrees);
    }

    friend Quat operator*(Quat a, Quat b)
    {
        return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
    }
    // The turn that undoes this one.
    Quat inverse() const { return {w, -x, -y, -z}; }

    Vec3 rotate(Vec3 v) const
    {
        const Vec3 u{x, y, z};
        const Vec3 t = 2 * cross(u, v);
        return v + w * t + cross(u, t);
    }
    Vec3 forward() const { return rotate({0, 0, -1}); }
    Vec3 right() const { return rotate({1, 0, 0}); }
    Vec3 up() const { return rotate({0, 1, 0}); }
};

// A camera of the view: where it stands, where it turns, and its vertical field of view. With the view's
// size, it turns a pointer into a ray into the scene and back.
struct Camera {
    Vec3 position;
    Quat rotation;
    double fieldOfView = 60; // degrees, top to bottom

    // The direction through a point of the view, given as -1 (left, bottom) to 1 (right, top).
    Vec3 ray(double across, double up, double aspect) const
    {
        const double h = std::tan(fieldOfView * M_PI / 360);
        return rotation.rotate(Vec3{across * h * aspect, up * h, -1}).normalised();
    }
    // Where a point of the scene appears: x across and y up in half view heights from the middle (divide x by
    // the aspect ratio for -1 to 1), z its depth in front of the camera (negative behind it).
    Vec3 onView(Vec3 point) const
    {
        const Vec3 local = rotation.inverse().rotate(point - position);
        const double h = std::tan(fieldOfView * M_PI / 360);
        const double depth = -local.z;
        return depth > 1e-9 ? Vec3{local.x / depth / h, local.y / depth / h, depth} : Vec3{0, 0, depth};
    }
    // The point through which that ray passes at `depth` in front of the camera.
    Vec3 at(double across, double up, double aspect, double depth) const
    {
        const double h = std::tan(fieldOfView * M_PI / 360);
        return position + rotation.rotate(Vec3{across * h * aspect * depth, up * h * depth, -depth});
    }
};

// The vertical field of view, in degrees, for a view of `aspect` (its width over its height) of a game whose
// view is `upward` degrees from top to bottom in a window of 4:3: a narrower view shows as much to either
// side as that window, and more up and down; a wider one shows more to the sides.
inline double fieldOfViewFor(double upward, double aspect)
{
    const double widest = 4.0 / 3, half = std::tan(upward * M_PI / 360);
    return std::atan(half * std::max(1.0, widest / std::max(aspect, 0.1))) * 360 / M_PI;
}

} // namespace oskelund::arcade
