#include "camera/PuzzleCamera.h"

#include "puzzle/PuzzleScreen.h"
#include "support/Error.h"

#include <QCoreApplication>

namespace oskelund {

using namespace std::chrono_literals;

PuzzleCamera::PuzzleCamera(const QString& packageDir, const Subject& subject)
    : m_random(subject.seed), m_application({packageDir}, {m_clock, m_random, m_speaker, m_device})
{
    Services& services = m_application.services();
    services.translator = Translator(subject.language);
    services.preferences.set(keys::puzzleTipsClosed, true);
    services.visit = GameVisit::begin(Student::current(services.preferences), subject.game, services.scenes);
    services.visit->jumpToLevel(subject.level);
    services.visit->moveScenes(subject.sceneIndex);

    m_application.screens().open(screenName::puzzles);
    m_application.screens().settle();
    m_screen = qobject_cast<PuzzleScreen*>(m_application.screens().current());
    if (!m_screen || !m_screen->play()->puzzle())
        throw Error(m_application.screens().notice());
    m_screen->play()->message()->close();
    wait(3s);
}

const Puzzle& PuzzleCamera::puzzle() const
{
    return m_screen->play()->puzzle()->puzzle();
}

void PuzzleCamera::solve()
{
    m_screen->play()->solve();
    wait(1s);
}

// Each gets a view of its own, so that no fade is caught half-way.
QImage PuzzleCamera::shoot()
{
    emit m_application.screens().currentChanged();
    m_application.window().resize(stageSize);
    m_application.window().show();
    QCoreApplication::processEvents();
    return m_application.window().grabWindow();
}

void PuzzleCamera::wait(Duration time)
{
    m_clock.advance(time);
    m_screen->runDueTimers();
    m_screen->play()->stage()->refresh();
}

} // namespace oskelund
