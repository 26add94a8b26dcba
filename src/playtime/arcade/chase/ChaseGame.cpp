/*
 * Runs the car chase one tick at a time: step() passes the tick to the phase the game is in, and
 * while the world moves that means drive(), which steers, moves the cars, drops the wrecked,
 * spawns, lets things touch and moves the camera, in that order. Cars live in one vector with the
 * user's at the front, and refer to each other by id. The methods behind the buttons check the
 * phase themselves, since they can be called outside step(). Without a user's car, the health
 * read-outs fall back on kept values.
 */
#include "playtime/arcade/chase/ChaseGame.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::chase {

namespace {

constexpr double detectAngle = 2, detectDistance = 3; // the chasers' two look-ahead rays
constexpr double changeTargetChance = 0.01;           // a tick
constexpr double speedVariation = 2;

// How near a round thing comes to the segment from `from` along `way` (of length 1) for `length`.
double reachOf(Flat from, Flat way, double length, Flat to)
{
    // The place on the segment nearest to `to`, held between its ends: from (0, 0) along (0, 1)
    // for 3, a thing at (1, 5) gives 5, cut to 3, so the distance is taken from (0, 3).
    const double along = std::clamp((to.x - from.x) * way.x + (to.z - from.z) * way.z, 0.0, length);
    return distance({from.x + way.x * along, from.z + way.z * along}, to);
}

} // namespace

ChaseGame::ChaseGame(const Track& track, int highScore, int gameOvers, Stock stock, std::uint32_t seed)
    : m_track(track), m_random(seed), m_garage(std::move(stock)), m_highScore(highScore),
      m_gameOvers(gameOvers)
{
    m_cameraHeight = m_track.height({});
    m_lastHealthMax = m_lastHealth = m_garage.car().health;
}

void ChaseGame::step(const Controls& controls)
{
    m_frame.leaveOn(controls, ExitType::LeftByUser);
    if (m_frame.exit())
        return;
    // Game time: from the crash on, timeScale() halves it, so crashSeconds takes twice as many
    // ticks as it would at full speed.
    const double seconds = tickSeconds * timeScale();
    switch (m_phase) {
    case Phase::Choosing: return choose(controls);
    case Phase::Starting:
    case Phase::Driving:
        if (m_frame.tick())
            m_phase = Phase::Driving;
        // Only an exact 0 scores, so the count must be above 0 before the first tick; startGame()
        // sets it to the length of the start delay.
        if (--m_pointTicks == 0) {
            ++m_score;
            m_pointTicks = ticksPerSecond;
        }
        return drive(controls, seconds);
    case Phase::Crashed:
        drive(controls, seconds);
        m_crashTime += seconds;
        // The slack absorbs rounding in the summed ticks, which could otherwise end a hair under
        // crashSeconds and cost one more tick.
        if (m_crashTime >= crashSeconds - 1e-9)
            endGame();
        return;
    case Phase::Over:
        if (controls.submit)
            return playAgain();
        return drive(controls, seconds);
    }
}

void ChaseGame::choose(const Controls& controls)
{
    // Acts on the press, not the hold: the axis must come back to 0 before another car is shown.
    if (controls.horizontal != 0 && m_lastHorizontal == 0)
        changeCar(controls.horizontal > 0 ? 1 : -1);
    m_lastHorizontal = controls.horizontal;
    if (controls.submit)
        select();
}

void ChaseGame::changeCar(int step)
{
    if (m_phase != Phase::Choosing || m_frame.exit())
        return;
    m_garage.change(step);
    m_lastHealthMax = m_lastHealth = m_garage.car().health;
    m_sounds.push_back(Sound::Change);
}

void ChaseGame::select()
{
    if (m_phase != Phase::Choosing || m_frame.exit())
        return;
    switch (m_garage.select()) {
    case Garage::Outcome::Start: return startGame();
    case Garage::Outcome::Unlocked:
        effect(EffectKind::Unlock, {}, m_cameraHeight);
        m_sounds.push_back(Sound::Unlock);
        return;
    case Garage::Outcome::Refused: m_sounds.push_back(Sound::Refused); return;
    }
}

