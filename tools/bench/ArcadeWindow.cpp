#include "Measure.h"

#include "app/Application.h"
#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/audio/AudioPlayer.h"
#include "playtime/arcade/jump/Planner.h"
#include "playtime/arcade/screens/BasketballScreen.h"
#include "playtime/arcade/screens/ChaseScreen.h"
#include "playtime/arcade/screens/FlightScreen.h"
#include "playtime/arcade/screens/GalleryScreen.h"
#include "playtime/arcade/screens/JumpScreen.h"
#include "playtime/arcade/screens/TowerScreen.h"
#include "support/Error.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>

namespace oskelund::bench {
namespace {

using namespace std::chrono_literals;

// What a scripted player does before a tick, through the window, as a person would.
using ScriptedPlayer = void (*)(QQuickWindow& window, Screen& screen);

// A point of the gallery's booth, in its units, in the window.
QPoint inBooth(QQuickWindow& window, arcade::Point point)
{
    const QQuickItem* booth = window.contentItem()->findChild<QQuickItem*>("galleryBooth");
    if (!booth)
        throw Error("the gallery's booth is not showing");
    return booth->mapToScene({(point.x + 8) / 16 * booth->width(), (point.y + 6) / 12 * booth->height()})
        .toPoint();
}

// Clicks the first target that is up, and reloads with the right button when the magazine is empty.
void shootTheFirstTargetUp(QQuickWindow& window, Screen& screen)
{
    const auto& gallery = static_cast<GalleryScreen&>(screen).game();
    if (gallery.ammoLeft() == 0) {
        QTest::mouseClick(&window, Qt::RightButton, {}, inBooth(window, {0, 0}));
        return;
    }
    for (const auto& target : gallery.targets()) {
        if (target.phase == arcade::shooting::TargetPhase::Up) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, inBooth(window, gallery.centreOf(target)));
            return;
        }
    }
    QTest::mouseMove(&window, inBooth(window, gallery.aim()));
}

// Taps the middle of the play area whenever the careful player of the tests would jump: it plays deep into
// the game, with many sections in view.
void playCarefully(QQuickWindow& window, Screen& screen)
{
    if (arcade::jump::carefulPlayer(static_cast<JumpScreen&>(screen).game()).fire)
        QTest::mouseClick(&window, Qt::LeftButton, {}, {512, 500});
}

// Holds the left button down on the play area and drags it to where the bird reaches the next ring's middle.
void flyThroughTheRings(QQuickWindow& window, Screen& screen)
{
    const auto& game = static_cast<FlightScreen&>(screen).flight();
    const QQuickItem* area = window.contentItem()->findChild<QQuickItem*>("playArea");
    if (!area)
        throw Error("sky flight's play area is not showing");
    const arcade::flight::Bird& bird = game.bird();
    const arcade::flight::Vec3 ring = game.ring().target;
    const double seconds =
        std::max(0.25, (ring.z - bird.position.z) / bird.moveSpeed) * game.settings().turnSpeed;
    const double x = std::clamp((ring.x - bird.position.x) / seconds * 1.6, -0.99, 0.99);
    const double y = std::clamp((ring.y - bird.position.y) / seconds * 1.6, -0.4, 0.98);
    const QPoint at =
        area->mapToScene({(0.5 + x / 2) * area->width(), (0.7 - y / 1.4) * area->height()}).toPoint();
    // Pressed again while the game starts, whenever it is opened; held from then on.
    if (game.starting())
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
    else
        QTest::mouseMove(&window, at);
}

// A point of basketball's view (half heights from the middle, y up) in the window.
QPoint inCourt(QQuickWindow& window, arcade::Vec3 point, const arcade::basketball::Basketball& game)
{
    const QQuickItem* area = window.contentItem()->findChild<QQuickItem*>("playArea");
    if (!area)
        throw Error("basketball's play area is not showing");
    const arcade::Vec3 seen = game.settings().camera.onView(point);
    const double half = area->height() / 2;
    return area->mapToScene({area->width() / 2 + seen.x * half, half - seen.y * half}).toPoint();
}

// Flicks each ball over the ring as soon as it waits: a press on it, sixteen ticks of drag, the release.
void flickEachBall(QQuickWindow& window, Screen& screen)
{
    using arcade::basketball::ShotState;
    static int dragged = -1; // ticks of the flick so far; -1 while none is under way
    const auto& game = static_cast<BasketballScreen&>(screen).game();
    const QPoint ball = inCourt(window, game.settings().shotPoint, game);
    const QPoint ring = inCourt(window, arcade::basketball::Basketball::ringCentre(game.settings()), game);
    constexpr int ticks = 16;
    if (dragged < 0 && game.state() == ShotState::Ready) {
        QTest::mousePress(&window, Qt::LeftButton, {}, ball);
        dragged = 0;
    } else if (dragged >= 0 && dragged < ticks) {
        ++dragged;
        QTest::mouseMove(&window, ball + (ring - ball) * dragged / ticks);
    } else if (dragged == ticks) {
        QTest::mouseRelease(&window, Qt::LeftButton, {}, ring);
        dragged = -1;
    }
}

