#include "ArcadeJourney.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "playtime/arcade/screens/ChaseScreen.h"

#include <cmath>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
namespace chase = arcade::chase;

class ChaseJourney : public testing::TestWithParam<QString>, public ArcadeJourney {
protected:
    void openTrack(int gameOvers = 0)
    {
        app.preferences().set(keys::carChaseGameOvers, gameOvers);
        open(GetParam());
    }
    const ChaseScreen& chase() { return app.screen<ChaseScreen>(); }
    void shot(const QString& name) { photograph(GetParam() + '_' + name); }

    // A driver that turns now and then: every `period` ticks it holds the next of its arrow keys for `hold`
    // ticks, from `at` ticks into the period.
    struct Turns {
        std::vector<Qt::Key> keys;
        int period, at, hold;
    };
    void turn(int tick, const Turns& turns)
    {
        const Qt::Key key = turns.keys[std::size_t(tick / turns.period) % turns.keys.size()];
        if (tick % turns.period == turns.at)
            QTest::keyPress(&window(), key);
        if (tick % turns.period == turns.at + turns.hold)
            QTest::keyRelease(&window(), key);
    }
};

TEST_P(ChaseJourney, AScriptedDriverScoresCrashesAndItsLastGameOverIsRecordedOnce)
{
    openTrack(chase::gameOversToFinish - 1);
    app.wait(200ms);
    shot("shop");
    app.click("chaseNextCar");
    app.wait(1s);
    EXPECT_EQ(app.item("chaseSelect")->findChild<QQuickItem*>()->property("text"), "500$");
    shot("locked");
    app.click("chaseSelect");
    app.wait(40ms);
    EXPECT_EQ(chase().phase(), int(chase::Phase::Choosing)) << "no money, no car";
    app.click("chasePreviousCar");
    app.wait(40ms);
    app.click("chaseSelect");
    app.wait(3s);
    // A weave, left and right, until chasers are about.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyPress(&window(), key);
        app.wait(2500ms);
        QTest::keyRelease(&window(), key);
        app.wait(500ms);
    }
    shot("driving");
    EXPECT_GT(chase().score(), 12);
    // Round and round: the chasers come, and ram the car until it is wrecked.
    QQuickWindow& held = window();
    QTest::keyPress(&held, Qt::Key_Left);
    for (int i = 0; i < 120 && openScreen(app) == GetParam(); ++i)
        app.wait(5s);
    QTest::keyRelease(&held, Qt::Key_Left);
    expectRecordedOnce(ExitType::Finished);
    EXPECT_GT(app.preferences().get(keys::arcadeMoney), 4);
    EXPECT_EQ(app.preferences().get(keys::carChaseGameOvers), chase::gameOversToFinish - 1);
}

TEST_P(ChaseJourney, EscapeLeavesFromTheShopFromPlayAndAfterACrashRecordedOnce)
{
    for (const int crashes : {0, 1, 2}) {
        openTrack(3);
        if (crashes > 0) {
            app.click("chaseSelect");
            QQuickWindow& held = window();
            QTest::keyPress(&held, Qt::Key_Left);
            for (int i = 0; i < 600 && chase().phase() != int(chase::Phase::Over); ++i)
                app.wait(1s);
            QTest::keyRelease(&held, Qt::Key_Left);
            if (crashes == 2)
                shot("over");
            // On the first round the back key comes on the panel; on the next, once the car is driving.
            if (crashes == 1) {
                app.click("chasePlayAgain");
                app.wait(40ms);
                shot("again");
                app.click("chaseSelect");
                app.wait(3s);
            }
        }
        app.pressKey(Qt::Key_Escape);
        app.wait(40ms);
        app.pressKey(Qt::Key_Escape);
        // Through the end transition and home, never to another track.
        expectRecordedOnce(ExitType::LeftByUser);
        EXPECT_EQ(app.preferences().get(keys::carChaseGameOvers), 3 + (crashes > 0)) << crashes;
    }
}

