/*
 * Drives the app with random input, one weighted habit at a time. act() draws a habit, whose
 * method sends mouse, touch, key or wheel events to the window, or acts on the clock, the screens
 * or the app itself. The mouse button and the fingers are remembered between habits, so that a
 * drag begun by one may be ended by another. Many points are aimed at pieces and targets while a
 * puzzle is shown. The window pointer has to be fetched again after a restart, and everything held
 * must be let go before it.
 */
#include "endurance/Monkey.h"

#include <QTest>

namespace oskelund::test {
namespace {

using namespace std::chrono_literals;

// Without C and A, the developer's keys for screenshots, which the fake device refuses.
constexpr std::array keysToPress = {
    Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Space, Qt::Key_Space, Qt::Key_Return,
    Qt::Key_Escape, Qt::Key_F11,    Qt::Key_Left,      Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
    Qt::Key_Home,   Qt::Key_PageUp, Qt::Key_Backspace, Qt::Key_N,     Qt::Key_S,     Qt::Key_Q,
    Qt::Key_At,     Qt::Key_Less,   Qt::Key_2,         Qt::Key_4,     Qt::Key_7};

// A hidden or disabled item ends the walk for its whole subtree. An item and its child may both be
// listed.
void collectControls(QQuickItem* item, std::vector<QQuickItem*>& controls)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (isButton(item) || item->inherits("QQuickMouseArea") || item->activeFocusOnTab())
        controls.push_back(item);
    for (QQuickItem* child : item->childItems())
        collectControls(child, controls);
}

} // namespace

Monkey::Monkey(TestApp& app, std::uint32_t seed)
    : m_app(app), m_chance(seed), m_touchScreen(QTest::createTouchDevice())
{
    m_otherWindow.show();
    openWindow();
}

void Monkey::openWindow()
{
    m_app.open(screenName::home);
    m_window = &m_app.showWindow();
    // Qt refuses to activate a window that carries this flag, so it must be cleared before the
    // request.
    m_window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    m_window->requestActivate();
}

const char* Monkey::act()
{
    struct Habit {
        int weight;
        const char* name;
        void (*action)(Monkey&);
    };
    // clang-format off
    static constexpr Habit habits[] = {
        {170, "press or release", [](Monkey& m) { m.pressOrRelease(m.m_mouseDown && m.m_chance.coin() ? m.m_mouse : m.somewhere()); }},
        {120, "move",             [](Monkey& m) { m.moveMouse(m.somewhere()); }},
        {140, "touch",            [](Monkey& m) { m.touch(); }},
        { 90, "click a control",  [](Monkey& m) { m.clickControl(); }},
        {150, "place a piece",    [](Monkey& m) { m.placePiece(); }},
        { 70, "key",              [](Monkey& m) { m.pressKey(); }},
        { 10, "wheel",            [](Monkey& m) { m.turnWheel(); }},
        { 15, "resize",           [](Monkey& m) { m.resize(); }},
        { 25, "focus",            [](Monkey& m) { m.switchFocus(); }},
        {180, "wait",             [](Monkey& m) { m.wait(); }},
        {  3, "set the clock",    [](Monkey& m) { m.setClock(); }},
        { 12, "open a screen",    [](Monkey& m) { m.openScreen(); }},
        { 14, "start a game",     [](Monkey& m) { m.startGame(); }},
        {  1, "restart",          [](Monkey& m) { m.restart(); }},
    };
    // clang-format on

    const Habit* habit = habits;
    // The weights add up to 1000 and must go on doing so, or the walk could run past the table. A
    // lot of 300 loses 170, then 120, and the 10 left is below 140: touch.
    for (int lot = m_chance.below(1000); lot >= habit->weight; ++habit)
        lot -= habit->weight;
    habit->action(*this);
    return habit->name;
}

void Monkey::letGo()
{
    if (m_mouseDown)
        pressOrRelease(m_mouse);
    if (m_fingers.empty())
        return;
    auto event = QTest::touchEvent(m_window, m_touchScreen.get());
    // The exchange empties the map, so the next touch of a finger starts with a press. Each finger
    // is lifted where it was last put.
    for (const auto& [finger, point] : std::exchange(m_fingers, {}))
        event.release(finger, point);
}

// Null away from the puzzle screen, or while that has no puzzle; onPiece() and onTarget() need it
// to be there.
const LivePuzzle* Monkey::puzzle() const
{
    auto* screen = qobject_cast<PuzzleScreen*>(m_app.screens().current());
    return screen ? screen->play()->puzzle() : nullptr;
}

// A little beyond the window too.
QPoint Monkey::anywhere()
{
    return {m_chance.between(-20, m_window->width() + 20), m_chance.between(-20, m_window->height() + 20)};
}

QPoint Monkey::onPiece()
{
    const std::vector<Pose> poses = puzzle()->poses();
    // The poses begin with the fixed parts, which are skipped: with 2 fixed parts and 5 poses, the
    // draw is from 2 to 4.
    const int first = int(puzzle()->puzzle().fixed.size());
    return m_app.inWindow(poses[m_chance.between(first, int(poses.size()) - 1)].box.center());
}

QPoint Monkey::onTarget()
{
    const Puzzle& shown = puzzle()->puzzle();
    const int piece = m_chance.pick(piecesToPlace(shown));
    // The target gives only a top left corner, so the piece's present size is borrowed to find the
    // centre.
    const QSizeF size = puzzle()->poses()[shown.fixed.size() + piece].box.size();
    return m_app.inWindow(QRectF(*shown.pieces[piece].target, size).center());
}

