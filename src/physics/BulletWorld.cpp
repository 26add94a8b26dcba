/*
 * Implements the arcade's physics world on top of Bullet's rigid bodies, and exports one C
 * function that creates it. Callers know a body by the number that add() returns; the other
 * methods find the body through it, and Bullet carries it as the user index so that contacts can
 * be traced back. Each step moves the bodies, limits their spin and then collects the contacts
 * that have just begun, which wait until they are taken.
 */
#include "playtime/arcade/Tick.h"
#include "playtime/arcade/physics/World.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace oskelund::arcade::physics {
namespace {

btVector3 toBullet(Vec3 v)
{
    return {btScalar(v.x), btScalar(v.y), btScalar(v.z)};
}
Vec3 fromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
btQuaternion toBullet(Quat q)
{
    // Bullet takes w last, while Quat has it first, as rotation() shows on the way back.
    return {btScalar(q.x), btScalar(q.y), btScalar(q.z), btScalar(q.w)};
}

// The body keeps a plain pointer to its shape, so the shape is declared first and destroyed last.
// Moving an entry leaves both objects where they are on the heap, so the pointers held by Bullet
// stay valid.
struct Entry {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    // The limit that step() puts on the angular speed; 0 means none.
    double mostSpin = 0;
};

class BulletWorld final : public World {
public:
    explicit BulletWorld(Vec3 gravity)
        : m_dispatcher(&m_configuration), m_world(&m_dispatcher, &m_broadphase, &m_solver, &m_configuration)
    {
        m_world.setGravity(toBullet(gravity));
    }

    ~BulletWorld() override
    {
        // m_bodies is destroyed before m_world, which would otherwise be left with pointers to
        // freed bodies while it cleans up.
        for (auto& [number, entry] : m_bodies)
            m_world.removeRigidBody(entry.body.get());
    }

    int add(const Body& body) override
    {
        Entry entry;
        // A sphere uses only size.x, as its radius. Bullet reads a box's size as half extents, so
        // 1, 2, 3 makes a box of 2 by 4 by 6.
        if (body.shape == Body::Shape::Sphere)
            entry.shape = std::make_unique<btSphereShape>(btScalar(body.size.x));
        else
            entry.shape = std::make_unique<btBoxShape>(toBullet(body.size));
        btVector3 inertia(0, 0, 0);
        // Bullet treats a mass of 0 as a body that does not move, and wants its inertia left at
        // zero.
        if (body.mass > 0)
            entry.shape->calculateLocalInertia(btScalar(body.mass), inertia);
        btRigidBody::btRigidBodyConstructionInfo info(btScalar(body.mass), nullptr, entry.shape.get(),
                                                      inertia);
        info.m_startWorldTransform = btTransform(toBullet(body.rotation), toBullet(body.position));
        info.m_restitution = btScalar(body.surface.bounce);
        info.m_friction = btScalar(body.surface.friction);
        info.m_rollingFriction = btScalar(body.surface.rolling);
        info.m_linearDamping = btScalar(body.linearDamping);
        info.m_angularDamping = btScalar(body.angularDamping);
        entry.body = std::make_unique<btRigidBody>(info);
        // A game moves its bodies by hand between steps; none may fall asleep and ignore it.
        entry.body->setActivationState(DISABLE_DEACTIVATION);
        entry.mostSpin = body.mostSpin;
        // Numbers start at 1 and are not used again after remove(), so an old number cannot come
        // to mean a newer body.
        const int number = m_next++;
        entry.body->setUserIndex(number);
        m_world.addRigidBody(entry.body.get());
        m_bodies.emplace(number, std::move(entry));
        return number;
    }

    void remove(int body) override
    {
        // An unknown number is ignored here, whereas the methods that go through at() throw. The
        // body has to leave the world before erasing frees it.
        if (const auto found = m_bodies.find(body); found != m_bodies.end()) {
            m_world.removeRigidBody(found->second.body.get());
            m_bodies.erase(found);
        }
    }