TEST_P(ChaseJourney, WithItsSoundOffTheChaseIsQuietAndAPuzzleStillSpeaks)
{
    app.preferences().set(keys::arcadeSoundVolume, 0.0); // as another arcade game left it
    openTrack();
    app.click("chaseSelect");
    app.wait(3s);
    EXPECT_TRUE(app.speaker.effects.filter("chase_").isEmpty());
    app.click("arcadeSound");
    app.click("arcadeSound");
    app.click("arcadeSound");
    app.wait(3s);
    EXPECT_FALSE(app.speaker.music.isEmpty()) << "switched on, the chase has its music";
    app.click("arcadeSound");
    app.wait(1s);
    EXPECT_TRUE(app.speaker.music.isEmpty());
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);
    expectAPuzzleStillSpeaks();
}

// One way of holding a place of the window down: the mouse's left button, or a finger.
struct Hold {
    const char* what;
    bool finger;
    QPoint at, movedTo; // pressed here, then moved there while held and let go there
    int turn;           // -1 left, +1 right
};

// The user's car turns by the way it is held, a shaking hand included, and drives straight on once let go,
// wherever that is. A hold that began on a steering button is that button's until it ends, even when it
// slides over the other half of the screen, and is never a swipe that leaves.
TEST_P(ChaseJourney, HoldingAHalfOrASteeringButtonTurnsTheCarUntilLetGo)
{
    openTrack();
    app.click("chaseSelect");
    app.wait(1200ms);
    ASSERT_EQ(chase().phase(), int(chase::Phase::Driving));
    const auto centre = [this](const char* name) {
        const QQuickItem* button = app.item(name);
        return button->mapToScene(button->boundingRect().center()).toPoint();
    };
    const QPoint left = centre("chaseSteerLeft"), right = centre("chaseSteerRight"), shake(9, -7);
    const Hold holds[] = {
        {"the left half by mouse", false, onPlayArea({0.3, 0.45}), onPlayArea({0.3, 0.45}) + shake, -1},
        {"the right half by finger", true, onPlayArea({0.7, 0.45}), onPlayArea({0.7, 0.45}) - shake, 1},
        {"the left button by finger", true, left, left + shake, -1},
        {"the right button by mouse, let go off it", false, right, onPlayArea({0.6, 0.3}), 1},
        // Far enough across to be a swipe that leaves, were it on the play area.
        {"the left button slid over the right half", false, left, {onPlayArea({0.8, 0}).x(), left.y()}, -1},
    };
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    const auto heading = [this] { return chase().game().userCar()->heading; };
    const double turnRate = chase().game().userCar()->model->rotateSpeed; // degrees a second
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.what);
        const double before = heading();
        if (hold.finger)
            QTest::touchEvent(&window(), touchScreen).press(0, hold.at);
        else
            QTest::mousePress(&window(), Qt::LeftButton, {}, hold.at);
        app.wait(300ms);
        if (hold.finger)
            QTest::touchEvent(&window(), touchScreen).move(0, hold.movedTo);
        else
            QTest::mouseMove(&window(), hold.movedTo);
        app.wait(300ms);
        EXPECT_EQ(chase().steering(), hold.turn);
        EXPECT_NEAR(std::remainder(heading() - before, 360), hold.turn * 0.6 * turnRate, 0.5)
            << "turned that way all the time it was held";
        if (hold.turn > 0 && hold.finger)
            shot("steering");
        if (hold.turn < 0 && hold.finger)
            shot("steering-button");
        if (hold.finger)
            QTest::touchEvent(&window(), touchScreen).release(0, hold.movedTo);
        else
            QTest::mouseRelease(&window(), Qt::LeftButton, {}, hold.movedTo);
        app.wait(40ms);
        const double letGo = heading();
        app.wait(400ms);
        EXPECT_EQ(chase().steering(), 0);
        EXPECT_EQ(heading(), letGo) << "straight on";
    }
    // A tap on a steering button lets go of the button only, never of an arrow key held meanwhile.
    QTest::keyPress(&window(), Qt::Key_Left);
    app.click("chaseSteerLeft");
    app.wait(40ms);
    EXPECT_EQ(chase().steering(), -1) << "the key is still held";
    QTest::keyRelease(&window(), Qt::Key_Left);
    EXPECT_EQ(openScreen(app), GetParam()) << "still driving";
}

