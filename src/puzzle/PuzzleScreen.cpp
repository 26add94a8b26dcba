/*
 * Passes pointer, key and button events on to the Play, Menu and DeveloperAids, and keeps the
 * sound and tips settings in the preferences. start() has to come first: it sees to it that
 * Services::visit holds a game, which the play and getters such as studentName() and tour() read
 * through value(), and that throws on an empty optional.
 */
#include "puzzle/PuzzleScreen.h"

#include "support/Text.h"

namespace oskelund {

using namespace std::chrono_literals;

// m_aids takes a reference to m_play, so m_play must stay declared before it in the class.
PuzzleScreen::PuzzleScreen(Services& services, StatisticsSink* statistics)
    : Screen(services, "Puzzle/PuzzlePage"), m_play(*this, statistics), m_menu(timers()),
      m_aids(*this, m_play)
{
}

void PuzzleScreen::start()
{
    // Opened by name, with no game chosen or with a finished one, it plays the first game.
    std::optional<GameVisit>& visit = services().visit;
    // A visit still in the middle of its game is left alone and goes on where it stands.
    if (!visit || visit->isEndOfGame())
        visit = GameVisit::begin(Student::current(services().preferences), catalogue().front(),
                                 services().scenes);
    m_play.showPuzzle();
}

void PuzzleScreen::keyPressed(Qt::Key key)
{
    if (!services().developer)
        return;
    m_aids.keyPressed(key);
    emit changed();
}

void PuzzleScreen::focusChanged(bool focused)
{
    if (!focused)
        m_play.cancelDrag();
}

QString PuzzleScreen::studentName() const
{
    const QString name = m_play.visit().student().name();
    // Trimming drops the line break when either name is empty.
    return (firstName(name) + '\n' + lastName(name)).trimmed();
}

bool PuzzleScreen::hasSoundButton() const
{
    return !services().preferences.get(keys::muteButtonHidden);
}

bool PuzzleScreen::soundOn() const
{
    return services().preferences.get(keys::soundOn);
}

bool PuzzleScreen::tipsShown() const
{
    return !tour() && !services().preferences.get(keys::puzzleTipsClosed);
}

bool PuzzleScreen::press(QPointF point)
{
    if (m_play.press(point))
        return true;
    // Pieces come first, so one lying over the mascot is picked up instead. A tap on the mascot
    // still returns false, since it met no piece.
    if (!m_menu.isOpen() && m_play.mascotSpot().contains(point))
        m_play.mascot()->tap();
    return false;
}

void PuzzleScreen::solveForMe()
{
    if (tour() && m_play.canSolve())
        m_play.solve();
}

void PuzzleScreen::toggleSound()
{
    attempt([this] { services().preferences.set(keys::soundOn, !soundOn()); });
    emit changed();
}

void PuzzleScreen::closeTips()
{
    attempt([this] { services().preferences.set(keys::puzzleTipsClosed, true); });
    emit changed();
}

void PuzzleScreen::adviseOnMutedSound()
{
    const auto advise = [this](Duration after, const QString& text, Duration duration) {
        // Text and duration are captured by value because the timer fires after this call has
        // returned. The second message is due at 3 s, when the first has 1 s of its 4 s left.
        timers().after(after, [=, this] { m_play.message()->show(text, duration); });
    };
    advise(0s, translate("Sound on your iPad is muted!"), 4s);
    advise(3s, translate("To turn sound on, move the ring/silent switch into the ring mode."), 4s);
    advise(6s,
           translate("If your iPad does not have a ring/silent switch, swipe up from the bottom of the "
                     "screen to open the Control Center."),
           4s);
    advise(10s, translate("Tap on the bell icon to turn it on."), 3s);
}

} // namespace oskelund
