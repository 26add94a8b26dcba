#pragma once

#include "playtime/PlayTimeScreen.h"
#include "playtime/arcade/Frame.h"
#include "playtime/arcade/InputMapper.h"
#include "storage/Key.h"

#include <memory>

namespace oskelund {

// The screen that hosts one arcade game. It owns the game's rules and steps them once a tick with what the
// mouse, the touch screen and the keys did since the last tick, as the named controls; it ends the play
// time when the rules say so. It keeps the game's own sound switch ("SoundVolume"), which quiets only the
// game's music and effects, never speech, and stores the game's best score.
//
// The view forwards the pointer on its play area (pointerPressed, pointerMoved, pointerReleased) and its
// on-screen buttons by name (pressControl); the keys come from the window. A press on a button of the
// view never reaches the play area, so it is never taken as play.
//
// A panel that shows in play, such as a game over, shows under a finger that may still be playing. Its
// buttons take a press only once the hand has rested (`rested`): no press has reached the page, on the
// play area, a control of play or a panel beside its buttons (handPressed), for `restSeconds`. The rules are
// told so in each tick's controls.
class ArcadeScreen : public PlayTimeScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(bool starting READ starting NOTIFY ticked)
    Q_PROPERTY(int score READ score NOTIFY ticked)
    Q_PROPERTY(int highScore READ highScore NOTIFY ticked)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY ticked)
    Q_PROPERTY(QString highScoreText READ highScoreText NOTIFY ticked)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY soundChanged)
    Q_PROPERTY(bool rested READ rested NOTIFY ticked)
    // Whether the window can draw the game: one drawn in 3D cannot be on Qt Quick's software adaptation.
    Q_PROPERTY(bool drawable READ drawable CONSTANT)

public:
    // Longer than the pause between two slow taps of one hand that is still playing.
    static constexpr double restSeconds = 1.5;

    // `name` is the screen's name, under which the best score is kept; `view` as for every screen; `music`
    // plays over and over while the game's sound is on.
    ArcadeScreen(Services& services, const QString& name, const QString& view,
                 std::unique_ptr<arcade::Rules> rules, const QString& music = {});

    void start() override;
    // Escape and the phone's back key are the rules' "Cancel": each game decides what it does.
    void back() override;
    void keyPressed(Qt::Key key) override;
    void keyReleased(Qt::Key key) override;

    // The pointer on the view's play area, in pixels of an area of that size.
    Q_INVOKABLE void pointerPressed(QPointF at, QSizeF area, bool rightButton = false);
    Q_INVOKABLE void pointerMoved(QPointF at, QSizeF area);
    Q_INVOKABLE void pointerReleased(QPointF at, QSizeF area);
    // One of the view's own buttons: "Fire1", "Submit", "Cancel", "Jump" or "Leave" (the exit button).
    Q_INVOKABLE void pressControl(const QString& name);
    Q_INVOKABLE void toggleSound();
    // A press on a control of play, or on a panel that missed its buttons or found them not yet awake.
    Q_INVOKABLE void handPressed() { m_lastPress = ticks(); }

    bool starting() const { return m_rules->starting(); }
    int score() const { return m_rules->score(); }
    int highScore() const { return m_rules->highScore(); }
    QString scoreText() const { return arcade::scoreText(services().translator, score()); }
    QString highScoreText() const { return arcade::highScoreText(services().translator, highScore()); }
    bool soundOn() const { return m_volume > 0; }
    bool rested() const { return ticks() - m_lastPress >= arcade::ticksIn(restSeconds); }
    double volume() const { return m_volume; }
    QString name() const { return m_name; }
    bool drawable() const;

    // The best score kept for the screen of this name.
    static int storedHighScore(const Services& services, const QString& name);

signals:
    // After every step of the rules: whatever the view draws may have changed.
    void ticked();
    void soundChanged();

protected:
    template <typename Game>
    Game& rules()
    {
        return static_cast<Game&>(*m_rules);
    }
    template <typename Game>
    const Game& rules() const
    {
        return static_cast<const Game&>(*m_rules);
    }

    // A point of the play area in the game's own units. Without an override: 0 to 1 across and down.
    virtual arcade::Point toPlay(QPointF at, QSizeF area) const;
    // After each step, before the view hears of it: for a game to play sounds and keep scores.
    virtual void afterStep() {}
    // A long horizontal swipe leaves, as in every play time; a game that steers by dragging says no.
    virtual bool swipeLeaves() const { return true; }

    // The game's own sounds, at its own volume.
    void effect(const QString& file, double pitch = 1);
    // An on-screen control of the game held down that steers as the arrow keys do (-1, +1), or let go (0).
    void holdHorizontal(int direction) { m_input.holdHorizontal(direction); }
    // Keeps a round's end whole, at once, before the next round begins: the best score, the money the round
    // earned and, for a game that counts its game overs, the count under `counter`.
    void keepGameOver(const arcade::GameOver& over, const Key<int>* counter = nullptr);

private:
    void step() final;

    QString m_name;
    std::unique_ptr<arcade::Rules> m_rules;
    arcade::InputMapper m_input;
    double m_volume;
    QString m_music;
    std::int64_t m_lastPress = -arcade::ticksIn(restSeconds); // the tick of the last press on the page
};

} // namespace oskelund
