/*
 * Turns the state of the flight rules into what the view draws: places and angles in the scene,
 * the lists of ground and scenery, and the light. After a step, afterStep compares the ground with
 * the copy it kept and turns the events it takes into sounds and signals. The bird's turn, the
 * wings and the camera are worked out anew from the rules' pose whenever they are read, so nothing
 * here has to be kept in step with it.
 */
#include "playtime/arcade/screens/FlightScreen.h"

#include "platform/Handover.h"
#include "platform/Services.h"
#include "playtime/arcade/Space.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace oskelund {
namespace {

namespace flight = arcade::flight;

const QString screenName = QStringLiteral("SFGGame");

const char* kindName(flight::SceneryKind kind)
{
    // The kind's number is the index, so the names must stay in the order of the enumerators; a
    // name too few would leave a null pointer at the end.
    static const char* const names[flight::sceneryKinds] = {"tree", "pine",  "rock",  "bush", "house",
                                                            "hill", "cloud", "field", "wheat"};
    return names[int(kind)];
}

std::unique_ptr<flight::FlightGame> newGame(Services& services)
{
    return std::make_unique<flight::FlightGame>(std::uint32_t(services.random.below(1 << 30)),
                                                flight::Settings{},
                                                ArcadeScreen::storedHighScore(services, screenName));
}

} // namespace

const std::vector<FlightScreen::Light>& FlightScreen::timesOfDay()
{
    static const std::vector<Light> lights = {
        {"#d3e7ee", "#f7f3ea", "#979ca2", {-40, 140, 0}}, // morning: pale and cool, the sun ahead
        {"#bfe0ee", "#fff4e2", "#7c8086", {-55, -35, 0}}, // day, in the 3D games' own light
        {"#f1cfae", "#ffe0bc", "#b4a6a4", {-35, -60, 0}}, // evening: warm, the sun low on the left
    };
    return lights;
}

FlightScreen::FlightScreen(Services& services)
    : Arcade3DScreen(services, screenName, "Arcade/FlightPage", newGame(services),
                     "Audio/playtime/flight_music.ogg", "flight")
{
    // A reference, so the step forward stays in the handover after this screen is gone. The index
    // moves before it is used: a stored 2 becomes 0, the morning.
    int& index = services.handover.skyFlightTimeOfDay;
    index = (index + 1) % int(timesOfDay().size());
    m_light = timesOfDay()[std::size_t(index)];
}

void FlightScreen::afterStep()
{
    // Once the bird is steered in play, by keys or a held finger, the picture of how to steer goes.
    const arcade::Point turn = flight().bird().turn;
    // The length of the turn counts, not each axis: 0.2 by 0.25 is about 0.32 and enough, 0.2 by
    // 0.2 about 0.28 and not.
    if (!flight().starting() && std::hypot(turn.x, turn.y) > 0.3)
        m_steered = true;
    if (flight().ground().pieces() != m_pieces) {
        m_pieces = flight().ground().pieces();
        emit piecesMoved();
    }
    for (const flight::Event event : game().takeEvents()) {
        switch (event) {
        case flight::Event::Passed:
            effect("Audio/playtime/flight_ring.ogg");
            emit passed();
            break;
        case flight::Event::Missed:
            effect("Audio/playtime/flight_miss.ogg");
            emit missed();
            break;
        case flight::Event::Hurt:
            effect("Audio/playtime/flight_hurt.ogg");
            emit hurt();
            break;
        case flight::Event::Died:
            effect("Audio/playtime/flight_gameover.ogg");
            emit died();
            break;
        case flight::Event::Flap: emit flapped(); break;
        }
    }
}

bool FlightScreen::birdShielded() const
{
    const flight::Bird& bird = flight().bird();
    // Protection with all lives still left is not shown, nor is a dead bird's.
    return bird.protection > 0 && bird.lives < mostLives() && !bird.dead;
}

QVector3D FlightScreen::birdTurn() const
{
    const flight::Pose pose = flight().pose();
    return {float(pose.pitch), 0, float(-pose.roll)};
}

QVector2D FlightScreen::wings() const
{
    const flight::Pose pose = flight().pose();
    return {float(pose.limbRoll), float(pose.limbYaw)};
}

QQuaternion FlightScreen::cameraRotation() const
{
    const flight::Pose pose = flight().pose();
    // The bird is seen 30% up from the bottom, where a held pointer steers straight on.
    return QQuaternion::fromEulerAngles(float(pose.cameraPitch), float(-pose.cameraYaw), 0) *
           QQuaternion::fromEulerAngles(-16, 0, 0);
}

double FlightScreen::fieldOfView() const
{
    return arcade::fieldOfViewFor(flight().settings().fieldOfView, viewAspect());
}

QVector3D FlightScreen::cameraPosition() const
{
    const flight::Pose pose = flight().pose();
    // The same pitch and yaw as in cameraRotation, without its tilt of 16 degrees, so the camera
    // swings round the point it follows: 5.2 above and, as flight goes along -z, 9.5 behind.
    const QQuaternion rig = QQuaternion::fromEulerAngles(float(pose.cameraPitch), float(-pose.cameraYaw), 0);
    return scene(flight().cameraAt()) + rig.rotatedVector({0, 5.2f, 9.5f});
}

QVariantList FlightScreen::pieces() const
{
    QVariantList z;
    // Negated as scene() does with z: a piece at 120 stands at -120.
    for (const double at : flight().ground().pieces())
        z.push_back(-at);
    return z;
}

QVariantList FlightScreen::scenery() const
{
    QVariantList pieces;
    for (const auto& piece : flight().ground().scenery()) {
        QVariantList things;
        for (const flight::Scenery& thing : piece)
            things.push_back(QVariantMap{{"kind", kindName(thing.kind)},
                                         {"at", scene(thing.position)},
                                         {"turn", thing.turn},
                                         {"size", thing.size}});
        // push_back nests the list as one entry, even when empty; append would pour its things
        // into the outer list and lose the pieces.
        pieces.push_back(things);
    }
    return pieces;
}

} // namespace oskelund
