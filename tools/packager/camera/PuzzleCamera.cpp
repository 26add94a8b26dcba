#include "camera/PuzzleCamera.h"

#include "puzzle/PuzzleScreen.h"
#include "support/Error.h"

#include <QCoreApplication>
#include <QQuickItem>

namespace oskelund {

using namespace std::chrono_literals;

PuzzleCamera::PuzzleCamera(const QString& packageDir, const Subject& subject)
    : m_random(subject.seed), m_application({packageDir}, {m_clock, m_random, m_speaker, m_device}),
      m_name(QStringLiteral("game %1 at level %2").arg(subject.game.index).arg(subject.level))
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

namespace {

// The small print over the puzzle, the game's name and level and the student's name: a picture beside its
// legend needs neither, and they would be in one language for readers of all.
void hideCaptions(QQuickItem& item)
{
    for (QQuickItem* child : item.childItems()) {
        if (QString(child->metaObject()->className()).startsWith("Caption"))
            child->setVisible(false);
        else
            hideCaptions(*child);
    }
}

} // namespace

// Each gets a view of its own, so that no fade is caught half-way.
QImage PuzzleCamera::shoot()
{
    emit m_application.screens().currentChanged();
    m_application.window().resize(stageSize);
    m_application.window().show();
    QCoreApplication::processEvents();
    hideCaptions(*m_application.window().contentItem());
    QCoreApplication::processEvents();
    const QImage shot = m_application.window().grabWindow();
    if (isBlank(shot, m_application.window().color()))
        throw Error(
            QStringLiteral("The photograph of %1 is blank: the window shows its clear colour where the "
                           "puzzle should be, so this renderer left out the puzzle screen")
                .arg(m_name));
    return shot;
}

void PuzzleCamera::wait(Duration time)
{
    m_clock.advance(time);
    m_screen->runDueTimers();
    m_screen->play()->stage()->refresh();
}

// The puzzle screen covers the window with its surround and its background, so the clear colour shows only
// where the screen drew nothing, or in a background's own pure white: never in half of a puzzle.
bool isBlank(const QImage& shot, QColor clear)
{
    const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = clear.rgb() & RGB_MASK;
    qsizetype same = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        same += std::count_if(line, line + pixels.width(),
                              [&](QRgb pixel) { return (pixel & RGB_MASK) == wanted; });
    }
    return same > pixels.width() * qsizetype(pixels.height()) / 2;
}

} // namespace oskelund
