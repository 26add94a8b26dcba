#include "ArcadeJourney.h"
#include "platform/Screens.h"
#include "playtime/arcade/screens/FlightScreen.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <utility>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
namespace flight = arcade::flight;

// Sky flight through the real window, steered with the mouse held down as a person would.
class FlightJourney : public testing::Test, public ArcadeJourney {
protected:
    FlightJourney() { open("SFGGame"); }

    const flight::FlightGame& game() { return app.screen<FlightScreen>().flight(); }

    // Where to hold the pointer so that the bird reaches the ring's middle (or, `away`, its mirror image)
    // as it reaches the ring.
    QPointF steering(bool away)
    {
        const flight::Bird& bird = game().bird();
        const flight::Vec3 ring = game().ring().target;
        const double seconds = std::max(0.25, (ring.z - bird.position.z) / bird.moveSpeed);
        const double speed = game().settings().turnSpeed;
        const double x =
            std::clamp(((away ? -ring.x : ring.x) - bird.position.x) / seconds / speed * 1.6, -1.0, 1.0);
        const double y = std::clamp((ring.y - bird.position.y) / seconds / speed * 1.6, -0.4, 0.98);
        return {0.5 + x / 2, 0.7 - y / 1.4};
    }

    void photograph(const QString& name, std::chrono::milliseconds settle = 0ms)
    {
        ArcadeJourney::photograph("flight_" + name, settle);
    }
};

TEST_F(FlightJourney, APilotScoresAndTheThirdMissEndsThePlayTimeOnce)
{
    QQuickWindow& shown = window();
    QPoint held = onPlayArea({0.5, 0.7});
    QTest::mousePress(&shown, Qt::LeftButton, {}, held);
    int ticks = 0, score = 1;
    bool died = false;
    while (ticks < 50 * 120) {
        const bool away = game().score() > 8;
        held = onPlayArea(steering(away));
        QTest::mouseMove(&shown, held);
        app.wait(20ms);
        ++ticks;
        if (openScreen(app) != u"SFGGame")
            break;
        if (game().score() == 4 && game().bird().position.z > game().ring().target.z - 30)
            photograph("ring");
        if (game().score() == 6 && std::exchange(score, 6) == 5)
            photograph("passed", 250ms);
        score = game().score();
        if (game().bird().protection > 2.5 && game().bird().lives == 2)
            photograph("missed");
        if (game().bird().dead && !std::exchange(died, true))
            photograph("last_life", 300ms);
    }
    QTest::mouseRelease(&shown, Qt::LeftButton, {}, held);
    expectRecordedOnce(ExitType::LeftByUser);
}

TEST_F(FlightJourney, ALongDragAcrossSteersAndNeverLeaves)
{
    app.wait(1100ms);
    QQuickWindow& shown = window();
    const double x = game().bird().position.x;
    QTest::mousePress(&shown, Qt::LeftButton, {}, onPlayArea({0.1, 0.7}));
    for (int i = 0; i <= 20; ++i) {
        QTest::mouseMove(&shown, onPlayArea({0.1 + 0.04 * i, 0.7}));
        app.wait(20ms);
    }
    QTest::mouseRelease(&shown, Qt::LeftButton, {}, onPlayArea({0.9, 0.7}));
    app.wait(20ms);
    EXPECT_EQ(openScreen(app), u"SFGGame") << "a drag is steering, not a swipe out";
    EXPECT_NE(game().bird().position.x, x);
    EXPECT_GT(game().bird().turn.x, 0) << "ending on the right, it steers to the right";
    app.click("arcadeExit");
    app.wait(40ms);
    expectRecordedOnce(ExitType::LeftByUser);
}

