#include "ArcadeJourney.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "playtime/arcade/screens/GalleryScreen.h"
#include "progress/Keys.h"

#include <QDeadlineTimer>

#include <cmath>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;
using namespace arcade::shooting;

// The shooting gallery through the real window, from the end of the start transition.
class GalleryJourney : public testing::Test, public ArcadeJourney {
protected:
    GalleryJourney() { begin(); }

    void begin() { open(GalleryScreen::screenName.toString()); }

    GalleryScreen& game() { return app.screen<GalleryScreen>(); }
    bool playing() { return openScreen(app) == GalleryScreen::screenName; }

    // A point of the booth, in its units, in the window.
    QPoint at(arcade::Point point)
    {
        const QQuickItem* booth = app.item("galleryBooth");
        return booth->mapToScene({(point.x + 8) / 16 * booth->width(), (point.y + 6) / 12 * booth->height()})
            .toPoint();
    }

    // Shoots the first target that is up, and reloads by each of the three ways in turn when empty.
    void shootOrReload(int& reloads)
    {
        const Gallery& gallery = game().game();
        if (gallery.ammoLeft() == 0) {
            switch (reloads++ % 3) {
            case 0: app.click("galleryReload"); break;
            case 1: QTest::mouseClick(&window(), Qt::RightButton, {}, at({0, 0})); break;
            default: QTest::keyClick(&window(), Qt::Key_Space); break;
            }
            return;
        }
        for (const Target& target : gallery.targets()) {
            if (target.phase == TargetPhase::Up) {
                QTest::mouseClick(&window(), Qt::LeftButton, {}, at(gallery.centreOf(target)));
                return;
            }
        }
    }

    // How many of 36 points round the middle of the crosshair's ring show its red in the picture.
    int redRoundTheRing(const QImage& seen, const QQuickItem& sight)
    {
        const QPointF centre = sight.mapToScene(sight.boundingRect().center());
        const double radius = sight.width() / 2 - 4;
        const double scale = seen.width() / double(window().width());
        int red = 0;
        for (int step = 0; step < 36; ++step) {
            const double angle = step * 10 * 3.14159265358979 / 180;
            const QColor pixel = seen.pixelColor(int((centre.x() + radius * std::cos(angle)) * scale),
                                                 int((centre.y() + radius * std::sin(angle)) * scale));
            red += pixel.red() > 150 && pixel.green() < 120 && pixel.blue() < 110;
        }
        return red;
    }

    int upTargets()
    {
        return int(std::ranges::count_if(
            game().game().targets(), [](const Target& target) { return target.phase == TargetPhase::Up; }));
    }
};

TEST_F(GalleryJourney, AScriptedPlayerScoresSeesItsNewBestAndFinishesOnce)
{
    app.preferences().set(keys::arcadeHighScore("SGTGame"), 40);
    Duration played{};
    int reloads = 0, best = 0;
    bool panelSeen = false, busySeen = false;
    while (playing() && played < 5min) {
        if (played == 1200ms)
            photograph("gallery-start");
        // In mid-play, a moment with targets up and the points of a hit floating away.
        if (played > 8s && !busySeen && upTargets() >= 2 && !game().game().effects().empty()) {
            busySeen = true;
            photograph("gallery-play");
        }
        if (game().panelShown() && !panelSeen) {
            panelSeen = true;
            app.wait(500ms);
            photograph("gallery-end");
            EXPECT_EQ(app.item("arcadePanelScore")->property("text"),
                      "SCORE " + QString::number(game().score()));
            EXPECT_EQ(app.item("arcadePanelHighScore")->property("text"),
                      "HIGH SCORE " + QString::number(game().score()))
                << "the panel shows the new best";
            best = game().score();
            app.pressKey(Qt::Key_Escape);
        }
        if (!panelSeen)
            shootOrReload(reloads);
        app.wait(100ms);
        played += 100ms;
    }
    EXPECT_TRUE(panelSeen);
    EXPECT_GE(reloads, 3);
    EXPECT_GT(best, 100);
    EXPECT_EQ(app.preferences().get(keys::arcadeHighScore("SGTGame")), best);
    EXPECT_GT(played, 35s);
    expectRecordedOnce(ExitType::Finished);
}