void ChaseGame::startGame()
{
    if (m_phase != Phase::Choosing || m_frame.exit() || !m_garage.unlocked(m_garage.shown()))
        return;
    // The track is empty: as it was made, or as playing again left it.
    const Car& user = addCar(m_garage.car(), {}, 0, true);
    m_cameraAt = user.at;
    m_cameraHeading = m_lookHeading = user.heading;
    m_lookReach = 1;
    m_spawnGroups = spawnGroups(m_track.terrain);
    m_frame.restartDelay();
    m_pointTicks = ticksIn(Frame::startDelay);
    m_phase = Phase::Starting;
    effect(EffectKind::ReadyGo, user.at, user.height);
    m_sounds.push_back(Sound::ReadyGo);
}

void ChaseGame::playAgain()
{
    if (m_phase != Phase::Over || m_frame.exit())
        return;
    // With no car left, health() reads the kept values, which the end of this method sets to the
    // shown car's full health.
    m_cars.clear();
    m_things.clear();
    m_effects.clear();
    m_score = 0;
    m_shake = 0;
    m_crashTime = 0;
    m_cameraAt = {};
    m_cameraHeight = m_track.height({});
    m_cameraHeading = m_lookHeading = 0;
    m_phase = Phase::Choosing;
    m_garage.change(0);
    m_lastHealthMax = m_lastHealth = m_garage.car().health;
}

void ChaseGame::drive(const Controls& controls, double seconds)
{
    m_gameTime += seconds;
    m_steering = 0;
    if (Car* user = m_cars.empty() || !m_cars.front().user ? nullptr : &m_cars.front();
        user && m_phase == Phase::Driving) {
        // Keys first; else a finger or the mouse held on the right half turns right, on the left half
        // (the middle included) left.
        m_steering = controls.horizontal;
        if (m_steering == 0 && controls.held && controls.pointer)
            m_steering = controls.pointer->x > 0.5 ? 1 : -1;
        rotate(*user, m_steering, seconds, m_gameTime);
    }
    // The user's car is first, so chasers aim at where it is now, while a chaser later in the list
    // is still seen where the last tick left it.
    for (Car& car : m_cars)
        moveCar(car, seconds);
    // Erased only after the loop, as erasing inside it would shift the cars still to be moved.
    std::erase_if(m_cars, [](const Car& car) { return car.dyingIn && *car.dyingIn <= 0; });
    if (userCar())
        spawn(seconds);
    touch();
    removeFar();
    for (Effect& each : m_effects)
        each.age += seconds;
    std::erase_if(m_effects, [](const Effect& each) { return each.age >= effectSeconds; });
    moveCamera(seconds);
}

void ChaseGame::moveCar(Car& car, double seconds)
{
    if (!car.user && m_random.fraction() < changeTargetChance)
        chooseTarget(car);
    // A chaser moves along the heading of its last turn, as chase() runs further down; the user's
    // car was already turned in drive().
    const Flat ahead = car.forward();
    car.at.x += ahead.x * car.speed * seconds;
    car.at.z += ahead.z * car.speed * seconds;
    // A target that has been erased is no longer found, and the chaser keeps heading for the last
    // place it was seen until it picks another.
    if (car.alive() && car.target)
        if (const Car* target = carById(*car.target))
            car.targetPosition = target->at;
    if (!car.user)
        chase(car, seconds);
    m_track.pushOut(car.at, carRadius);
    followGround(car);
    if (car.hurtDelayCount > 0 && car.alive())
        car.hurtDelayCount = std::max(0.0, car.hurtDelayCount - seconds);
    if (car.dyingIn) {
        *car.dyingIn -= seconds;
        if (*car.dyingIn <= 0)
            effect(EffectKind::Wreck, car.at, car.height);
    }
}

// A chaser looks a little ahead, on its right and then on its left, and turns away from what it sees;
// otherwise it turns towards its target once it is off by more than its own angle.
void ChaseGame::chase(Car& car, double seconds)
{
    // The right is tried first, so with both sides blocked the car turns left.
    if (rayHits(car, 1))
        return rotate(car, -1, seconds, m_gameTime);
    if (rayHits(car, -1))
        return rotate(car, 1, seconds, m_gameTime);
    if (angleTo(car, car.targetPosition) > car.chaseAngle) {
        const Flat way{car.targetPosition.x - car.at.x, car.targetPosition.z - car.at.z};
        return rotate(car, chaseAngle(car.forward(), way), seconds, m_gameTime);
    }
    rotate(car, 0, seconds, m_gameTime);
}