// The pointer held for seconds at each edge and corner of the play area, as the widest steering a hand gives,
// and then each arrow key held: at every tick the bird stands within the view that the camera draws, a margin
// inside its edges.
TEST_F(FlightJourney, BirdStaysInViewWhateverTheSteering)
{
    const QQuickItem* area = app.item("playArea");
    const double aspect = area->width() / area->height();
    const QPointF holds[] = {{0.99, 0.7},  {0.01, 0.7},  {0.5, 0.01},  {0.5, 0.99},
                             {0.99, 0.01}, {0.01, 0.99}, {0.99, 0.99}, {0.01, 0.01}};
    int checked = 0;
    // Steered wide, the bird misses rings: the last life lost ends the flight, and the checks with it.
    const auto expectBirdInView = [&](const std::string& steering, int ticks) {
        for (int tick = 0; tick < ticks && !game().over(); ++tick) {
            app.wait(20ms);
            const FlightScreen& screen = app.screen<FlightScreen>();
            const double halfHeight = std::tan(screen.fieldOfView() / 2 * 3.14159265358979 / 180);
            const QVector3D seen =
                screen.cameraRotation().inverted().rotatedVector(screen.birdAt() - screen.cameraPosition());
            const double ahead = -seen.z();
            ASSERT_GT(ahead, 1) << "the bird is in front of the camera";
            EXPECT_LT(std::abs(seen.x() / ahead), 0.85 * halfHeight * aspect)
                << steering << ", tick " << tick;
            EXPECT_LT(std::abs(seen.y() / ahead), 0.85 * halfHeight) << steering << ", tick " << tick;
            ++checked;
        }
    };
    QTest::mousePress(&window(), Qt::LeftButton, {}, onPlayArea({0.5, 0.7}));
    for (const QPointF hold : holds) {
        QTest::mouseMove(&window(), onPlayArea(hold));
        expectBirdInView("held at " + std::to_string(hold.x()) + ", " + std::to_string(hold.y()), 50 * 2);
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, onPlayArea({0.5, 0.7}));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyPress(&window(), key);
        expectBirdInView("key " + std::to_string(key), 50 * 2);
        QTest::keyRelease(&window(), key);
    }
    EXPECT_GT(checked, 50 * 10) << "the bird flew while steered most of those ways";
}

// In a window of 4:3 and in a tall one, through a flight of many rings steered through one after the other,
// every ring as drawn stands whole inside the view at every tick, also when it has just moved on far to one
// side: a life is never lost to a ring out of sight.
TEST_F(FlightJourney, EveryRingIsInViewInAWideWindowAndInATallOne)
{
    QQuickWindow& shown = window();
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        shown.resize(size);
        open("SFGGame");
        const QQuickItem* area = app.item("playArea");
        QTest::mousePress(&shown, Qt::LeftButton, {}, onPlayArea({0.5, 0.7}));
        int checked = 0, outside = 0;
        double widest = 0;
        while (game().score() < 16 && !game().over()) {
            QTest::mouseMove(&shown, onPlayArea(steering(false)));
            app.wait(20ms);
            const FlightScreen& screen = app.screen<FlightScreen>();
            const double halfHeight = std::tan(screen.fieldOfView() / 2 * std::numbers::pi / 180);
            const double halfWidth = halfHeight * area->width() / area->height();
            const QVector3D seen =
                screen.cameraRotation().inverted().rotatedVector(screen.ringAt() - screen.cameraPosition());
            const double ahead = -seen.z(), radius = screen.ringRadius();
            if (ahead < 10)
                continue; // the ring is being flown through
            const double across = (std::abs(seen.x()) + radius) / ahead / halfWidth;
            const double up = (std::abs(seen.y()) + radius) / ahead / halfHeight;
            outside += across > 1 || up > 1;
            if (size.height() > size.width() && across > widest)
                photograph("tall_ring_farthest_aside");
            widest = std::max(widest, across);
            ++checked;
        }
        QTest::mouseRelease(&shown, Qt::LeftButton, {}, onPlayArea({0.5, 0.7}));
        EXPECT_EQ(game().score(), 16) << "the pilot passed its rings";
        EXPECT_GT(checked, 50 * 20);
        EXPECT_EQ(outside, 0) << "ticks with the ring not whole in view; at most " << widest
                              << " of the half width";
        std::cout << size.width() << 'x' << size.height() << ": the ring at most " << widest
                  << " of the half width out from the middle\n";
        app.click("arcadeExit");
        expectRecordedOnce(ExitType::LeftByUser);
    }
}

