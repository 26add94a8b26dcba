#pragma once

#include "playtime/arcade/Frame.h"
#include "playtime/arcade/chase/Cars.h"
#include "playtime/arcade/chase/Garage.h"
#include "playtime/arcade/chase/Things.h"
#include "support/Random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace oskelund::arcade::chase {

// The twenty-first game over ends the play time.
inline constexpr int gameOversToFinish = 21;

// Where the camera looks from, without its shake, and the point it looks at.
struct Eye {
    Flat at;
    double height = 0;
    Flat aim;
    double aimHeight = 0;
};

enum class EffectKind { ReadyGo, Hit, Wreck, Crash, Pickup, Repair, Unlock };

// Something that shows for a moment where it happened and then goes.
struct Effect {
    EffectKind kind = EffectKind::Hit;
    Flat at;
    double height = 0;
    double age = 0; // seconds of game time
};
inline constexpr double effectSeconds = 1;

enum class Sound { ReadyGo, Hit, Wreck, Crash, Coin, Repair, GameOver, Unlock, Refused, Change };

// The phases of one game: choosing a car (nothing moves), the start delay (cars drive, no input, no
// points), driving, the crash (the world at half speed), and the game-over panel.
enum class Phase { Choosing, Starting, Driving, Crashed, Over };

// The car chase. The user's car drives on by itself and the user only steers it, left or right; chasers come
// from all round and ram it, obstacles lie about and items wait to be picked up. A point comes every
// second; at 0 health the car is wrecked, the points are added to the money, and the game-over panel shows
// the score. From there the user plays again; the twenty-first game over ends the play time.
//
// Each game over is handed on whole for the screen to store (the score, the best, the money it earns and the
// count of game overs), and so is every change of the garage's: the rules touch no storage.
class ChaseGame final : public Rules {
public:
    static constexpr double crashSeconds = 1.2; // of game time, from the crash to the panel
    static constexpr double cameraRotate = 2;
    // The camera rig: this far behind the car along the camera's heading and this far up, looking at the car,
    // pulled in at the same height wherever a building or a hill would come between, or stand this near.
    static constexpr double cameraBack = 9.6, cameraUp = 6.4, cameraMargin = 1.5;
    // The camera looks at the road this far ahead of the car, nearer where a wall stands in the way, so that
    // the car stays in the middle of the view wherever the eye had to go.
    static constexpr double cameraAhead = 7;
    // The camera's vertical field of view, in degrees, in the shop and while driving, in a window of 4:3 or
    // wider. A narrower window is shown as much to either side, and more up and down.
    static constexpr double showroomFieldOfView = 45, drivingFieldOfView = 55;
    static constexpr double removeBeyond = 100; // what drives this far from the user's car goes
    // At most this many at once, so that the view stays light: a new one takes the place of the farthest.
    static constexpr int mostChasers = 5, mostObstacles = 14, mostItems = 8;

    // `highScore` is the track's best so far, `gameOvers` the count of this play time's game overs so far.
    ChaseGame(const Track& track, int highScore, int gameOvers, Stock stock, std::uint32_t seed);

    void step(const Controls& controls) override;
    std::optional<ExitType> exit() const override { return m_frame.exit(); }

    // The shop's select button, which is the start button for an unlocked car; and the one of the panel.
    void select();
    void changeCar(int step);
    void playAgain();
    // Starts a game with the car shown, once, from the choosing phase only.
    void startGame();

