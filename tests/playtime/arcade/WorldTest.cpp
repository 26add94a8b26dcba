/*
 * Drives a physics World through falling, bouncing, glancing, moving by hand and spinning. Bodies
 * are described by a Body, added, and from then on addressed by the number that add returned. Each
 * step advances the world by a fiftieth of a second, and positions, velocities and contacts are
 * read between steps. All but the bouncing test turn gravity off, so that the motion comes from
 * what they set.
 */
#include "playtime/arcade/physics/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace oskelund::arcade::physics {
namespace {

// The size of a box is measured from its middle: 1 up from a middle at -1 puts the floor's top at
// 0. Without a mass the body is fixed.
Body floorBody()
{
    return {
        .shape = Body::Shape::Box, .size = {20, 1, 20}, .position = {0, -1, 0}, .surface = {.bounce = 0.6}};
}

// The first number of the size is the radius, so a ball at rest on the floor has its middle at
// 0.5.
Body ball(Vec3 at, double bounce = 0.6)
{
    return {.size = {0.5, 0, 0}, .mass = 0.6, .position = at, .surface = {.bounce = bounce}};
}

TEST(PhysicsWorld, ABallFallsBouncesLowerEachTimeAndComesToRestOnTheFloor)
{
    const auto world = makeWorld();
    const int floor = world->add(floorBody());
    const int dropped = world->add(ball({0, 3, 0}));
    world->step();
    EXPECT_LT(world->position(dropped).y, 3) << "gravity pulls it down";

    std::vector<double> peaks;
    double highest = 0;
    bool rising = false;
    int touches = 0;
    // Ten seconds at 50 steps a second, long enough for the bounces to die out.
    for (int tick = 0; tick < 50 * 10; ++tick) {
        world->step();
        const double y = world->position(dropped).y;
        for (const Contact& contact : world->takeContacts()) {
            EXPECT_EQ(std::pair(contact.a, contact.b), std::pair(floor, dropped));
            ++touches;
        }
        // A peak is recorded when a rise turns into a fall. The drop from 3 comes before any rise,
        // so the first peak is that of the first bounce, and highest goes back to 0 for the next.
        if (world->velocity(dropped).y > 0)
            rising = true, highest = std::max(highest, y);
        else if (rising)
            rising = false, peaks.push_back(std::exchange(highest, 0));
    }
    ASSERT_GE(peaks.size(), 2u);
    EXPECT_LT(peaks[0], 3);
    EXPECT_LT(peaks[1], peaks[0]);
    EXPECT_GE(touches, 2) << "each bounce is a new contact";
    EXPECT_NEAR(world->position(dropped).y, 0.5, 0.02) << "resting on the floor's top at 0";
}

TEST(PhysicsWorld, ABallThrownAtAFixedSphereGlancesOffIt)
{
    const auto world = makeWorld({0, 0, 0});
    // The radii add up to 0.7 and the ball passes 0.3 to the side of the post's middle, so it hits
    // off centre and is turned towards positive x. At a speed of 10 it gets there in about half of
    // the second that is stepped.
    const int post = world->add({.size = {0.2, 0, 0}, .position = {0, 0, -5}});
    const int thrown = world->add(ball({0.3, 0, 0}, 0.8));
    world->setVelocity(thrown, {0, 0, -10});
    for (int tick = 0; tick < 50; ++tick)
        world->step();
    EXPECT_EQ(world->position(post), (Vec3{0, 0, -5})) << "a body without mass stays put";
    EXPECT_GT(world->velocity(thrown).x, 1) << "turned aside";
}

TEST(PhysicsWorld, BodiesAreMovedByHandAndRemoved)
{
    const auto world = makeWorld({0, 0, 0});
    const int held = world->add(ball({0, 0, 0}));
    world->place(held, {1, 2, 3}, Quat::around({0, 1, 0}, 90));
    world->setVelocity(held, {0, 0, 1});
    world->step();
    // A speed of 1 for one step of 0.02 seconds moves the body from 3 to 3.02.
    EXPECT_NEAR(world->position(held).z, 3.02, 1e-4);
    world->push(held, {0.6, 0, 0});
    world->step();
    EXPECT_NEAR(world->velocity(held).x, 1, 1e-4) << "an impulse of 0.6 on a mass of 0.6";
    world->twist(held, {0, 0, 10});
    world->step();
    EXPECT_GT(world->spin(held).z, 0);
    world->remove(held);
    // The world must still step once a body has been removed.
    world->step();
}

TEST(PhysicsWorld, SpinHasTheLimitItWasGiven)
{
    const auto world = makeWorld({0, 0, 0});
    Body spun = ball({0, 0, 0});
    spun.mostSpin = 7;
    const int body = world->add(spun);
    // Asks for far more than the limit, so the step has to bring the spin down from 40 to 7.
    world->setSpin(body, {0, 0, 40});
    world->step();
    EXPECT_NEAR(world->spin(body).length(), 7, 1e-4);
}

} // namespace
} // namespace oskelund::arcade::physics
