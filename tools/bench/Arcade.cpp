/*
 * Times the rules of each arcade game without a window, so that drawing and input handling stay
 * out of the figures. For each game a small scripted player looks at the state and answers with
 * the controls for the next tick; one shared loop feeds them in, times the step and reports the
 * result. The players are there to keep the games busy, not to play well.
 */
#include "Measure.h"

#include "playtime/arcade/basketball/Basketball.h"
#include "playtime/arcade/chase/ChaseGame.h"
#include "playtime/arcade/flight/FlightGame.h"
#include "playtime/arcade/jump/JumpGame.h"
#include "playtime/arcade/shooting/Gallery.h"
#include "playtime/arcade/tower/TowerGame.h"

#include <algorithm>
#include <cmath>

namespace oskelund::bench {

namespace {

using namespace arcade;

// The rules' share of the main thread's tick, over a scripted minute of play.
template <typename Game>
void measureTicks(const char* what, Game& game, const std::function<Controls(const Game&)>& player)
{
    std::vector<double> times;
    for (int i = 0; i < ticksIn(60); ++i) {
        // Chosen outside the timed call, so the player's own work does not count.
        const Controls controls = player(game);
        times.push_back(milliseconds([&] { game.step(controls); }));
    }
    report(what, percentile(times, 99), 4, "ms", QString::asprintf("median %.4f ms", percentile(times, 50)));
}

Controls shootFirstTargetUp(const shooting::Gallery& gallery)
{
    // No shot is possible with an empty magazine, so this tick goes to the jump control instead.
    if (gallery.ammoLeft() == 0)
        return {.jump = true};
    for (const shooting::Target& target : gallery.targets())
        if (target.phase == shooting::TargetPhase::Up)
            return {.fire = true, .pointer = gallery.centreOf(target), .pressed = true};
    return {};
}

// Holds the pointer towards the ring, for ever: a bird that never dies flies a whole minute.
Controls steerForTheRing(const flight::FlightGame& game)
{
    // Only the sideways distance steers: a ring 10 to the right puts the pointer at 0.75, and from
    // 20 on it stays at the edge, 1.0. The height is fixed at 0.7.
    const flight::Vec3 to = game.ring().target - game.bird().position;
    return {.pointer = Point{0.5 + std::clamp(to.x / 40, -0.5, 0.5), 0.7}, .held = true};
}

// Starts at once and weaves left and right, so that chasers, things and effects fill the track.
Controls weave(const chase::ChaseGame& game)
{
    // Also starts anew after a game is over, so the whole minute is filled with driving.
    if (game.phase() == chase::Phase::Choosing || game.phase() == chase::Phase::Over)
        return {.submit = true};
    // The side changes with the distance covered, not with time: every 12 * pi, about 38 units of
    // z.
    return {.horizontal = std::sin(game.cameraAt().z / 12) > 0 ? 1.0 : -1.0};
}

// A flick of 0.32 s over the ring whenever a ball waits, counted in the rules' own ticks.
Controls flickOverTheRing(const basketball::Basketball& game)
{
    // Kept between calls, since a flick spans many ticks: -1 while none is under way, otherwise
    // the number of drag steps done, 0 to 16.
    static int dragged = -1;
    const Camera& camera = game.settings().camera;
    const Vec3 ball = camera.onView(game.settings().shotPoint);
    const Vec3 ring = camera.onView(basketball::Basketball::ringCentre(game.settings()));
    if (dragged < 0 && game.state() == basketball::ShotState::Ready) {
        dragged = 0;
        return {.fire = true, .pointer = Point{ball.x, ball.y}, .pressed = true, .held = true};
    }
    if (dragged >= 0 && dragged < 16) {
        // Counted up before use, so the first step is at 1/16 of the way and the sixteenth exactly
        // at the ring. The release follows on the next call, which makes 18 calls from press to
        // release.
        const double f = double(++dragged) / 16;
        return {.pointer = Point{ball.x + (ring.x - ball.x) * f, ball.y + (ring.y - ball.y) * f},
                .held = true};
    }
    if (dragged == 16) {
        dragged = -1;
        return {.pointer = Point{ring.x, ring.y}, .released = true};
    }
    return {};
}

} // namespace

void arcadeRules()
{
    // Fixed seeds, here and below, let two runs of the bench play the same game.
    Random random(1);
    shooting::Gallery gallery(shooting::Settings::standard(), 0, random);
    // The game's type is spelled out because it cannot be deduced through std::function from a
    // plain function or a lambda.
    measureTicks<shooting::Gallery>("shooting gallery's rules, a tick, 99th percentile", gallery,
                                    shootFirstTargetUp);
    jump::JumpGame jumping(1, 0, 0);
    measureTicks<jump::JumpGame>(
        "jump by colour's rules, a tick, 99th percentile", jumping,
        [](const jump::JumpGame& game) { return Controls{.fire = ticksIn(game.phaseTime()) % 20 == 0}; });
    // The lambda fires on ticks 30, 90, 150 and so on of a phase, once in 60, whatever the block's
    // position.
    tower::TowerGame tower({}, 0, 0, nullptr, 1);
    measureTicks<tower::TowerGame>(
        "tower building's rules, a tick, 99th percentile", tower,
        [](const tower::TowerGame& game) { return Controls{.fire = ticksIn(game.phaseTime()) % 60 == 30}; });
    flight::Settings endless;
    // Enough lives that collisions do not end the flight within the minute.
    endless.lives = 1000;
    flight::FlightGame flying(1, endless);
    measureTicks<flight::FlightGame>("sky flight's rules, a tick, 99th percentile", flying, steerForTheRing);
    for (const chase::Track& track : chase::tracks()) {
        chase::ChaseGame chasing(track, 0, 0, {}, 1);
        // Held in a variable because the report takes a bare pointer into it, which must stay
        // valid during the whole measurement.
        const QByteArray what = "car chase's rules on " + track.screen.toUtf8() + ", a tick, 99th percentile";
        measureTicks<chase::ChaseGame>(what.constData(), chasing, weave);
    }
    basketball::Basketball shooting;
    measureTicks<basketball::Basketball>("basketball's rules, a tick, 99th percentile", shooting,
                                         flickOverTheRing);
}

} // namespace oskelund::bench