// Whether a place above the ground stands clear of the track's scenery by `margin`: over the ground, and out
// of every building of the city's tile and of the tiles round it.
bool standsClear(const chase::Track& track, double x, double height, double z, double margin)
{
    if (height < track.height({x, z}) + margin)
        return false;
    if (track.terrain != chase::Terrain::City)
        return true;
    static const std::vector<chase::Building> tile = chase::Track::cityTileBuildings();
    const double ox = std::floor(x / chase::cityTile) * chase::cityTile;
    const double oz = std::floor(z / chase::cityTile) * chase::cityTile;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            for (const chase::Building& b : tile) {
                const double x0 = b.min.x + ox + i * chase::cityTile, x1 = b.max.x + ox + i * chase::cityTile;
                const double z0 = b.min.z + oz + j * chase::cityTile, z1 = b.max.z + oz + j * chase::cityTile;
                if (x > x0 - margin && x < x1 + margin && z > z0 - margin && z < z1 + margin &&
                    height < b.height + margin)
                    return false;
            }
    return true;
}

// The grid of rays cast through the view, and how far they go at most.
constexpr int viewAcross = 32, viewDown = 24;
constexpr double viewFar = 150;

// Calls `ray(from, way, nearest)` for each ray through a grid of the view seen from `eye` turned by `turn`,
// with the view's vertical field of view (degrees) and width over height, in the rules' space, where z runs
// the other way from the view's; the rays go to the camera's far plane and no farther than the ground.
template <typename Ray>
void castThroughView(const QVector3D& eye, const QQuaternion& turn, double fieldOfView, double aspect,
                     Ray ray)
{
    const double tanUp = std::tan(fieldOfView * std::numbers::pi / 360), tanSide = tanUp * aspect;
    for (int u = 0; u < viewAcross; ++u)
        for (int v = 0; v < viewDown; ++v) {
            const QVector3D seenWay =
                turn.rotatedVector(QVector3D(float((2 * (u + 0.5) / viewAcross - 1) * tanSide),
                                             float((1 - 2 * (v + 0.5) / viewDown) * tanUp), -1));
            const double from[3] = {eye.x(), eye.y(), -eye.z()};
            const double way[3] = {seenWay.x(), seenWay.y(), -seenWay.z()};
            ray(from, way, way[1] < 0 ? -from[1] / way[1] : viewFar);
        }
}