bool ChaseGame::rayHits(const Car& car, double side) const
{
    const Flat ahead = car.forward();
    const Flat right{ahead.z, -ahead.x};
    // Both rays run parallel, with detectAngle as the gap between them: a car at (0, 0) facing (0,
    // 1) has its right ray from (1, 0) to (1, 3).
    const Flat from{car.at.x + right.x * side * detectAngle * 0.5,
                    car.at.z + right.z * side * detectAngle * 0.5};
    // The target is not left out, so a chaser also turns aside from the car it is after.
    for (const Car& other : m_cars)
        if (other.id != car.id && reachOf(from, ahead, detectDistance, other.at) < carRadius)
            return true;
    for (const Thing& thing : m_things)
        if (!isItem(thing.kind) && reachOf(from, ahead, detectDistance, thing.at) < info(thing.kind).radius)
            return true;
    // The city's buildings are in the way too, or the chasers would drive into them.
    for (double along = 0.5; along <= detectDistance; along += 0.5)
        if (m_track.blocked({from.x + ahead.x * along, from.z + ahead.z * along}, 0.1))
            return true;
    return false;
}

// Any other car, the user's or a chaser: a car never picks itself, which would give it no way to go.
void ChaseGame::chooseTarget(Car& car)
{
    // Ids, because adding or erasing a car can move the others in m_cars and leave pointers stale.
    std::vector<int> others;
    for (const Car& other : m_cars)
        if (other.id != car.id && other.alive())
            others.push_back(other.id);
    if (!others.empty())
        car.target = m_random.pick(others);
}

void ChaseGame::followGround(Car& car)
{
    car.height = m_track.height(car.at) + 0.1;
    const Flat ahead = car.forward();
    // The probe is one unit ahead, so the rise is also the slope: 0.1 up gives a pitch of about
    // 5.7 degrees.
    const double rise = m_track.height({car.at.x + ahead.x, car.at.z + ahead.z}) + 0.1 - car.height;
    car.pitch = std::atan(rise) * 180 / 3.14159265358979;
}

Car& ChaseGame::addCar(const CarModel& model, Flat at, double heading, bool user)
{
    Car car;
    car.id = m_nextId++;
    // Kept as a pointer, so the model must outlive the car.
    car.model = &model;
    car.user = user;
    car.at = at;
    car.heading = heading;
    car.speed = model.speed;
    car.health = car.healthMax = model.health;
    car.targetPosition = at;
    if (!user) {
        car.chaseAngle = m_random.fraction() * 30;
        car.speed += m_random.fraction() * speedVariation;
    }
    m_track.pushOut(car.at, carRadius);
    followGround(car);
    // The user's car first, so that it moves first.
    auto& placed = user ? *m_cars.insert(m_cars.begin(), car) : m_cars.emplace_back(car);
    if (!user)
        chooseTarget(placed);
    return user ? m_cars.front() : m_cars.back();
}

Thing& ChaseGame::addThing(ThingKind kind, Flat at)
{
    m_track.pushOut(at, info(kind).radius);
    return m_things.emplace_back(
        Thing{m_nextId++, kind, at, m_track.height(at), m_random.fraction() * 720 - 360});
}

const Car* ChaseGame::userCar() const
{
    // Looking at the front is enough, as addCar() puts the user's car there. A wrecked one counts
    // until drive() erases it.
    return !m_cars.empty() && m_cars.front().user ? &m_cars.front() : nullptr;
}

Car* ChaseGame::carById(int id)
{
    const auto found =
        std::find_if(m_cars.begin(), m_cars.end(), [id](const Car& car) { return car.id == id; });
    return found == m_cars.end() ? nullptr : &*found;
}

double ChaseGame::health() const
{
    return std::max(0.0, userCar() ? userCar()->health : m_lastHealth);
}

double ChaseGame::healthMax() const
{
    return userCar() ? userCar()->healthMax : m_lastHealthMax;
}

} // namespace oskelund::arcade::chase