    bool starting() const override { return m_phase == Phase::Starting; }
    int score() const override { return m_score; }
    int highScore() const override { return m_highScore; }
    const Track& track() const { return m_track; }
    Phase phase() const { return m_phase; }
    const Garage& garage() const { return m_garage; }
    const std::vector<Car>& cars() const { return m_cars; }
    const std::vector<Thing>& things() const { return m_things; }
    const std::vector<Effect>& effects() const { return m_effects; }
    const Car* userCar() const;
    // The camera rig: on the user's car, or where it was wrecked, turning behind it by the shorter way.
    Flat cameraAt() const { return m_cameraAt; }
    double cameraHeight() const { return m_cameraHeight; }
    double cameraHeading() const { return m_cameraHeading; }
    // The share of the rig's length that the camera stands out at, 1 where nothing is in the way, 0 right
    // over the car.
    double cameraReach() const { return m_cameraReach; }
    // The share of `cameraAhead` that the camera looks ahead of the car.
    double lookReach() const { return m_lookReach; }
    Eye cameraEye() const;
    // The view's width over its height, 4:3 until told.
    void setViewAspect(double aspect) { m_viewAspect = aspect > 0 ? aspect : m_viewAspect; }
    double viewAspect() const { return m_viewAspect; }
    // The camera's vertical field of view, in degrees, for the view's shape.
    double fieldOfView() const;
    double shake() const { return m_shake; }
    // The steering of the last tick: -1 left, 0 straight, +1 right.
    double steering() const { return m_steering; }
    int gameOvers() const { return m_gameOvers; }
    // The health read-out, which never goes below 0, and the most the car has.
    double health() const;
    double healthMax() const;
    double timeScale() const { return m_phase == Phase::Crashed || m_phase == Phase::Over ? 0.5 : 1.0; }
    std::vector<Sound> takeSounds() { return std::exchange(m_sounds, {}); }
    // The last game over, once its panel shows (or the play time ends with it); taken once.
    std::optional<GameOver> takeGameOver() { return std::exchange(m_gameOver, std::nullopt); }
    // The garage after the user chose or bought a car; taken once.
    std::optional<Stock> takeGarageChange() { return m_garage.takeChange(); }

    // The spawners' own ways of putting things on the track; also how a test sets a scene.
    Car& addCar(const CarModel& model, Flat at, double heading, bool user = false);
    Thing& addThing(ThingKind kind, Flat at);
    void changeHealth(Car& car, double value);

private:
    struct SpawnGroup {
        std::vector<std::optional<ThingKind>> things; // no kind: a chaser
        double rate = 5;
        double minDistance = 10, maxDistance = 20;
        double count = 0;
        std::size_t index = 0;
    };

    static std::vector<SpawnGroup> spawnGroups(Terrain terrain);
    void choose(const Controls& controls);
    void drive(const Controls& controls, double seconds);
    void moveCar(Car& car, double seconds);
    void chase(Car& car, double seconds);
    bool rayHits(const Car& car, double side) const;
    void chooseTarget(Car& car);
    void followGround(Car& car);
    void spawn(double seconds);
    void spawnOne(const std::optional<ThingKind>& kind, const SpawnGroup& group);
    void touch();
    void pickUp(Car& user, const Thing& item);
    void crash(const Car& car);
    void wreck(Car& car);
    void endGame();
    void removeFar();
    void makeRoom(bool items);
    void moveCamera(double seconds);
    double cameraClearance() const;
    double roadAhead(const Car& user) const;
    void aim(Eye& eye) const;
    // The eye moved out from the walls beside the car and itself, where it still sees the car from there.
    std::optional<Flat> slidAside(const Eye& eye) const;
    void effect(EffectKind kind, Flat at, double height);
    Car* carById(int id);

    const Track& m_track;
    Random m_random;
    Garage m_garage;
    Frame m_frame;
    Phase m_phase = Phase::Choosing;
    std::vector<Car> m_cars;
    std::vector<Thing> m_things;
    std::vector<Effect> m_effects;
    std::vector<SpawnGroup> m_spawnGroups;
    int m_nextId = 1;
    double m_gameTime = 0;
    double m_crashTime = 0;
    int m_pointTicks = 0;
    int m_score = 0;
    int m_highScore = 0;
    int m_gameOvers = 0;
    double m_lastHorizontal = 0;
    double m_steering = 0;
    Flat m_cameraAt;
    double m_cameraHeight = 0;
    double m_cameraHeading = 0;
    double m_cameraReach = 1;
    double m_lookHeading = 0; // the car's, which the camera looks along
    double m_lookReach = 1;
    double m_shake = 0;
    double m_viewAspect = 4.0 / 3;
    double m_lastHealth = 0;
    double m_lastHealthMax = 0;
    std::vector<Sound> m_sounds;
    std::optional<GameOver> m_gameOver;
};

} // namespace oskelund::arcade::chase
