#include "playtime/arcade/Space.h"

#include <gtest/gtest.h>

namespace oskelund::arcade {
namespace {

void expectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(Space, TurnsFollowTheViewsEulerOrderAndUndoThemselves)
{
    // The view turns by z, then x, then y: a camera tilted down 90 degrees and turned 90 to the left
    // looks straight down, with its right pointing towards -z.
    const Quat look = Quat::fromEuler(-90, 90, 0);
    expectNear(look.forward(), {0, -1, 0});
    expectNear(look.right(), {0, 0, -1});
    const Vec3 v{0.3, -2, 5};
    expectNear(look.inverse().rotate(look.rotate(v)), v);
}

TEST(Space, ACameraRayPassesThroughTheMiddleAndTheEdgesOfItsView)
{
    const Camera camera{.position = {0, 2, 10}, .rotation = {}, .fieldOfView = 90};
    expectNear(camera.ray(0, 0, 4.0 / 3), {0, 0, -1});
    // At 90 degrees the top edge is as high above the middle as it is deep.
    expectNear(camera.at(0, 1, 4.0 / 3, 5), {0, 7, 5});
    expectNear(camera.at(1, 0, 2, 5), {10, 2, 5});
    EXPECT_EQ(Vec3{}.normalised(), Vec3{});
}

} // namespace
} // namespace oskelund::arcade