QPoint Monkey::somewhere()
{
    if (!puzzle() || m_chance.below(4) == 0)
        return anywhere();
    return m_chance.coin() ? onPiece() : onTarget();
}

// A toggle: whether it presses or releases depends on m_mouseDown, so callers that need one of the
// two must check that first.
void Monkey::pressOrRelease(QPoint point)
{
    m_mouse = point;
    m_mouseDown = !m_mouseDown;
    QTest::mouseEvent(m_mouseDown ? QTest::MousePress : QTest::MouseRelease, m_window, Qt::LeftButton, {},
                      point);
}

void Monkey::moveMouse(QPoint point)
{
    m_mouse = point;
    QTest::mouseMove(m_window, point);
}

void Monkey::touch()
{
    // With a finger down, three draws in four go on with the first in the map, so that strokes get
    // continued; the others pick from fingers 0 to 2.
    const int finger =
        m_fingers.empty() || m_chance.below(4) == 0 ? m_chance.below(3) : m_fingers.begin()->first;
    auto event = QTest::touchEvent(m_window, m_touchScreen.get());
    // A touch event describes all the points on the screen, so the fingers that rest are reported
    // too.
    for (const auto& [other, point] : m_fingers) {
        if (other != finger)
            event.stationary(other);
    }
    if (!m_fingers.contains(finger))
        event.press(finger, m_fingers[finger] = somewhere());
    else if (m_chance.coin())
        event.move(finger, m_fingers[finger] = somewhere());
    else
        event.release(finger, m_fingers.extract(finger).mapped());
}

void Monkey::clickControl()
{
    // Rows and columns place their items only when a frame is drawn.
    m_window->grabWindow();
    std::vector<QQuickItem*> controls;
    collectControls(m_window->contentItem(), controls);
    if (controls.empty())
        return;
    const QQuickItem* control = m_chance.pick(controls);
    const QPoint centre = control->mapToScene(control->boundingRect().center()).toPoint();
    // A trembling hand clicks twice.
    for (int clicks = m_chance.below(4) == 0 ? 2 : 1; clicks > 0; --clicks) {
        pressOrRelease(centre);
        // If the button was already down, the call above released it and nothing is left to do.
        // Either way it ends up.
        if (m_mouseDown)
            pressOrRelease(centre);
    }
}

void Monkey::placePiece()
{
    letGo();
    if (!puzzle())
        return clickControl();
    const Puzzle& shown = puzzle()->puzzle();
    const std::vector<Pose> poses = puzzle()->poses();
    for (const int piece : piecesToPlace(shown)) {
        // Added to the grab point, this keeps the hold on the piece: from a corner at (10, 10) to
        // a target at (110, 60) the way is (100, 50), so a grab at (15, 12) is dropped at (115,
        // 62).
        const QPointF way = *shown.pieces[piece].target - poses[shown.fixed.size() + piece].box.topLeft();
        const auto from = grabPoint(*puzzle(), piece, m_app.services().pictures);
        // Passes over pieces already on their target and those with no point to grab. If none
        // remains, the habit does nothing.
        if (way.manhattanLength() < 1 || !from)
            continue;
        const QPoint to = m_app.inWindow(*from + way);
        pressOrRelease(m_app.inWindow(*from));
        moveMouse(to);
        pressOrRelease(to);
        return;
    }
}

void Monkey::pressKey()
{
    QTest::keyClick(m_window, m_chance.pick(keysToPress));
}

void Monkey::turnWheel()
{
    const QPoint point = anywhere();
    // One notch of a wheel is 120 in Qt, so this turns up to three notches either way, or none.
    QWheelEvent event(point, m_window->mapToGlobal(point), {}, {0, 120 * m_chance.between(-3, 3)},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &event);
}

void Monkey::resize()
{
    m_window->resize({m_chance.between(640, 1500), m_chance.between(480, 1100)});
}

void Monkey::switchFocus()
{
    (m_chance.below(3) == 0 ? &m_otherWindow : m_window)->requestActivate();
}

void Monkey::wait()
{
    m_app.wait(Duration(m_chance.below(m_chance.coin() ? 500 : 8000)));
}

void Monkey::setClock()
{
    // From 30 hours back to 100 hours ahead, so the app also sees time run backwards.
    m_app.clock.set(m_app.clock.now().addSecs(3600 * m_chance.between(-30, 100)));
}

void Monkey::openScreen()
{
    m_app.open(m_chance.pick(m_app.screens().names()));
}

void Monkey::startGame()
{
    const Game& game = catalogue()[m_chance.below(gameCount)];
    if (m_chance.below(6) > 0)
        return m_app.startGame(game.index, m_chance.between(1, game.maxLevel));
    // One start in six is a tour. The open screen is closed before the visit is replaced, and the
    // new visit is in place before the puzzle screen opens.
    m_app.screens().close();
    m_app.services().visit = GameVisit::beginTour(m_app.student(), game, m_app.services().scenes);
    m_app.open(screenName::puzzles);
}

void Monkey::restart()
{
    // Must come first, as the releases go to the window of the app that is about to end.
    letGo();
    m_app.restart();
    openWindow();
}

} // namespace oskelund::test
