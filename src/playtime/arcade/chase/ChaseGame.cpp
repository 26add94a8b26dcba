#include "playtime/arcade/chase/ChaseGame.h"

#include "playtime/arcade/ArcadeKeys.h"

#include <algorithm>
#include <cmath>

namespace oskelund::arcade::chase {

namespace {

constexpr double detectAngle = 2, detectDistance = 3; // the chasers' two look-ahead rays
constexpr double changeTargetChance = 0.01;           // a tick
constexpr double speedVariation = 2;
constexpr double shakeSeconds = 0.35;

struct ThingInfo {
    ThingKind kind;
    double radius;
    double damage; // obstacles
    double score;  // items
    double repair; // items
};

// clang-format off
constexpr ThingInfo thingInfo[] = {
    //  kind               radius damage score repair
    {ThingKind::Cone,      0.5,   1,     0,    0},
    {ThingKind::Barrel,    0.7,   1,     0,    0},
    {ThingKind::Rock,      1.0,   2,     0,    0},
    {ThingKind::Barrier,   0.9,   1,     0,    0},
    {ThingKind::Coin,      1.0,   0,     100,  0},
    {ThingKind::Toolbox,   1.0,   0,     0,    3},
};
// clang-format on

const ThingInfo& info(ThingKind kind)
{
    return thingInfo[int(kind)];
}

double distance(Flat a, Flat b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// How near a round thing comes to the segment from `from` along `way` (of length 1) for `length`.
double reachOf(Flat from, Flat way, double length, Flat to)
{
    const double along = std::clamp((to.x - from.x) * way.x + (to.z - from.z) * way.z, 0.0, length);
    return distance({from.x + way.x * along, from.z + way.z * along}, to);
}

} // namespace

bool isItem(ThingKind kind)
{
    return info(kind).score > 0 || info(kind).repair > 0;
}

ChaseGame::ChaseGame(Preferences& preferences, const Track& track, const Key<int>& gameOvers,
                     std::uint32_t seed)
    : m_preferences(preferences), m_track(track), m_gameOversKey(gameOvers), m_random(seed),
      m_garage(preferences), m_highScore(preferences.get(keys::arcadeHighScore(track.screen))),
      m_gameOvers(preferences.get(gameOvers))
{
    m_cameraHeight = m_track.height({});
    m_lastHealthMax = m_lastHealth = m_garage.car().health;
}

void ChaseGame::step(const Controls& controls)
{
    m_frame.leaveOn(controls, ExitType::LeftByUser);
    if (m_frame.exit())
        return;
    const double seconds = tickSeconds * timeScale();
    switch (m_phase) {
    case Phase::Choosing: return choose(controls);
    case Phase::Starting:
    case Phase::Driving:
        if (m_frame.tick())
            m_phase = Phase::Driving;
        if (--m_pointTicks == 0) {
            ++m_score;
            m_pointTicks = ticksPerSecond;
        }
        return drive(controls, seconds);
    case Phase::Crashed:
        drive(controls, seconds);
        m_crashTime += seconds;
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
    m_cameraHeading = user.heading;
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
    m_cars.clear();
    m_things.clear();
    m_effects.clear();
    m_score = 0;
    m_shake = 0;
    m_crashTime = 0;
    m_cameraAt = {};
    m_cameraHeight = m_track.height({});
    m_cameraHeading = 0;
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
    for (Car& car : m_cars)
        moveCar(car, seconds);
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
    const Flat ahead = car.forward();
    car.at.x += ahead.x * car.speed * seconds;
    car.at.z += ahead.z * car.speed * seconds;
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
    const Flat from{car.at.x + right.x * side * detectAngle * 0.5,
                    car.at.z + right.z * side * detectAngle * 0.5};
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
    const double rise = m_track.height({car.at.x + ahead.x, car.at.z + ahead.z}) + 0.1 - car.height;
    car.pitch = std::atan(rise) * 180 / 3.14159265358979;
}

Car& ChaseGame::addCar(const CarModel& model, Flat at, double heading, bool user)
{
    Car car;
    car.id = m_nextId++;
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

namespace oskelund::arcade::chase {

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

// The money, the best score and the count are kept together. The count goes on whatever is shown; the
// twenty-first ends the play time and is not kept, so that the next play time begins where this one did.
void ChaseGame::endGame()
{
    m_phase = Phase::Over;
    const int gameOvers = m_preferences.get(m_gameOversKey) + 1;
    m_preferences.transact([&] {
        m_preferences.set(keys::arcadeMoney, m_preferences.get(keys::arcadeMoney) + m_score);
        if (m_score > m_highScore) {
            m_highScore = m_score;
            m_preferences.set(keys::arcadeHighScore(m_track.screen), m_highScore);
        }
        if (gameOvers < gameOversToFinish)
            m_preferences.set(m_gameOversKey, gameOvers);
    });
    m_gameOvers = gameOvers;
    m_sounds.push_back(Sound::GameOver);
    if (gameOvers >= gameOversToFinish)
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
}

void ChaseGame::effect(EffectKind kind, Flat at, double height)
{
    m_effects.push_back({kind, at, height, 0});
}

} // namespace oskelund::arcade::chase