TEST_F(GalleryJourney, KeysAimAndShootAndATouchShootsWhereItLands)
{
    app.wait(1s);
    const arcade::Point start = game().game().aim();
    QTest::keyPress(&window(), Qt::Key_Right);
    app.wait(500ms);
    QTest::keyRelease(&window(), Qt::Key_Right);
    app.wait(100ms);
    EXPECT_GT(game().game().aim().x, start.x + 3) << "the crosshair moved right under the arrow key";
    const int ammo = game().game().ammoLeft();
    QTest::keyClick(&window(), Qt::Key_Control);
    app.wait(40ms);
    EXPECT_EQ(game().game().ammoLeft(), ammo - 1) << "Control shoots";

    static QPointingDevice* finger = QTest::createTouchDevice();
    while (game().score() == 0 && game().game().timeLeft() > 2) {
        for (const Target& target : game().game().targets()) {
            if (target.phase == TargetPhase::Up) {
                const QPoint point = at(game().game().centreOf(target));
                QTest::touchEvent(&window(), finger).press(0, point);
                QTest::touchEvent(&window(), finger).release(0, point);
                break;
            }
        }
        app.wait(100ms);
    }
    EXPECT_GT(game().score(), 0) << "a tap on a target that is up hits it";
    EXPECT_TRUE(playing()) << "a tap is no swipe";
}

// Aimed high, at the clock itself: the crosshair's red ring is seen on top of the clock's panel. The pointer
// is moved until the crosshair stands on the clock, since a window on a display shared with other busy
// windows can miss the first move; then frames are looked at until one shows the ring, as a busy machine
// draws late. Beneath the clock the ring would show in none of them.
TEST_F(GalleryJourney, TheCrosshairIsSeenOverTheClock)
{
    app.wait(1500ms);
    const QQuickItem* clock = app.item("galleryClock");
    const QQuickItem* sight = app.item("galleryCrosshair");
    ASSERT_TRUE(clock && sight);
    const QRectF clockArea = clock->mapRectToScene(clock->boundingRect());
    const QPoint middle = clockArea.center().toPoint();
    const auto onTheClock = [&] {
        return clockArea.contains(sight->mapToScene(sight->boundingRect().center()));
    };
    for (int move = 0; move < 20 && !onTheClock(); ++move) {
        QTest::mouseMove(&window(), middle + QPoint(move % 2, 0));
        app.wait(100ms);
    }
    ASSERT_TRUE(onTheClock()) << "the crosshair follows the pointer to the clock at " << middle.x() << ", "
                              << middle.y();
    ASSERT_TRUE(sight->isVisible());
    int red = 0;
    for (QDeadlineTimer deadline(10s); red <= 18 && !deadline.hasExpired(); QTest::qWait(50))
        red = redRoundTheRing(window().grabWindow(), *sight);
    EXPECT_GT(red, 18) << "of 36 points round the ring, over the clock at " << middle.x() << ", "
                       << middle.y();
    photograph("gallery-aimed-high");
}

TEST_F(GalleryJourney, EscapeAndTheExitButtonLeaveBeforeTheStartDelayEnds)
{
    expectBothWaysOutInTheStartDelay([this] { begin(); });
}

TEST_F(GalleryJourney, AfterAGameWithItsSoundOffAPuzzleStillSpeaks)
{
    app.wait(1s);
    EXPECT_EQ(app.speaker.music, "gallery_music");
    app.click("arcadeSound");
    EXPECT_EQ(app.speaker.music, "");
    app.speaker.effects.clear();
    int reloads = 0;
    for (int i = 0; i < 100; ++i) {
        shootOrReload(reloads);
        app.wait(100ms);
    }
    EXPECT_GT(game().score(), 0);
    EXPECT_TRUE(app.speaker.effects.isEmpty()) << app.speaker.effects.join(' ').toStdString();
    app.click("arcadeExit");
    expectRecordedOnce(ExitType::LeftByUser);

    EXPECT_EQ(app.preferences().get(keys::arcadeSoundVolume), 0);
    expectAPuzzleStillSpeaks();
}

} // namespace
} // namespace oskelund::test
