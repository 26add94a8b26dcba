/*
 * Runs a game's rules in fixed steps and brings the game to a single end. start() saves the time
 * scale and volume and sets a timer; runTicks() turns the time passed into calls of step() and
 * sets the timer again until end() has been called.
 */
#include "playtime/PlayTimeScreen.h"

#include "platform/Handover.h"
#include "platform/Navigator.h"
#include "support/Log.h"

#include <cmath>

namespace oskelund {
namespace {

// A machine that stalls catches up this much game time at once, and drops the rest.
constexpr int mostTicksAtOnce = 25;

} // namespace

PlayTimeScreen::PlayTimeScreen(Services& services, const QString& view)
    : Screen(services, view), m_sound(services, timers())
{
}

PlayTimeScreen::~PlayTimeScreen()
{
    // Covers a game that is torn down without end().
    restoreAmbience();
}

void PlayTimeScreen::start()
{
    m_timeScale = services().handover.timeScale;
    m_volume = services().handover.volume;
    m_restored = false;
    m_lastUptime = services().clock.uptime();
    m_ticker = timers().after(tick, [this] { runTicks(); });
}

void PlayTimeScreen::runTicks()
{
    const Duration now = services().clock.uptime();
    // Game time is counted in ticks: 50 ms at scale 1 adds 2.5, which gives two steps and carries
    // 0.5 over. A negative scale counts as a standstill.
    m_gameTime += double((now - std::exchange(m_lastUptime, now)).count()) *
                  std::max(0.0, services().handover.timeScale) / double(tick.count());
    // A step may end the game, so this is checked before each one.
    for (int steps = 0; m_gameTime >= 1 && !m_ended; ++steps) {
        if (steps == mostTicksAtOnce) {
            m_gameTime = 0;
            break;
        }
        m_gameTime -= 1;
        ++m_ticks;
        step();
    }
    if (!m_ended)
        m_ticker = timers().after(tick, [this] { runTicks(); });
}

void PlayTimeScreen::keyPressed(Qt::Key key)
{
    if (key == Qt::Key_Space && services().developer)
        leave();
}

void PlayTimeScreen::press(QPointF point, QSizeF window)
{
    m_pressedAt = point;
    if (!m_ended)
        attempt([&] { pressed(point, window); });
}

void PlayTimeScreen::release(QPointF point, QSizeF window)
{
    if (!m_pressedAt)
        return;
    // Taking the point out means that one press serves one release.
    const QPointF moved = point - *std::exchange(m_pressedAt, std::nullopt);
    const QSizeF threshold = swipeThresholds(window);
    if (std::abs(moved.y()) < threshold.height() && std::abs(moved.x()) > threshold.width())
        leave();
}

QSizeF PlayTimeScreen::swipeThresholds(QSizeF window)
{
    const int width = int(window.width());
    const int height = int(window.height());
    // A window of 900 by 600 asks for more than 600 across and less than 120 up or down; one 360
    // wide asks for 300 across.
    return {double(std::max(300, 2 * width / 3)), double(height / 5)};
}

void PlayTimeScreen::end(ExitType exit)
{
    if (std::exchange(m_ended, true))
        return;
    timers().cancel(m_ticker);
    qCInfo(logApp) << "The play time ends with exit type" << int(exit);
    // Done before the end transition opens, so that its sounds play at the restored volume.
    restoreAmbience();
    services().handover.playTimeExitType = int(exit);
    services().navigator.open(screenName::endPlayTime);
}

void PlayTimeScreen::restoreAmbience()
{
    // True until start() has saved something, and again after the first restore, so the destructor
    // cannot overwrite what a later screen has set.
    if (std::exchange(m_restored, true))
        return;
    m_sound.stopMusic();
    services().handover.timeScale = m_timeScale;
    services().handover.volume = m_volume;
}

} // namespace oskelund
