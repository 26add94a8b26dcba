/*
 * Runs the real application on a manual clock and plays it as a person would. Most actions rely on
 * wait(), which advances the clock, fires the current screen's due timers and settles screen
 * changes, so that their effects can happen. Drags and keys go straight to the screens until
 * showWindow() is called, and through window events from then until the next restart(). References
 * to the screens, services or window do not outlast a restart.
 */
#include "harness/TestApp.h"

#include "testing/Folders.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

constexpr Duration tick = 100ms;

// Searches depth first in child order. The first match wins, and a hidden item hides what is below
// it.
QQuickItem* findVisible(QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The temporary folder is declared before the path that reads it, and the fakes before the
// application that uses them. Keep that order: it makes the folder ready in time and lets the
// application go first at the end.
TestApp::TestApp(bool developer, const QString& dataDir)
    : m_dataDir(dataDir.isEmpty() ? m_temporaryDir.path() : dataDir), m_developer(developer)
{
    restart();
}

void TestApp::restart()
{
    // Ended before the new one is made; assigning alone would have both alive on the same data for
    // a while.
    m_application.reset();
    m_windowShown = false;
    // Tests serve their videos on loopback.
    m_application = std::make_unique<Application>(Application::Options{packageDir(), dataDir(), m_developer},
                                                  Application::Surroundings{.clock = clock,
                                                                            .random = random,
                                                                            .speaker = speaker,
                                                                            .device = device,
                                                                            .shapes = shapes,
                                                                            .localVideoStreams = true});
}

void TestApp::open(QStringView screen)
{
    screens().open(screen);
    screens().settle();
}

void TestApp::wait(Duration time)
{
    // The body runs at least once, so a wait of zero still fires due timers and settles. 250 ms
    // pass in steps of 100, 100 and 50, so a timer due midway runs close to its time and on the
    // screen then open.
    do {
        const Duration step = std::min(time, tick);
        time -= step;
        clock.advance(step);
        if (Screen* current = screens().current())
            current->runDueTimers();
        screens().settle();
    } while (time > 0ms);

    if (auto* puzzles = qobject_cast<PuzzleScreen*>(screens().current()))
        puzzles->play()->stage()->refresh();
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents() leaves objects given to deleteLater() alone,
    // so their deletion is asked for here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestApp::startGame(int game, int level)
{
    screens().close();
    // The level is stored before the visit begins, and the visit is in place before the screen
    // opens, so that each step finds the one before it done.
    student().set(keys::level(catalogue()[game]), level);
    services().visit = GameVisit::begin(student(), catalogue()[game], services().scenes);
    open(screenName::puzzles);
}

Play& TestApp::play()
{
    Play& play = *screen<PuzzleScreen>().play();
    if (!play.puzzle())
        throw std::logic_error("no puzzle is showing");
    return play;
}

bool TestApp::awaitPuzzle()
{
    // Looks before it waits, then every half second, 120 times at most. A game that ended gives
    // false without failing the test; running out of time fails it as well.
    for (Duration waited{}; waited < 1min; waited += 5 * tick) {
        if (screens().currentName() != screenName::puzzles)
            return false;
        if (play().canRepeat() && !play().puzzle()->moving())
            return true;
        wait(5 * tick);
    }
    ADD_FAILURE() << "no puzzle came";
    return false;
}

void TestApp::drag(const Move& move, Duration duration)
{
    if (!m_windowShown) {
        PuzzleScreen& puzzles = screen<PuzzleScreen>();
        puzzles.press(move.from);
        puzzles.move(move.to);
        // The time passes between the last move and the release, while the piece is still held.
        wait(duration);
        puzzles.release();
        return;
    }
    Window* window = &m_application->window();
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(move.from));
    QTest::mouseMove(window, inWindow((move.from + move.to) / 2));
    QTest::mouseMove(window, inWindow(move.to));
    wait(duration);
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(move.to));
}

void TestApp::dragPiece(int piece, QPointF corner)
{
    drag(moveOf(*play().puzzle(), piece, corner, services().pictures));
}

void TestApp::solvePuzzle()
{
    // A copy, so that the targets stay as they were while the drags change the live puzzle.
    const Puzzle puzzle = play().puzzle()->puzzle();
    for (const int piece : piecesToPlace(puzzle))
        dragPiece(piece, *puzzle.pieces[piece].target);
    EXPECT_TRUE(play().puzzle()->solved());
}

Window& TestApp::showWindow()
{
    Window& window = m_application->window();
    // Tests run side by side on one display, and must not take the focus from each other.
    window.setFlag(Qt::WindowDoesNotAcceptFocus);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 60'000));
    m_windowShown = true;
    return window;
}

QQuickItem* TestApp::item(const QString& name)
{
    return findVisible(m_application->window().contentItem(), name);
}

void TestApp::click(const QString& name)
{
    // Rows and columns place their items only when a frame is drawn.
    Window& window = m_application->window();
    window.grabWindow();
    const QQuickItem* target = item(name);
    ASSERT_TRUE(target) << "nothing named " << qPrintable(name) << " is showing";
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      target->mapToScene(target->boundingRect().center()).toPoint());
    wait(0ms);
}

void TestApp::pressKey(Qt::Key key)
{
    if (m_windowShown)
        QTest::keyClick(&m_application->window(), key);
    else
        screens().pressKey(key);
    wait(0ms);
}

QPoint TestApp::inWindow(QPointF onStage)
{
    // The stage must be showing, since its item does the mapping.
    return item("stage")->mapToScene(onStage).toPoint();
}

} // namespace oskelund::test