// The box round the bird and its spread wings as the window shows it, worked out from the camera.
QRectF birdOnWindow(const FlightScreen& screen, QSizeF window)
{
    const QVector3D at = screen.birdAt();
    return boxOnWindow({at + QVector3D(-2.2f, 0, 0), at + QVector3D(2.2f, 0, 0), at + QVector3D(0, 0.6f, 0),
                        at + QVector3D(0, -0.5f, 0)},
                       screen.cameraPosition(), screen.cameraRotation(), screen.fieldOfView(), window);
}

// In a window of 4:3, a tall one and a wide one, the picture of how to steer shows in the flight's first
// seconds beside the bird, whole in the window, and never over the bird. Where the window cannot draw in 3D,
// the page says so instead, and shows no picture over its words.
TEST_F(FlightJourney, TheHowToSteerPictureStandsBesideTheBird)
{
    QQuickWindow& shown = window();
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        const QString named = QStringLiteral("how_to_steer_%1x%2").arg(size.width()).arg(size.height());
        shown.resize(size);
        open("SFGGame");
        int checked = 0, overTheBird = 0, beyondTheWindow = 0;
        for (int tick = 0; tick < 50 * 3; ++tick) {
            app.wait(20ms);
            const QQuickItem* hint = app.item("flightHowToSteer");
            if (!Screens::windowDraws3D()) {
                EXPECT_FALSE(hint) << "tick " << tick;
                continue;
            }
            if (!hint)
                continue;
            const QRectF picture(hint->mapToScene({0, 0}), hint->mapToScene({hint->width(), hint->height()}));
            overTheBird += picture.intersects(birdOnWindow(app.screen<FlightScreen>(), shown.size()));
            beyondTheWindow += !QRectF(QPointF(), shown.size()).contains(picture);
            if (checked++ == 60)
                photograph(named);
        }
        if (Screens::windowDraws3D()) {
            EXPECT_GT(checked, 50) << "the picture showed in the first seconds";
            EXPECT_EQ(overTheBird, 0) << "ticks with the picture over the bird";
            EXPECT_EQ(beyondTheWindow, 0) << "ticks with the picture not whole in the window";
        } else {
            EXPECT_TRUE(app.item("cannotShow3D"));
            photograph(named + "_software");
        }
        app.click("arcadeExit");
        expectRecordedOnce(ExitType::LeftByUser);
    }
}

// Where a point of the scene lies in the view, as shares of the view's half width and half height from its
// middle, with `radius` added outwards (a ring's); how far ahead of the camera it is, in its third part.
QVector3D inView(const FlightScreen& screen, QVector3D at, double aspect, double radius = 0)
{
    const double halfHeight = std::tan(screen.fieldOfView() / 2 * std::numbers::pi / 180);
    const QVector3D seen = screen.cameraRotation().inverted().rotatedVector(at - screen.cameraPosition());
    const double ahead = -seen.z();
    return QVector3D(float((std::abs(seen.x()) + radius) / ahead / (halfHeight * aspect)),
                     float((std::abs(seen.y()) + radius) / ahead / halfHeight), float(ahead));
}

