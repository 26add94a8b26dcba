/*
 * Joins the car chase to its 3D page and to the preferences. Stored money, cars and best score go
 * into the rules when the screen is built; after each step, and at once after a choice in the
 * shop, keep() writes back what the rules report as changed. Everything drawn passes through
 * seen(), which mirrors z, so headings and other turns change sign on their way to the view.
 */
#include "playtime/arcade/screens/ChaseScreen.h"

#include "platform/Services.h"
#include "playtime/PlayTimeKeys.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "storage/Preferences.h"
#include "support/Random.h"

#include <cmath>
#include <numbers>

namespace oskelund {

namespace chase = arcade::chase;

namespace {

// The view's z runs the other way from the rules' ahead, and its headings turn the other way round.
QVector3D seen(chase::Flat at, double height)
{
    return QVector3D(float(at.x), float(height), float(-at.z));
}

QString soundFile(chase::Sound sound)
{
    // Indexed by the enum's value, so the names must stand in the order of chase::Sound, one for
    // each.
    static const char* const names[] = {"ready",  "hit",      "wreck",  "crash",  "coin",
                                        "repair", "gameover", "unlock", "refuse", "change"};
    return QString("Audio/playtime/chase_%1.ogg").arg(names[int(sound)]);
}

// The shop's stock: the money that the jump game shares, a preference under each car's name that says it is
// unlocked, and the car of the next game.
const Key<int> currentCar{"CurrentCar"};

Key<int> unlockKey(const chase::CarModel& car)
{
    return {car.name, car.unlockedAtStart ? 1 : 0};
}

chase::Stock storedStock(const Preferences& preferences)
{
    chase::Stock stock{preferences.get(keys::arcadeMoney), {}, preferences.get(currentCar)};
    // Fills one entry for each shop car in the shop's order, which keepStock relies on when it
    // indexes the list.
    for (const chase::CarModel& car : chase::shopCars())
        stock.unlocked.push_back(preferences.get(unlockKey(car)) != 0);
    return stock;
}

void keepStock(Preferences& preferences, const chase::Stock& stock)
{
    preferences.set(keys::arcadeMoney, stock.money);
    // Writes unlocks and nothing else: a car that is locked in the stock leaves its preference as
    // it was.
    for (std::size_t car = 0; car < chase::shopCars().size(); ++car)
        if (stock.unlocked[car])
            preferences.set(unlockKey(chase::shopCars()[car]), 1);
    preferences.set(currentCar, stock.current);
}

std::unique_ptr<chase::ChaseGame> newGame(Services& services, const chase::Track& track)
{
    // Runs before the base class is built, so it works from the services alone. The best score is
    // read under track.screen, the name the constructor also passes on and keepGameOver stores
    // under.
    return std::make_unique<chase::ChaseGame>(track, ArcadeScreen::storedHighScore(services, track.screen),
                                              services.preferences.get(keys::carChaseGameOvers),
                                              storedStock(services.preferences),
                                              std::uint32_t(services.random.below(1 << 30)));
}

} // namespace

ChaseScreen::ChaseScreen(Services& services, const chase::Track& track)
    : Arcade3DScreen(services, track.screen, "Arcade/ChasePage", newGame(services, track),
                     "Audio/playtime/chase_music.ogg", "chase"),
      m_cars({"place", "heading", "drift", "lean", "pitch", "steer", "spin", "look", "flash", "user",
              "health", "wrecked"}),
      m_things({"place", "kind", "turn"}), m_effects({"place", "kind", "age"})
{
}

QVector3D ChaseScreen::camera() const
{
    return seen(game().cameraAt(), game().cameraHeight());
}

QVector3D ChaseScreen::cameraPosition() const
{
    // The showroom has a fixed eye, which neither the road camera nor a knock moves.
    if (game().phase() == chase::Phase::Choosing)
        return {0, float(showroomHeight() + 2.6), 0.5f};
    // The rules' eye, shaken sideways by a knock: the view turns the other way from the rules' headings.
    const chase::Eye eye = game().cameraEye();
    const double turn = -game().cameraHeading() * std::numbers::pi / 180;
    // Taken from the tick count, so that readings within one tick agree. The sine moves on by 1.7
    // radians a tick, which swings the eye quickly from side to side, and a shake of 0 leaves it
    // still.
    const double side = std::sin(double(ticks()) * 1.7) * game().shake();
    // The offset lies along the view's own right: at heading 0 it is all in x, at heading 90 all
    // in z.
    return seen(eye.at, eye.height) +
           QVector3D(float(side * std::cos(turn)), 0, float(-side * std::sin(turn)));
}

QQuaternion ChaseScreen::cameraRotation() const
{
    if (game().phase() == chase::Phase::Choosing)
        return QQuaternion::fromEulerAngles(-14, 0, 0);
    // From the eye, shaken or not, towards the road just ahead of the car.
    const chase::Eye eye = game().cameraEye();
    const QVector3D way = seen(eye.aim, eye.aimHeight) - seen(eye.at, eye.height);
    const double degrees = 180 / std::numbers::pi;
    // Without a turn the camera looks along -z. A way of (0, -1, -1) gives pitch -45 and yaw 0; a
    // way of (-1, 0, 0) gives pitch 0 and yaw 90.
    const double pitch = std::atan2(way.y(), std::hypot(way.x(), way.z())) * degrees;
    // An aim straight above or below the eye has no direction on the ground, so the rules' heading
    // stands in.
    const double yaw = std::hypot(way.x(), way.z()) > 1e-6 ? std::atan2(-way.x(), -way.z()) * degrees
                                                           : -game().cameraHeading();
    return QQuaternion::fromEulerAngles(float(pitch), float(yaw), 0);
}

QVariantList ChaseScreen::shopStats() const
{
    const chase::CarModel& car = game().garage().car();
    const chase::CarStats most = chase::statMaxima();
    // The first four values are measured against statMaxima, the last four are the car's plain
    // figures in the same order.
    return {car.speed / most.speed,
            car.rotateSpeed / most.rotateSpeed,
            car.health / most.health,
            car.damage / most.damage,
            car.speed,
            car.rotateSpeed,
            car.health,
            car.damage};
}

void ChaseScreen::afterStep()
{
    keep();
    const chase::Phase now = game().phase();
    // The best score is remembered until play begins, since the rules may raise theirs during the
    // round. With 120 before, an end at 150 is a new best; an end at 120 is not.
    if (now == chase::Phase::Starting || now == chase::Phase::Choosing) {
        m_bestBefore = game().highScore();
        m_newBest = false;
    } else if (now == chase::Phase::Over) {
        m_newBest = game().highScore() > m_bestBefore;
    }
    playSounds();
    updateLists();
}

// A car bought or chosen is stored at once, not at the next tick: the user may leave in between.
void ChaseScreen::select()
{
    game().select();
    keep();
}

void ChaseScreen::changeCar(int step)
{
    game().changeCar(step);
    keep();
}

void ChaseScreen::keep()
{
    // The stock goes first because it writes the balance whole, while keepGameOver adds to it. The
    // other way round, the stock's figure would replace the sum.
    if (const auto stock = game().takeGarageChange())
        services().preferences.transact([&] { keepStock(services().preferences, *stock); });
    if (const auto over = game().takeGameOver())
        keepGameOver(*over, &keys::carChaseGameOvers);
}

void ChaseScreen::playSounds()
{
    for (const chase::Sound sound : game().takeSounds()) {
        // Knocks and coins vary a little, so that a run of them never sounds mechanical.
        const bool varied =
            sound == chase::Sound::Hit || sound == chase::Sound::Coin || sound == chase::Sound::Wreck;
        // A fraction of 0.5 gives the plain pitch, 0 gives 0.9 of it. The time scale then applies
        // to varied and plain sounds alike, so at half speed they sound at half pitch.
        effect(soundFile(sound),
               (varied ? 0.9 + 0.2 * services().random.fraction() : 1) * game().timeScale());
    }
}

void ChaseScreen::updateLists()
{
    std::vector<QVariantList> cars;
    // Values follow the order of the roles in the constructor. Health is a share of the full
    // amount: 30 of 120 gives 0.25, while a health below 0 or a full amount of 0 gives 0.
    for (const chase::Car& car : game().cars())
        cars.push_back({seen(car.at, car.height), -car.heading, -car.drift, car.lean, car.pitch, -car.steer,
                        -car.wheelSpin, car.model->look, car.flashing(), car.user,
                        car.healthMax > 0 ? std::max(0.0, car.health) / car.healthMax : 0.0, !car.alive()});
    m_cars.update(std::move(cars));
    std::vector<QVariantList> things;
    for (const chase::Thing& thing : game().things())
        things.push_back({seen(thing.at, thing.height), int(thing.kind), -thing.turn});
    // Unchanged things are not sent again, which spares the view a refresh of every row. The list
    // gets a copy, and m_shownThings stays behind for the next comparison.
    if (things != m_shownThings)
        m_things.update(m_shownThings = std::move(things));
    std::vector<QVariantList> effects;
    // Age goes out as a share of effectSeconds, so the page needs no times: halfway through, it is
    // 0.5.
    for (const chase::Effect& each : game().effects())
        effects.push_back({seen(each.at, each.height), int(each.kind), each.age / chase::effectSeconds});
    m_effects.update(std::move(effects));
}

} // namespace oskelund
