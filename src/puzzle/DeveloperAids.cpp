/*
 * Maps keys to shortcuts on the puzzle screen and runs timed loops that need no further keys. Each
 * loop does one step and sets a timer for the next. The capture loop is stopped through the id in
 * m_capturing, while the two test loops share m_testing. Keys do nothing unless a puzzle is in
 * play.
 */
#include "puzzle/DeveloperAids.h"

#include "language/Translator.h"
#include "platform/Device.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QDir>

namespace oskelund {
namespace {

using namespace std::chrono_literals;

constexpr int screenshotSide = 256;
constexpr int firstTestedGame = 49;
constexpr int lastNumber = 100;

constexpr std::array<std::pair<Qt::Key, Mascot::Mood>, 9> moodKeys = {{
    {Qt::Key_Q, Mascot::Correct},
    {Qt::Key_W, Mascot::Cheering},
    {Qt::Key_E, Mascot::Clapping},
    {Qt::Key_R, Mascot::Dancing},
    {Qt::Key_T, Mascot::ThumbsUp},
    {Qt::Key_Y, Mascot::Idle},
    {Qt::Key_U, Mascot::Tapped},
    {Qt::Key_I, Mascot::Thinking},
    {Qt::Key_O, Mascot::Wrong},
}};

} // namespace

void DeveloperAids::keyPressed(Qt::Key key)
{
    if (!m_play.inPlay())
        return;
    switch (key) {
    case Qt::Key_N:
    case Qt::Key_Right: return showScene(1);
    case Qt::Key_P:
    case Qt::Key_Left:
    case Qt::Key_Backspace: return showScene(-1);
    case Qt::Key_S:
    case Qt::Key_Space: return m_play.solve();
    case Qt::Key_C: return captureScreenshot();
    case Qt::Key_A: return toggleCapturing();
    case Qt::Key_Home: return testAllLevels(firstTestedGame, 1);
    case Qt::Key_PageUp: return testAllNumbersAudio(1);
    default:
        for (const auto& [moodKey, mood] : moodKeys) {
            if (key == moodKey)
                m_play.mascot()->play(mood);
        }
    }
}

void DeveloperAids::showScene(int step)
{
    if (!m_play.inPlay())
        return;
    m_play.visit().moveScenes(step);
    m_play.showPuzzle();
}

void DeveloperAids::captureScreenshot()
{
    const QDir folder(m_screen.services().dataDir + "/screenshots");
    // Only the last part of the scene's name is used, so that the picture lands directly in the
    // folder.
    const QString file = folder.filePath(QFileInfo(m_play.sceneName()).fileName() + ".png");
    if (!folder.mkpath(".") || !m_screen.services().device.captureScreen(file, screenshotSide))
        throw Error("Cannot write " + file);
}

void DeveloperAids::toggleCapturing()
{
    // The exchange hands the old id to cancel and leaves 0, which capturing() reads as off.
    if (capturing())
        m_screen.timers().cancel(std::exchange(m_capturing, 0));
    else
        m_capturing = m_screen.timers().after(100ms, [this] { captureAndMoveOn(); });
}

void DeveloperAids::captureAndMoveOn()
{
    // Both timers are set before the picture is taken because captureScreenshot can throw, and the
    // next round must be due even then. The scene changes after 4 s and is captured at 8 s, which
    // leaves it 4 s to settle.
    m_screen.timers().after(4s, [this] { showScene(1); });
    m_capturing = m_screen.timers().after(8s, [this] { captureAndMoveOn(); });
    captureScreenshot();
}

void DeveloperAids::testAllLevels(int gameIndex, int level)
{
    // gameCount is one past the last index, so this check has to come before the catalogue lookup.
    // It also ends the run once play is left.
    if (gameIndex == gameCount || !m_play.inPlay())
        return;
    qCDebug(logApp) << "Testing game" << gameIndex << "at level" << level;
    const Game& game = catalogue()[gameIndex];
    m_play.visit() = GameVisit::begin(m_play.visit().student(), game, m_screen.services().scenes);
    m_play.visit().jumpToLevel(level);
    m_play.showPuzzle();

    const bool last = level == game.maxLevel;
    // `last` adds 0 or 1 to the index: after the top level of game 49 comes game 50 at level 1.
    m_screen.timers().restart(m_testing, 4s,
                              [=, this] { testAllLevels(gameIndex + last, last ? 1 : level + 1); });
}

void DeveloperAids::testAllNumbersAudio(int number)
{
    qCDebug(logApp) << "Testing the number" << number;
    const Services& services = m_screen.services();
    services.speaker.speak({Clip{"numb_" + QString::number(number)}.file(services.translator.language())});
    // At 100 no further timer is set, which ends the run.
    if (number < lastNumber)
        m_screen.timers().restart(m_testing, 1s, [=, this] { testAllNumbersAudio(number + 1); });
}

} // namespace oskelund
