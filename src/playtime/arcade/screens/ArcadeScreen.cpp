/*
 * Drives one arcade game: pointer, key and button events gather in m_input as they arrive and
 * reach the rules together at the next step. After the rules have stepped come afterStep, the
 * ticked signal and the check for an exit, in that order. Sound volume, best score, money and
 * game-over count are kept in the preferences, from which a later screen can start.
 */
#include "playtime/arcade/screens/ArcadeScreen.h"

#include "platform/Navigator.h"
#include "platform/Services.h"
#include "playtime/arcade/ArcadeKeys.h"
#include "storage/Preferences.h"
#include "support/Error.h"
#include "support/Log.h"

namespace oskelund {
namespace {

// The match is exact, case included: "Fire1" is found, "fire1" throws.
arcade::Named named(const QString& name)
{
    static const std::pair<const char*, arcade::Named> names[] = {
        {"Fire1", arcade::Named::Fire1}, {"Submit", arcade::Named::Submit}, {"Cancel", arcade::Named::Cancel},
        {"Jump", arcade::Named::Jump},   {"Leave", arcade::Named::Leave},
    };
    for (const auto& [text, button] : names)
        if (name == QLatin1String(text))
            return button;
    throw Error("An arcade page has no button " + name);
}

} // namespace

ArcadeScreen::ArcadeScreen(Services& services, const QString& name, const QString& view,
                           std::unique_ptr<arcade::Rules> rules, const QString& music)
    : PlayTimeScreen(services, view), m_name(name), m_rules(std::move(rules)),
      m_volume(services.preferences.get(keys::arcadeSoundVolume)), m_music(music)
{
}

bool ArcadeScreen::drawable() const
{
    return services().navigator.canShow(m_name);
}

void ArcadeScreen::start()
{
    PlayTimeScreen::start();
    // Run once before the first step, so that what a game fills in here, such as its lists, is
    // there for the first drawing.
    afterStep();
    if (soundOn() && !m_music.isEmpty())
        sound().music(m_music);
}

void ArcadeScreen::step()
{
    arcade::Controls controls = m_input.take();
    controls.rested = rested();
    m_rules->step(controls);
    afterStep();
    emit ticked();
    // Checked last, so that a game has played its sounds and kept its scores in afterStep before
    // the play time ends.
    if (const auto exit = m_rules->exit())
        end(*exit);
}

void ArcadeScreen::back()
{
    m_input.keyPressed(Qt::Key_Escape);
}

void ArcadeScreen::keyPressed(Qt::Key key)
{
    // For a developer the space bar goes to the base class and the game does not get it.
    if (key == Qt::Key_Space && services().developer)
        PlayTimeScreen::keyPressed(key);
    else
        m_input.keyPressed(key);
}

void ArcadeScreen::keyReleased(Qt::Key key)
{
    m_input.keyReleased(key);
}

void ArcadeScreen::pointerPressed(QPointF at, QSizeF area, bool rightButton)
{
    // toPlay divides by the area's width and height, so an empty area must stop here.
    if (area.isEmpty())
        return;
    m_lastPress = ticks();
    using Button = arcade::InputMapper::Button;
    m_input.pointerPressed(toPlay(at, area), rightButton ? Button::Right : Button::Left);
    if (swipeLeaves() && !rightButton)
        press(at, area);
}

void ArcadeScreen::pointerMoved(QPointF at, QSizeF area)
{
    if (!area.isEmpty())
        m_input.pointerMoved(toPlay(at, area));
}

void ArcadeScreen::pointerReleased(QPointF at, QSizeF area)
{
    if (area.isEmpty())
        return;
    // The place of release goes in first, so that the rules get the pointer's last position even
    // when no move came before it.
    m_input.pointerMoved(toPlay(at, area));
    m_input.pointerReleased();
    if (swipeLeaves())
        release(at, area);
}

void ArcadeScreen::pressControl(const QString& name)
{
    attempt([&] { m_input.namedPressed(named(name)); });
}

arcade::Point ArcadeScreen::toPlay(QPointF at, QSizeF area) const
{
    return {at.x() / area.width(), at.y() / area.height()};
}

void ArcadeScreen::toggleSound()
{
    // The switch knows two volumes: a stored 0.5 goes to 0, and the next toggle makes it 1.
    m_volume = soundOn() ? 0 : 1;
    services().preferences.set(keys::arcadeSoundVolume, m_volume);
    if (!soundOn())
        sound().stopMusic();
    else if (!m_music.isEmpty())
        sound().music(m_music);
    emit soundChanged();
}

void ArcadeScreen::effect(const QString& file, double pitch)
{
    if (soundOn())
        sound().effect(file, m_volume, pitch);
}

// Static, because a game's rules may need the score before their screen exists, as when they are
// built for its constructor.
int ArcadeScreen::storedHighScore(const Services& services, const QString& name)
{
    return services.preferences.get(keys::arcadeHighScore(name));
}

void ArcadeScreen::keepGameOver(const arcade::GameOver& over, const Key<int>* counter)
{
    Preferences& preferences = services().preferences;
    if (counter)
        qCInfo(logApp).nospace().noquote() << counter->name << '=' << over.counted;
    preferences.transact([&] {
        if (counter)
            preferences.set(*counter, over.gameOvers);
        // A score equal to the stored best writes nothing.
        if (over.score > storedHighScore(services(), m_name))
            preferences.set(keys::arcadeHighScore(m_name), over.score);
        // Added to the stored balance, not written over it, because other games and the shops use
        // the same money.
        if (over.money != 0)
            preferences.set(keys::arcadeMoney, preferences.get(keys::arcadeMoney) + over.money);
    });
}

} // namespace oskelund