// In a tall window, in one of 4:3 and in a wide one, a pilot flies at its rings but misses the second and,
// from the sixth on, every one: from the first life lost to the last, at every tick the bird is drawn, inside
// the view by a margin, and the ring it then flies at stands whole in the view; the panel at the end stands
// in the middle across, whole in the window.
TEST_F(FlightJourney, BirdStaysInATallWindowAfterALifeIsLost)
{
    QQuickWindow& shown = window();
    for (const QSize size : {QSize(768, 1024), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        const QString named = QStringLiteral("%1x%2_").arg(size.width()).arg(size.height());
        shown.resize(size);
        open("SFGGame");
        const QQuickItem* area = app.item("playArea");
        const double aspect = area->width() / area->height();
        QTest::mousePress(&shown, Qt::LeftButton, {}, onPlayArea({0.5, 0.7}));
        int checked = 0, birdHidden = 0, birdOut = 0, ringOut = 0;
        double farthestBird = 0, farthestRing = 0;
        bool photographed = false;
        for (int tick = 0; tick < 50 * 90 && !game().over(); ++tick) {
            const bool away = game().score() == 2 || game().score() >= 6;
            QTest::mouseMove(&shown, onPlayArea(steering(away)));
            app.wait(20ms);
            if (game().bird().lives == game().settings().lives || game().over())
                continue;
            const FlightScreen& screen = app.screen<FlightScreen>();
            birdHidden += !screen.birdShown();
            const QVector3D bird = inView(screen, screen.birdAt(), aspect);
            ASSERT_GT(bird.z(), 1) << "the bird is in front of the camera";
            const double birdOff = std::max(bird.x(), bird.y());
            birdOut += birdOff > 0.85;
            farthestBird = std::max(farthestBird, birdOff);
            const QVector3D ring = inView(screen, screen.ringAt(), aspect, screen.ringRadius());
            if (!away && ring.z() >= 10) { // not while it is flown through
                const double ringOff = std::max(ring.x(), ring.y());
                ringOut += ringOff > 1;
                farthestRing = std::max(farthestRing, ringOff);
            }
            if (!photographed && game().bird().protection < 2.5) {
                photograph(named + "after_a_lost_life", 400ms);
                photographed = true;
            }
            ++checked;
        }
        QTest::mouseRelease(&shown, Qt::LeftButton, {}, onPlayArea({0.5, 0.7}));
        ASSERT_TRUE(game().over()) << "the pilot lost its lives";
        EXPECT_GT(checked, 50 * 8) << "the flight went on for a while after the first life lost";
        EXPECT_EQ(birdHidden, 0) << "ticks with the bird not drawn";
        EXPECT_EQ(birdOut, 0) << "ticks with the bird at the view's edge or beyond; at most " << farthestBird;
        EXPECT_EQ(ringOut, 0) << "ticks with the ring not whole in view; at most " << farthestRing;
        app.wait(500ms);
        photograph(named + "over", 400ms);
        const QQuickItem* panel = app.item("flightGameOver");
        const QRectF onWindow(panel->mapToScene({0, 0}),
                              panel->mapToScene({panel->width(), panel->height()}));
        EXPECT_NEAR(onWindow.center().x(), shown.width() / 2.0, 2) << "the panel stands in the middle across";
        EXPECT_TRUE(QRectF(0, 0, shown.width(), shown.height()).contains(onWindow));
        std::cout << size.width() << 'x' << size.height() << ": " << checked
                  << " ticks after a life lost; the bird at most " << farthestBird
                  << " of the half view out, the ring " << farthestRing << "\n";
        app.click("arcadeExit");
        expectRecordedOnce(ExitType::LeftByUser);
    }
}

TEST_F(FlightJourney, EachFlightShowsTheNextTimeOfDay)
{
    QStringList skies;
    for (int flight = 0; flight < 3; ++flight) {
        if (flight > 0)
            open("SFGGame");
        skies << app.screen<FlightScreen>().sky().name();
        app.wait(1500ms);
        photograph(QStringLiteral("time_of_day_%1").arg(flight));
        app.click("arcadeExit");
        app.wait(40ms);
    }
    EXPECT_EQ(skies.size(), 3);
    EXPECT_EQ(QSet<QString>(skies.begin(), skies.end()).size(), 3) << skies.join(' ').toStdString();
    EXPECT_EQ(openScreen(app), screenName::endPlayTime);
}

TEST_F(FlightJourney, EscapeLeavesInPlayAndIsRecordedOnce)
{
    app.wait(2s);
    photograph("start");
    QTest::keyPress(&window(), Qt::Key_Right);
    app.wait(1s);
    photograph("keys");
    QTest::keyRelease(&window(), Qt::Key_Right);
    app.pressKey(Qt::Key_Escape);
    app.wait(40ms);
    app.pressKey(Qt::Key_Escape);
    expectRecordedOnce(ExitType::LeftByUser);
}

} // namespace
} // namespace oskelund::test
