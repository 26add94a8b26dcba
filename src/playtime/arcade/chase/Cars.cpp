#include "playtime/arcade/chase/Cars.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oskelund::arcade::chase {

namespace {

constexpr double degrees = std::numbers::pi / 180;

double wrapped(double angle)
{
    angle = std::fmod(angle, 360);
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

const std::vector<CarModel>& shopCars()
{
    // Gentle speeds and turns for slowed reactions: the slowest car covers a street block in four seconds
    // and turns round in under four. The first car is everyone's; a good game pays for the second, and a
    // few more for each of the others.
    // clang-format off
    static const std::vector<CarModel> cars = {
        //  name          price  free   speed turn   health damage look
        {"CarCompact",     0,    true,   9,   100,   10,    1,     0},
        {"CarPickup",      500,  false,  9.5, 95,    14,    2,     1},
        {"CarBubble",      1000, false,  10,  115,   12,    1,     2},
        {"CarRover",       2000, false,  10.5, 105,  18,    2,     3},
        {"CarRacer",       3000, false,  12,  125,   12,    3,     4},
    };
    // clang-format on
    return cars;
}

const CarModel& chaserModel()
{
    // As fast as the user's cars, but turning less sharply, so that a chaser seen in time can always be
    // dodged; and wrecked by three knocks.
    static const CarModel chaser{"CarChaser", 0, true, 9, 75, 3, 1, 5};
    return chaser;
}

Flat Car::forward() const
{
    return {std::sin(heading * degrees), std::cos(heading * degrees)};
}

bool Car::flashing() const
{
    return alive() && hurtDelayCount > 0 && int(std::nearbyint(hurtDelayCount * 5)) % 2 == 1;
}

double turnTowards(double angle, double to, double fraction)
{
    const double difference = std::remainder(to - angle, 360);
    return angle + difference * std::clamp(fraction, 0.0, 1.0);
}

void rotate(Car& car, double direction, double seconds, double gameTime)
{
    const double spin = car.speed * seconds;
    if (direction == 0) {
        car.drift = turnTowards(car.drift, 0, 5 * seconds);
        car.lean = turnTowards(car.lean, 0, 5 * seconds);
        car.steer = turnTowards(car.steer, 0, 5 * seconds);
        car.wheelSpin = wrapped(car.wheelSpin + spin * 30);
        car.skidding = false;
        return;
    }
    car.heading = wrapped(car.heading + direction * car.model->rotateSpeed * seconds);
    const double shake = car.hurtDelayCount * std::sin(gameTime * 50) * 50;
    car.drift = turnTowards(car.drift, car.driftAngle * direction + shake, seconds);
    car.lean = turnTowards(car.lean, car.leanAngle * direction, seconds);
    car.steer = turnTowards(car.steer, car.driftAngle * direction, 10 * seconds);
    car.wheelSpin = wrapped(car.wheelSpin + spin * 20);
    car.skidding = true;
}

int chaseAngle(Flat forward, Flat direction)
{
    // The upward part of forward x direction, with z ahead and x to the right.
    const double up = forward.z * direction.x - forward.x * direction.z;
    return up > 1e-9 ? 1 : up < -1e-9 ? -1 : 0;
}

double angleTo(const Car& car, Flat to)
{
    const Flat way{to.x - car.at.x, to.z - car.at.z};
    const double length = std::hypot(way.x, way.z);
    if (length < 1e-9)
        return 0;
    const Flat ahead = car.forward();
    const double cosine = std::clamp((ahead.x * way.x + ahead.z * way.z) / length, -1.0, 1.0);
    return std::acos(cosine) / degrees;
}

} // namespace oskelund::arcade::chase
