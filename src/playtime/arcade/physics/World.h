#pragma once

#include "playtime/arcade/Space.h"

#include <memory>
#include <vector>

namespace oskelund::arcade::physics {

// How a body bounces and slides on what it touches. Two touching bodies combine theirs.
struct Surface {
    double bounce = 0.5; // restitution: 0 stops dead, 1 bounces back as fast
    double friction = 0.5;
    double rolling = 0; // rolling friction, which slows a ball rolling on a floor
};

// A rigid body of the world: a sphere or a box.
struct Body {
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    Vec3 size{0.5, 0.5, 0.5}; // a sphere's radius in x; a box's half width, height and depth
    double mass = 0;          // 0: fixed in place
    Vec3 position;
    Quat rotation;
    Surface surface;
    double linearDamping = 0;
    double angularDamping = 0.05;
    double mostSpin = 0; // radians a second that the body never turns faster than; 0: no limit
};

// Two bodies that began to touch in the last step, with the impulse of their meeting.
struct Contact {
    int a = 0;
    int b = 0;
    double impulse = 0;
};

// A world of rigid bodies under gravity, stepped once a tick. The rules keep it and drive it; the view only
// draws where its bodies are. Bodies are named by the number `add` gives them.
class World {
public:
    virtual ~World() = default;

    virtual int add(const Body& body) = 0;
    virtual void remove(int body) = 0;
    // One tick of the arcade games: a fiftieth of a second.
    virtual void step() = 0;

    virtual Vec3 position(int body) const = 0;
    virtual Quat rotation(int body) const = 0;
    virtual Vec3 velocity(int body) const = 0;
    virtual Vec3 spin(int body) const = 0; // radians a second about each axis

    virtual void place(int body, Vec3 position, Quat rotation) = 0;
    virtual void setVelocity(int body, Vec3 velocity) = 0;
    virtual void setSpin(int body, Vec3 spin) = 0;
    virtual void push(int body, Vec3 impulse) = 0;
    virtual void twist(int body, Vec3 angularImpulse) = 0;

    // The touches that began since the last call.
    virtual std::vector<Contact> takeContacts() = 0;
};

// A new world with this gravity. The rigid-body engine lives in a library of its own, opened on the first
// call, so that the app loads it only when a game that needs it is played. Throws Error without it.
std::unique_ptr<World> makeWorld(Vec3 gravity = {0, -9.81, 0});

} // namespace oskelund::arcade::physics