// Drops the block on the middle of the tower, a little off now and then, and lets every ninth miss, so
// that rounds end and begin again.
void buildTheTower(QQuickWindow& window, Screen& screen)
{
    const auto& tower = static_cast<TowerScreen&>(screen).game();
    if (tower.phase() != arcade::tower::Phase::Playing || tower.starting() || !tower.moving())
        return;
    const auto& top = tower.tower().back();
    const auto& moving = *tower.moving();
    const double offset =
        tower.moveDirection() == 1 ? moving.centre.x - top.centre.x : moving.centre.z - top.centre.z;
    const double aim = tower.score() % 9 == 8 ? (offset > 0 ? 1.0 : -1.0) : tower.score() % 3 ? 0 : 0.15;
    if (std::abs(offset - aim) < 0.05)
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          window.contentItem()->boundingRect().center().toPoint() + QPoint(0, 150));
}

// Clicks the shop's start button and the panel's play-again button; while driving, weaves by holding the
// arrow keys in turn, a second and a half each way, so that chasers, things and bursts fill the view.
void weaveThroughTheChase(QQuickWindow& window, Screen& screen)
{
    auto& chase = static_cast<ChaseScreen&>(screen);
    const auto click = [&window](const char* name) {
        if (const QQuickItem* button = window.contentItem()->findChild<QQuickItem*>(name);
            button && button->isVisible())
            QTest::mouseClick(&window, Qt::LeftButton, {},
                              button->mapToScene(button->boundingRect().center()).toPoint());
    };
    using Phase = arcade::chase::Phase;
    if (chase.phase() == int(Phase::Choosing))
        return click("chaseSelect");
    if (chase.phase() == int(Phase::Over))
        return click("chasePlayAgain");
    const int turn = int(chase.ticks()) % 150;
    if (turn == 0) {
        QTest::keyPress(&window, Qt::Key_Left);
    } else if (turn == 75) {
        QTest::keyRelease(&window, Qt::Key_Left);
        QTest::keyPress(&window, Qt::Key_Right);
    } else if (turn == 149) {
        QTest::keyRelease(&window, Qt::Key_Right);
    }
}

// One line a game: its screen, and the player that plays it for a minute.
const std::pair<QStringView, ScriptedPlayer> games[] = {
    {u"BasketBallShooting", flickEachBall},
    {u"SGTGame", shootTheFirstTargetUp},
    {u"CSGGame", playCarefully},
    {u"SFGGame", flyThroughTheRings},
    {u"STK_Level9", buildTheTower}, // the stage with the most scenery
    {u"ECCGame", weaveThroughTheChase},
    {u"ECCGameTerrain", weaveThroughTheChase},
    {u"ECCGameCity", weaveThroughTheChase},
};

// The real app and window at 1024x768, whose play-time tick the bench itself gives, so that it can time it.
class ArcadeWindow {
public:
    ArcadeWindow()
        : m_application({packageDir(), m_dataDir.path()}, {m_clock, m_random, m_speaker, m_device}),
          m_window(m_application.window())
    {
        m_window.resize(1024, 768);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            throw Error("the window did not open");
        QObject::connect(
            &m_window, &QQuickWindow::frameSwapped, &m_window, [this] { ++m_frames; }, Qt::DirectConnection);
    }

    // Plays for a minute of real time, opening the game again whenever it ends. A second in which the game
    // was opened counts for the tick but not for the frames: a page being made is not play.
    void play(QStringView screen, ScriptedPlayer player)
    {
        std::vector<double> ticks, framesEachSecond;
        QElapsedTimer clock;
        clock.start();
        int framesBefore = m_frames, second = 1, opened = 0;
        bool opening = false;
        while (clock.elapsed() < 60'000) {
            if (m_application.screens().currentName() != screen) {
                m_application.screens().open(screen);
                m_application.screens().settle();
                opening = true;
                ++opened;
            }
            Screen& current = *m_application.screens().current();
            player(m_window, current);
            m_clock.advance(20ms);
            ticks.push_back(milliseconds([&] { current.runDueTimers(); }));
            // The rest of the tick goes to the event loop, as it would between two ticks of the app.
            const qint64 next = ticks.size() * 20;
            while (clock.elapsed() < next)
                QCoreApplication::processEvents(QEventLoop::AllEvents, int(next - clock.elapsed()));
            if (clock.elapsed() >= second * 1000) {
                const int frames = m_frames - std::exchange(framesBefore, m_frames.load());
                if (!std::exchange(opening, false))
                    framesEachSecond.push_back(frames);
                ++second;
            }
        }
        const QString name = screen.toString();
        reportAtLeast(qPrintable(name + ": frames drawn a second beside half the cores busy, slowest second"),
                      percentile(framesEachSecond, 0.1), 30, "/s",
                      QString::asprintf("median %.0f /s over %zu seconds of play, %d openings left out",
                                        percentile(framesEachSecond, 50), framesEachSecond.size(), opened));
        report(qPrintable(name + ": main thread's tick, 99th percentile"), percentile(ticks, 99), 4, "ms",
               QString::asprintf("median %.2f ms over %zu ticks", percentile(ticks, 50), ticks.size()));
    }

private:
    QTemporaryDir m_dataDir;
    ManualClock m_clock;
    Random m_random{1};
    AudioPlayer m_speaker{packageDir()};
    Desktop m_device;
    Application m_application;
    Window& m_window;
    std::atomic<int> m_frames = 0;
};

} // namespace

// Beside half the cores kept busy, as the next puzzle's figure is: a tablet that updates its apps meanwhile.
void arcadeWindows()
{
    const Load load(std::thread::hardware_concurrency() / 2);
    for (const auto& [screen, player] : games) {
        ArcadeWindow window;
        window.play(screen, player);
    }
}

} // namespace oskelund::bench
