#pragma once

#include "playtime/arcade/chase/Tracks.h"

#include <QString>

#include <optional>

#include <vector>

namespace oskelund::arcade::chase {

// What a car is like: how fast it goes and turns, how much it takes and deals. The user's cars come from
// the shop; the chasing cars are all of one kind.
struct CarModel {
    QString name; // also the preference that keeps it unlocked
    int price = 1000;
    bool unlockedAtStart = false;
    double speed = 10;       // units a second
    double rotateSpeed = 90; // degrees a second
    double health = 10;
    int damage = 1; // what it takes from a car it rams
    int look = 0;   // which body the view draws
};

const std::vector<CarModel>& shopCars();
const CarModel& chaserModel();

// One car on the track, the user's or a chaser. Headings are degrees clockwise seen from above, 0 along +z.
struct Car {
    int id = 0;
    const CarModel* model = nullptr;
    bool user = false;
    Flat at;
    double height = 0;
    double heading = 0;
    double speed = 0; // with the chasers' random part
    double health = 0;
    double healthMax = 0;
    double hurtDelayCount = 0; // after it rammed a car: the time before it can ram again, while it blinks
    double chaseAngle = 0;     // the heading error a chaser lets be before it turns
    std::optional<int> target; // the id of the car it chases
    Flat targetPosition;
    // Its look: the body drifts and the chassis leans into a turn, the front wheels steer, the wheels spin.
    double drift = 0, lean = 0, steer = 0, wheelSpin = 0, pitch = 0;
    double leanAngle = 10, driftAngle = 50;
    bool skidding = false;
    std::optional<double> dyingIn; // a wrecked chaser tumbles for this long before it goes

    Flat forward() const;
    bool alive() const { return health > 0; }
    // Every so often while it is hurt the car shows its flash; slow enough never to flicker.
    bool flashing() const;
};

inline constexpr double carRadius = 1.1;
inline constexpr double hurtDelay = 2;

// Turns a car by `direction` (-1 left, 0 straight, +1 right, or any value between) for one tick of
// `seconds`, and moves its body, chassis and wheels to match.
void rotate(Car& car, double direction, double seconds, double gameTime);
// Which way a direction lies from a heading, seen from above: +1 right, -1 left, 0 straight ahead, behind
// or nowhere (a zero direction, as when a car stands on its target, means straight on).
int chaseAngle(Flat forward, Flat direction);
// The angle, 0 to 180 degrees, between a car's heading and the way to a place; 0 for the place it is on.
double angleTo(const Car& car, Flat to);
// Turns an angle towards another by the shorter way, by a fraction of the difference.
double turnTowards(double angle, double to, double fraction);

} // namespace oskelund::arcade::chase