// Where a ray, `from` along `way`, enters a box before `nearest`; none when it misses it or meets it later.
std::optional<double> entersBefore(const double (&from)[3], const double (&way)[3], const double (&low)[3],
                                   const double (&high)[3], double nearest)
{
    double enter = 0, leave = nearest;
    for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        double t0 = (low[axis] - from[axis]) / way[axis];
        double t1 = (high[axis] - from[axis]) / way[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave && enter < nearest ? std::optional(enter) : std::nullopt;
}

// The largest share of the view that one building fills: each ray taken by the first building it meets before
// the ground or the fog.
double largestBuildingShare(const QVector3D& eye, const QQuaternion& turn, double fieldOfView, double aspect)
{
    static const std::vector<chase::Building> tile = chase::Track::cityTileBuildings();
    const double ox = std::floor(eye.x() / chase::cityTile) * chase::cityTile;
    const double oz = std::floor(-eye.z() / chase::cityTile) * chase::cityTile;
    std::map<std::pair<int, int>, int> hits;
    castThroughView(eye, turn, fieldOfView, aspect, [&](const auto& from, const auto& way, double nearest) {
        std::pair<int, int> nearestBuilding{-1, -1};
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                for (std::size_t b = 0; b < tile.size(); ++b) {
                    const double low[3] = {tile[b].min.x + ox + i * chase::cityTile, 0,
                                           tile[b].min.z + oz + j * chase::cityTile};
                    const double high[3] = {tile[b].max.x + ox + i * chase::cityTile, tile[b].height,
                                            tile[b].max.z + oz + j * chase::cityTile};
                    if (const auto enter = entersBefore(from, way, low, high, nearest)) {
                        nearest = *enter;
                        nearestBuilding = {int(b), (i + 1) * 3 + j + 1};
                    }
                }
        if (nearestBuilding.first >= 0)
            ++hits[nearestBuilding];
    });
    int most = 0;
    for (const auto& [building, count] : hits)
        most = std::max(most, count);
    return double(most) / (viewAcross * viewDown);
}

// The share of the view that the user's own car fills, taken as a box round its body, turned with it, a
// little larger than its model: each ray is turned into the car's own frame, x to its right and z ahead.
double carShare(const QVector3D& eye, const QQuaternion& turn, double fieldOfView, double aspect,
                const chase::Car& car)
{
    const chase::Flat ahead = car.forward();
    const chase::Flat right{ahead.z, -ahead.x};
    const double low[3] = {-1.05, 0, -2.2}, high[3] = {1.05, 1.6, 2.2};
    int hits = 0;
    castThroughView(eye, turn, fieldOfView, aspect, [&](const auto& from, const auto& way, double nearest) {
        const double dx = from[0] - car.at.x, dz = from[2] - car.at.z;
        const double start[3] = {dx * right.x + dz * right.z, from[1] - car.height,
                                 dx * ahead.x + dz * ahead.z};
        const double along[3] = {way[0] * right.x + way[2] * right.z, way[1],
                                 way[0] * ahead.x + way[2] * ahead.z};
        hits += entersBefore(start, along, low, high, nearest).has_value();
    });
    return double(hits) / (viewAcross * viewDown);
}

// A drive of a minute and more on each track, turning at times into side streets and bumping along walls: at
// every tick the camera that the view uses stands clear of every building and hill, and nothing stands
// between it and the car. In the city no building beside the street fills more than a third of the view, so
// that the street ahead, its cones and coins, stay in sight; and however far the camera comes in, the car's
// own body never fills a fifth of the view (behind it at full length it fills about a sixteenth).
TEST_P(ChaseJourney, TheCameraIsNeverInsideOrBehindSceneryAlongTheDrive)
{
    const chase::Track& track = chase::track(GetParam());
    openTrack();
    app.click("chaseSelect");
    QQuickWindow& held = window();
    const Turns turns{{Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, 50 * 6, 50 * 4, 40};
    int checked = 0, pulledIn = 0, worst = 0;
    double mostWall = 0, mostBody = 0;
    int alongStreets = 0;
    std::set<std::pair<int, int>> blocks;
    for (int tick = 0; tick < 50 * 80; ++tick) {
        turn(tick, turns);
        if (chase().phase() != int(chase::Phase::Driving)) {
            if (chase().phase() == int(chase::Phase::Over) || chase().phase() == int(chase::Phase::Choosing))
                app.pressKey(Qt::Key_Return);
            app.wait(20ms);
            continue;
        }
        app.wait(20ms);
        const chase::Car* car = chase().game().userCar();
        if (!car || chase().phase() != int(chase::Phase::Driving))
            continue;
        const QVector3D eye = chase().cameraPosition();
        const double ex = eye.x(), ey = eye.y(), ez = -eye.z(); // the view's z runs the other way
        ASSERT_TRUE(standsClear(track, ex, ey, ez, 0.5))
            << "tick " << tick << ": the camera at " << ex << ", " << ey << ", " << ez;
        const double cx = car->at.x, cy = car->height + 1.2, cz = car->at.z;
        for (int k = 1; k < 40; ++k) {
            const double t = k / 40.0;
            ASSERT_TRUE(standsClear(track, cx + (ex - cx) * t, cy + (ey - cy) * t, cz + (ez - cz) * t, 0.2))
                << "tick " << tick << ": something stands between the camera and the car, " << t
                << " of the way";
        }
        if (tick % 5 == 0) {
            // Pulled in, the camera still looks over the car at the road ahead, never down onto its roof.
            const double body = carShare(eye, chase().cameraRotation(), chase().fieldOfView(),
                                         double(held.width()) / held.height(), *car);
            EXPECT_LT(body, 0.2) << "tick " << tick << ": the car's own body fills " << body
                                 << " of the view";
            if (body > mostBody)
                shot("most_body");
            mostBody = std::max(mostBody, body);
        }
        if (track.terrain == chase::Terrain::City && tick % 5 == 0) {
            const double wall = largestBuildingShare(eye, chase().cameraRotation(), chase().fieldOfView(),
                                                     double(held.width()) / held.height());
            // Nosed into a wall the car has no street ahead to see, and just after a turn the camera is still
            // turning after it: only once it drives along a street with the camera behind it.
            const chase::Flat ahead = chase::Car{.heading = car->heading}.forward();
            const double along = std::fmod(car->heading + 360, 90);
            const double lag = std::abs(std::remainder(car->heading - chase().game().cameraHeading(), 360));
            const bool alongAStreet =
                std::min(along, 90 - along) < 15 && lag < 15 &&
                track.clearShare(car->at, 1.2, {car->at.x + ahead.x * 12, car->at.z + ahead.z * 12}, 1.2,
                                 0.5) >= 1;
            if (alongAStreet) {
                EXPECT_LT(wall, 0.36) << "tick " << tick << ": one building fills " << wall << " of the view";
                if (wall > mostWall)
                    shot("most_wall");
                mostWall = std::max(mostWall, wall);
                ++alongStreets;
            }
        }
        ++checked;
        pulledIn += chase().game().cameraReach() < 0.99;
        worst = std::max(worst, int(100 * (1 - chase().game().cameraReach())));
        blocks.insert({int(std::floor(cx / chase::cityBlock)), int(std::floor(cz / chase::cityBlock))});
    }
    EXPECT_GT(checked, 50 * 50) << "the drive went on";
    EXPECT_GT(blocks.size(), 8u) << "through many blocks of the track";
    if (track.terrain == chase::Terrain::City) {
        EXPECT_GT(pulledIn, 0) << "a wall came between at times, and the camera came in";
    }
    std::cout << GetParam().toStdString() << ": camera pulled in on " << pulledIn << " of " << checked
              << " ticks, at most by " << worst << " %; one building filled at most " << mostWall
              << " of the view along a street, on " << alongStreets << " ticks; the car's body at most "
              << mostBody << "\n";
    app.click("arcadeExit");
}

// Where a point of the rules' space lies in the view, as shares of the view's half width and half height
// from its middle; none behind the camera.
std::optional<QPointF> inView(const QVector3D& eye, const QQuaternion& turn, double fieldOfView,
                              double aspect, chase::Flat at, double height)
{
    const QVector3D seen =
        turn.inverted().rotatedVector(QVector3D(float(at.x), float(height), float(-at.z)) - eye);
    const double ahead = -seen.z(), tanUp = std::tan(fieldOfView * std::numbers::pi / 360);
    if (ahead <= 0.1)
        return std::nullopt;
    return QPointF(seen.x() / ahead / (tanUp * aspect), seen.y() / ahead / tanUp);
}

// A drive that turns a quarter round every few seconds, now in a crossing, now in the middle of a block,
// where in the city the car then noses into the wall across the street and scrapes along it until the next
// turn: at every tick the car stands well inside the view, and in the city no one building fills more than
// the half of the view above the car, just after a turn and nosed into a wall too.
TEST_P(ChaseJourney, TheCarStaysInSightAfterATurnAndNosedIntoAWall)
{
    const chase::Track& track = chase::track(GetParam());
    openTrack();
    app.click("chaseSelect");
    QQuickWindow& held = window();
    const double aspect = double(held.width()) / held.height();
    // A quarter round at a time, at the first car's speed and turn.
    const Turns turns{
        {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}, 50 * 5, 50 * 3, 45};
    int checked = 0, shots = 0;
    double farthest = 0, mostWall = 0;
    for (int tick = 0; tick < 50 * 70; ++tick) {
        turn(tick, turns);
        if (chase().phase() == int(chase::Phase::Over) || chase().phase() == int(chase::Phase::Choosing))
            app.pressKey(Qt::Key_Return);
        app.wait(20ms);
        const chase::Car* car = chase().game().userCar();
        if (!car || chase().phase() != int(chase::Phase::Driving))
            continue;
        const QVector3D eye = chase().cameraPosition();
        const QQuaternion turn = chase().cameraRotation();
        const auto seen = inView(eye, turn, chase().fieldOfView(), aspect, car->at, car->height + 0.8);
        ASSERT_TRUE(seen) << "tick " << tick << ": the car is behind the camera";
        const double off = std::max(std::abs(seen->x()), std::abs(seen->y()));
        EXPECT_LT(off, 0.75) << "tick " << tick << ": the car is at the view's edge or beyond";
        farthest = std::max(farthest, off);
        if (track.terrain == chase::Terrain::City && tick % 5 == 0) {
            const double wall = largestBuildingShare(eye, turn, chase().fieldOfView(), aspect);
            EXPECT_LE(wall, 0.5) << "tick " << tick << ": one building fills " << wall << " of the view";
            if (wall > mostWall)
                shot("turns_most_wall");
            mostWall = std::max(mostWall, wall);
        }
        if (tick % turns.period == turns.at + 70 && shots < 6)
            shot(QStringLiteral("after_turn_%1").arg(shots++));
        ++checked;
    }
    EXPECT_GT(checked, 50 * 50) << "the drive went on";
    std::cout << GetParam().toStdString() << ": the car at most " << farthest
              << " of the half view out from the middle; one building filled at most " << mostWall
              << " of the view\n";
    app.click("arcadeExit");
}

// The user's car as the window shows it: the rectangle round its body (a box round the largest of the cars'
// models, over their wheels, turned with it), in the window's pixels; empty while any of it is behind the
// camera.
QRectF carOnWindow(const ChaseScreen& chase, const chase::Car& car, QSizeF window)
{
    const chase::Flat ahead = car.forward();
    const chase::Flat right{ahead.z, -ahead.x};
    std::vector<QVector3D> corners;
    for (const double x : {-0.9, 0.9})
        for (const double y : {0.0, 1.4})
            for (const double z : {-1.6, 1.6})
                corners.emplace_back(float(car.at.x + right.x * x + ahead.x * z), float(car.height + y),
                                     float(-(car.at.z + right.z * x + ahead.z * z)));
    return boxOnWindow(corners, chase.cameraPosition(), chase.cameraRotation(), chase.fieldOfView(), window);
}

// In a tall window, one of 4:3 and a wide one, a drive that turns a quarter round every few seconds, in the
// city nosing into the wall across the street and scraping along it: at every tick the car as drawn stands
// clear of both steering buttons, so that a finger on one never hides it.
TEST_P(ChaseJourney, TheCarStaysClearOfItsButtons)
{
    openTrack();
    QQuickWindow& shown = window();
    const Turns turns{
        {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}, 50 * 5, 50 * 3, 45};
    for (const QSize size : {QSize(768, 1024), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        shown.resize(size);
        openTrack();
        app.click("chaseSelect");
        const auto button = [this](const char* name) {
            const QQuickItem* item = app.item(name);
            return QRectF(item->mapToScene({0, 0}), item->mapToScene({item->width(), item->height()}));
        };
        int checked = 0, under = 0;
        double nearest =
            1e9; // the least gap between the car and a button, in pixels; below 0 where they overlap
        for (int tick = 0; tick < 50 * 45; ++tick) {
            turn(tick, turns);
            if (chase().phase() == int(chase::Phase::Over) || chase().phase() == int(chase::Phase::Choosing))
                app.pressKey(Qt::Key_Return);
            app.wait(20ms);
            const chase::Car* car = chase().game().userCar();
            if (!car || chase().phase() != int(chase::Phase::Driving))
                continue;
            const QRectF drawn = carOnWindow(chase(), *car, QSizeF(shown.size()));
            ASSERT_FALSE(drawn.isEmpty()) << "tick " << tick << ": the car is behind the camera";
            for (const char* name : {"chaseSteerLeft", "chaseSteerRight"}) {
                const QRectF steer = button(name);
                const double gap = std::max({steer.left() - drawn.right(), drawn.left() - steer.right(),
                                             steer.top() - drawn.bottom(), drawn.top() - steer.bottom()});
                if (gap < nearest) {
                    nearest = gap;
                    shot(QStringLiteral("%1x%2_nearest_a_button").arg(size.width()).arg(size.height()));
                }
                under += gap < 0;
            }
            ++checked;
        }
        EXPECT_GT(checked, 50 * 30) << "the drive went on";
        EXPECT_EQ(under, 0) << "ticks with the car partly under a steering button; the nearest " << nearest;
        std::cout << GetParam().toStdString() << ' ' << size.width() << 'x' << size.height()
                  << ": the car at least " << nearest << " px from a steering button\n";
        app.click("arcadeExit");
        app.wait(40ms);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, ChaseJourney, testing::Values("ECCGame", "ECCGameTerrain", "ECCGameCity"));

} // namespace
} // namespace oskelund::test
