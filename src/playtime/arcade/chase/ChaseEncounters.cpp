#include "playtime/arcade/chase/ChaseGame.h"

#include "playtime/arcade/Space.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

// What the track brings the user's car and what comes of it: the spawners, the knocks and pick-ups, the crash
// and the game over, and the camera that follows.
namespace oskelund::arcade::chase {

namespace {

constexpr double shakeSeconds = 0.35;
constexpr double lookHeight = 1.2;  // the camera looks at the car's roof
constexpr double reachEasing = 0.8; // of the rig's length a second, as it lets out again
constexpr double wallComfort = 6;   // how far the eye keeps from a wall beside it
constexpr double lookEasing = 2;    // of the look ahead's length a second, in and out alike
constexpr double carMiddle = 0.7;   // the height of the car's middle
constexpr double cameraRise = 4;    // how much higher the eye stands, pulled in right over the car
// The camera looks no farther from the car than this share of the view's half height, so that the car stays
// well inside the view, clear of the steering buttons in its lower corners.
constexpr double mostOffCar = 0.4;
constexpr double degrees = 180 / std::numbers::pi;

// From `from` towards `to`, turned towards `kept` as far as needed to lie no more than `most` radians off it.
Vec3 within(Vec3 from, Vec3 to, Vec3 kept, double most)
{
    const Vec3 a = (to - from).normalised(), c = (kept - from).normalised();
    const double apart = std::acos(std::clamp(dot(a, c), -1.0, 1.0));
    if (apart <= most)
        return to;
    const Vec3 way = (c * std::sin(apart - most) + a * std::sin(most)) * (1 / std::sin(apart));
    return from + way * (to - from).length();
}

} // namespace

// A chaser every six seconds, the first at once but well away; obstacles of the track's own kinds a little
// further off than items, so that what must be avoided is seen in time and what is worth having is near.
std::vector<ChaseGame::SpawnGroup> ChaseGame::spawnGroups(Terrain terrain)
{
    using K = ThingKind;
    std::vector<std::optional<ThingKind>> obstacles;
    switch (terrain) {
    case Terrain::Flat: obstacles = {K::Cone, K::Barrel, K::Cone, K::Cone}; break;
    case Terrain::Hills: obstacles = {K::Rock, K::Barrel, K::Rock, K::Cone}; break;
    case Terrain::City: obstacles = {K::Cone, K::Barrier, K::Barrel, K::Barrier}; break;
    }
    return {
        {{std::nullopt}, 5, 18, 26},
        {obstacles, 2.5, 14, 26},
        {{K::Coin, K::Coin, K::Toolbox, K::Coin, K::Coin, K::Coin}, 3.5, 10, 22},
    };
}

void ChaseGame::spawn(double seconds)
{
    for (SpawnGroup& group : m_spawnGroups) {
        if (group.things.empty())
            continue;
        if (group.count > 0)
            group.count -= seconds;
        if (group.count > 0)
            continue;
        spawnOne(group.things[group.index], group);
        group.index = (group.index + 1) % group.things.size();
        group.count = group.rate;
    }
}

// Around the user's car, at a random heading and distance, facing back towards it.
void ChaseGame::spawnOne(const std::optional<ThingKind>& kind, const SpawnGroup& group)
{
    const Car* user = userCar();
    const double heading = m_random.between(0, 359);
    const double away = group.minDistance + m_random.fraction() * (group.maxDistance - group.minDistance);
    const Flat way = Car{.heading = heading}.forward();
    const Flat at{user->at.x + way.x * away, user->at.z + way.z * away};
    if (kind) {
        makeRoom(isItem(*kind));
        addThing(*kind, at);
    } else if (std::count_if(m_cars.begin(), m_cars.end(), [](const Car& car) { return !car.user; }) <
               mostChasers) {
        addCar(chaserModel(), at, std::fmod(heading + 180, 360));
    }
}

void ChaseGame::makeRoom(bool items)
{
    const auto ofKind = [items](const Thing& thing) { return isItem(thing.kind) == items; };
    if (std::count_if(m_things.begin(), m_things.end(), ofKind) < (items ? mostItems : mostObstacles))
        return;
    auto farthest = m_things.end();
    for (auto it = m_things.begin(); it != m_things.end(); ++it)
        if (ofKind(*it) &&
            (farthest == m_things.end() || distance(it->at, m_cameraAt) > distance(farthest->at, m_cameraAt)))
            farthest = it;
    m_things.erase(farthest);
}

void ChaseGame::touch()
{
    for (std::size_t i = 0; i < m_cars.size(); ++i)
        for (std::size_t j = i + 1; j < m_cars.size(); ++j) {
            Car& a = m_cars[i];
            Car& b = m_cars[j];
            if (!a.alive() || !b.alive())
                continue;
            const double apart = distance(a.at, b.at);
            if (apart >= 2 * carRadius)
                continue;
            // Each of the two rams the other on its own timer.
            for (auto [rammer, rammed] : {std::pair{&a, &b}, std::pair{&b, &a}})
                if (rammer->hurtDelayCount <= 0 && rammed->alive()) {
                    rammer->hurtDelayCount = hurtDelay;
                    if (rammer->health - rammer->model->damage > 0)
                        effect(EffectKind::Hit, rammer->at, rammer->height);
                    changeHealth(*rammed, -rammer->model->damage);
                }
            // A bump: the two are pushed apart, so that one knock is one hit.
            const Flat way =
                apart > 1e-6 ? Flat{(b.at.x - a.at.x) / apart, (b.at.z - a.at.z) / apart} : Flat{1, 0};
            const double push = (2 * carRadius - apart) / 2;
            a.at = {a.at.x - way.x * push, a.at.z - way.z * push};
            b.at = {b.at.x + way.x * push, b.at.z + way.z * push};
            m_track.pushOut(a.at, carRadius);
            m_track.pushOut(b.at, carRadius);
        }
    for (Car& car : m_cars)
        std::erase_if(m_things, [&](const Thing& thing) {
            if (!car.alive() || distance(car.at, thing.at) >= carRadius + info(thing.kind).radius)
                return false;
            if (isItem(thing.kind)) {
                if (car.user)
                    pickUp(car, thing);
                return car.user;
            }
            if (car.health - info(thing.kind).damage > 0)
                effect(EffectKind::Hit, thing.at, thing.height);
            changeHealth(car, -info(thing.kind).damage);
            return true;
        });
    // The user's car goes at once when wrecked; a chaser tumbles for a while first.
    std::erase_if(m_cars, [](const Car& car) { return car.user && !car.alive(); });
}

void ChaseGame::pickUp(Car& user, const Thing& item)
{
    const ThingInfo& what = info(item.kind);
    m_score += int(what.score);
    if (what.repair > 0)
        changeHealth(user, what.repair);
    effect(what.repair > 0 ? EffectKind::Repair : EffectKind::Pickup, item.at, item.height);
    m_sounds.push_back(what.repair > 0 ? Sound::Repair : Sound::Coin);
}

// A car that is already wrecked takes no more: two knocks in one tick wreck it once.
void ChaseGame::changeHealth(Car& car, double value)
{
    if (!car.alive() || car.dyingIn)
        return;
    car.health = std::min(car.health + value, car.healthMax);
    if (car.user) {
        m_lastHealth = car.health;
        m_lastHealthMax = car.healthMax;
    }
    if (value < 0 && car.user) {
        m_shake = shakeSeconds;
        m_sounds.push_back(Sound::Hit);
    }
    if (car.alive())
        return;
    if (car.user)
        crash(car);
    else
        wreck(car);
}

// The user's car is gone; the world runs on at half speed until the panel.
void ChaseGame::crash(const Car& car)
{
    effect(EffectKind::Crash, car.at, car.height);
    m_sounds.push_back(Sound::Crash);
    m_phase = Phase::Crashed;
    m_crashTime = 0;
}

void ChaseGame::wreck(Car& car)
{
    car.targetPosition = {car.at.x - car.forward().x * 10, car.at.z - car.forward().z * 10};
    car.target.reset();
    car.leanAngle = m_random.between(100, 299);
    car.driftAngle = m_random.between(100, 149);
    car.dyingIn = m_random.fraction() * 0.8;
    m_sounds.push_back(Sound::Wreck);
}

// The round's points go to the money, and the count goes on whatever is shown; the twenty-first ends the play
// time and is not kept, so that the count stays where this play time left it.
void ChaseGame::endGame()
{
    m_phase = Phase::Over;
    m_gameOver = roundOver(m_score, m_highScore);
    m_gameOver->counted = m_gameOvers + 1;
    m_gameOver->gameOvers = m_gameOver->counted < gameOversToFinish ? m_gameOver->counted : m_gameOvers;
    m_gameOver->money = m_score;
    m_garage.earn(m_score);
    m_gameOvers = m_gameOver->counted;
    m_sounds.push_back(Sound::GameOver);
    if (m_gameOvers >= gameOversToFinish)
        m_frame.leave(ExitType::Finished);
}

void ChaseGame::removeFar()
{
    const auto far = [this](Flat at) { return distance(at, m_cameraAt) > removeBeyond; };
    std::erase_if(m_cars, [&](const Car& car) { return !car.user && far(car.at); });
    std::erase_if(m_things, [&](const Thing& thing) { return far(thing.at); });
}

void ChaseGame::moveCamera(double seconds)
{
    m_shake = std::max(0.0, m_shake - seconds);
    const Car* user = userCar();
    if (!user)
        return;
    m_cameraAt = user->at;
    m_cameraHeight = user->height;
    m_cameraHeading =
        std::fmod(turnTowards(m_cameraHeading, user->heading, cameraRotate * seconds) + 360, 360);
    // In at once, so that no wall is ever seen from inside; out again gently, so that the view never jumps.
    const double clear = cameraClearance();
    m_cameraReach = clear < m_cameraReach ? clear : std::min(clear, m_cameraReach + reachEasing * seconds);
    // The look follows the car's own heading at once, so that after a turn the view shows the car and the
    // street it turned into while the eye is still coming round behind it.
    m_lookHeading = user->heading;
    const double step = lookEasing * seconds;
    m_lookReach = std::clamp(roadAhead(*user), m_lookReach - step, m_lookReach + step);
}

// How much of the look ahead is clear road: short where the car noses into a wall.
double ChaseGame::roadAhead(const Car& user) const
{
    if (m_track.terrain != Terrain::City)
        return 1;
    const Flat ahead = user.forward();
    const Flat far{user.at.x + ahead.x * cameraAhead, user.at.z + ahead.z * cameraAhead};
    return m_track.clearShare(user.at, user.height + lookHeight, far, user.height + lookHeight, 0.3);
}

double ChaseGame::cameraClearance() const
{
    const Flat behind = Car{.heading = m_cameraHeading}.forward();
    const Flat back{m_cameraAt.x - behind.x * cameraBack, m_cameraAt.z - behind.z * cameraBack};
    const double up = m_cameraHeight + cameraUp;
    // Pulled in, the eye keeps the rig's height, so that it still looks over the car at the road ahead and
    // never comes down onto its roof: out as far as it sees the car from there, slid aside from a wall, or
    // else straight back as far as it stands clear at that height. Right over the car nothing ever comes
    // between.
    const double level = m_track.clearShare(m_cameraAt, up, back, up, cameraMargin);
    const double straight = level >= 1 ? 1.0 : level * 0.98;
    const auto seesCar = [&](double reach) {
        const Flat at{m_cameraAt.x - behind.x * cameraBack * reach,
                      m_cameraAt.z - behind.z * cameraBack * reach};
        if (slidAside({at, up}))
            return true;
        return reach <= straight &&
               m_track.clearShare(m_cameraAt, m_cameraHeight + lookHeight, at, up, cameraMargin) >= 1;
    };
    for (int step = 20; step > 0; --step)
        if (seesCar(step / 20.0))
            return step / 20.0;
    return 0.0;
}

Eye ChaseGame::cameraEye() const
{
    const Flat behind = Car{.heading = m_cameraHeading}.forward();
    const double back = cameraBack * m_cameraReach;
    Eye eye{{m_cameraAt.x - behind.x * back, m_cameraAt.z - behind.z * back}, m_cameraHeight + cameraUp};
    if (const auto aside = slidAside(eye))
        eye.at = *aside;
    // Pulled in, the eye also rises, so that the car it now looks down on never fills the view; and so it
    // does where the car noses into a wall, which then fills less of it. Straight up from where it stands
    // clear, and seeing the car from there, it still does both.
    eye.height += (1 - std::min(m_cameraReach, m_lookReach)) * cameraRise;
    aim(eye);
    return eye;
}

// The road ahead of the car, away from a wall beside it as the eye is; turned towards the car where the eye
// has come in so near that the car would drop out of the view's lower edge.
void ChaseGame::aim(Eye& eye) const
{
    const Flat ahead = Car{.heading = m_lookHeading}.forward();
    const double look = cameraAhead * m_lookReach;
    Flat aim{m_cameraAt.x + ahead.x * look, m_cameraAt.z + ahead.z * look};
    // Out from a wall beside the car only: where it noses into one, that would be back behind the car.
    Flat roomy = aim;
    if (m_track.pushOut(roomy, wallComfort)) {
        const Flat right{ahead.z, -ahead.x};
        const double side = (roomy.x - aim.x) * right.x + (roomy.z - aim.z) * right.z;
        aim = {aim.x + right.x * side, aim.z + right.z * side};
    }
    const double most =
        std::atan(std::tan(fieldOfViewFor(drivingFieldOfView, m_viewAspect) / 2 / degrees) * mostOffCar);
    const Vec3 seen = within({eye.at.x, eye.height, eye.at.z}, {aim.x, m_track.height(aim), aim.z},
                             {m_cameraAt.x, m_cameraHeight + carMiddle, m_cameraAt.z}, most);
    eye.aim = {seen.x, seen.z};
    eye.aimHeight = seen.y;
}

double ChaseGame::fieldOfView() const
{
    return fieldOfViewFor(m_phase == Phase::Choosing ? showroomFieldOfView : drivingFieldOfView,
                          m_viewAspect);
}

std::optional<Flat> ChaseGame::slidAside(const Eye& eye) const
{
    // Beside a wall the eye slides out towards the middle of the street, so that the wall does not fill the
    // view: sideways by as much as the car is nearer a wall than `wallComfort`, even where the eye itself is
    // still in a crossing behind it, and then out of any wall beside the eye. Only where nothing then comes
    // between it and the car.
    const Flat behind = Car{.heading = m_cameraHeading}.forward();
    Flat aside = eye.at;
    Flat roomy = m_cameraAt;
    bool slid = m_track.pushOut(roomy, wallComfort);
    if (slid) {
        const Flat right{behind.z, -behind.x};
        const double side = (roomy.x - m_cameraAt.x) * right.x + (roomy.z - m_cameraAt.z) * right.z;
        aside = {aside.x + right.x * side, aside.z + right.z * side};
    }
    slid = m_track.pushOut(aside, wallComfort) || slid;
    if (slid &&
        m_track.clearShare(m_cameraAt, m_cameraHeight + lookHeight, aside, eye.height, cameraMargin) >= 1)
        return aside;
    return std::nullopt;
}

void ChaseGame::effect(EffectKind kind, Flat at, double height)
{
    m_effects.push_back({kind, at, height, 0});
}

} // namespace oskelund::arcade::chase