    // Two sub-steps a tick, so that a quick ball meets a thin rim rather than passing it.
    void step() override
    {
        m_world.stepSimulation(btScalar(tickSeconds), 2, btScalar(tickSeconds / 2));
        for (auto& [number, entry] : m_bodies) {
            const btVector3 spin = entry.body->getAngularVelocity();
            // Keeps the axis and shortens the vector: with a limit of 10, a spin of (0, 30, 0)
            // becomes (0, 10, 0). The limit is applied after both sub-steps, so setSpin() may
            // exceed it until the next step.
            if (entry.mostSpin > 0 && spin.length() > entry.mostSpin)
                entry.body->setAngularVelocity(spin * btScalar(entry.mostSpin / spin.length()));
        }
        gatherContacts();
    }

    Vec3 position(int body) const override { return fromBullet(at(body).getCenterOfMassPosition()); }
    Quat rotation(int body) const override
    {
        const btQuaternion q = at(body).getOrientation();
        return {q.w(), q.x(), q.y(), q.z()};
    }
    Vec3 velocity(int body) const override { return fromBullet(at(body).getLinearVelocity()); }
    Vec3 spin(int body) const override { return fromBullet(at(body).getAngularVelocity()); }

    void place(int body, Vec3 position, Quat rotation) override
    {
        // Sets only the transform; the body keeps its velocity and spin unless they are set as
        // well.
        at(body).setWorldTransform(btTransform(toBullet(rotation), toBullet(position)));
    }
    void setVelocity(int body, Vec3 velocity) override { at(body).setLinearVelocity(toBullet(velocity)); }
    void setSpin(int body, Vec3 spin) override { at(body).setAngularVelocity(toBullet(spin)); }
    // Changes the velocity by impulse / mass: 6 on a mass of 2 adds 3. A body of mass 0 does not
    // react.
    void push(int body, Vec3 impulse) override { at(body).applyCentralImpulse(toBullet(impulse)); }
    void twist(int body, Vec3 angularImpulse) override
    {
        at(body).applyTorqueImpulse(toBullet(angularImpulse));
    }

    // Empties the list as it hands it over; contacts of several steps pile up until then.
    std::vector<Contact> takeContacts() override { return std::exchange(m_contacts, {}); }

private:
    // Throws std::out_of_range for a number that was not given out or has been removed.
    btRigidBody& at(int body) const { return *m_bodies.at(body).body; }

    // A pair counts once when it begins to touch, not on every step that it stays in touch.
    void gatherContacts()
    {
        std::set<std::pair<int, int>> touching;
        btDispatcher& dispatcher = *m_world.getDispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            // Bullet keeps manifolds for pairs that are merely close, so the distance of each
            // point decides whether they touch. It is negative where the shapes overlap, and a gap
            // of up to 0.01 still counts.
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            double impulse = 0;
            bool touches = false;
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                if (point.getDistance() <= 0.01f) {
                    touches = true;
                    impulse = std::max(impulse, double(point.getAppliedImpulse()));
                }
            }
            if (!touches)
                continue;
            const int a = manifold.getBody0()->getUserIndex();
            const int b = manifold.getBody1()->getUserIndex();
            // Bullet may name the two bodies in either order; sorted, 7 and 3 always make the pair
            // (3, 7).
            const std::pair pair{std::min(a, b), std::max(a, b)};
            touching.insert(pair);
            if (!m_touching.contains(pair))
                m_contacts.push_back({pair.first, pair.second, impulse});
        }
        // Pairs that have parted drop out here, so their next touch counts as a new contact.
        m_touching = std::move(touching);
    }

    // The world is built from the four members before it and uses them until it is destroyed, so
    // it must stay declared after them.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world;
    std::map<int, Entry> m_bodies;
    int m_next = 1;
    std::set<std::pair<int, int>> m_touching;
    std::vector<Contact> m_contacts;
};

} // namespace
} // namespace oskelund::arcade::physics

// C linkage and default visibility keep the name plain and exported, so that it can be looked up
// in a shared library. The caller owns the world that is returned and must delete it.
extern "C" __attribute__((visibility("default"))) oskelund::arcade::physics::World*
oskelundMakeWorld(double x, double y, double z)
{
    return new oskelund::arcade::physics::BulletWorld({x, y, z});
}
