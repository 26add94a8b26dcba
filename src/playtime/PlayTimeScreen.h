#pragma once

#include "platform/Screen.h"
#include "playtime/PlaySound.h"
#include "playtime/Record.h"

#include <QPointF>
#include <QSizeF>

namespace oskelund {

// The frame of every play-time game. Its rules run on a fixed tick of their own, apart from the frames that
// the view draws, and follow the pace of the time scale. Every game can be left by a long horizontal swipe
// or drag and by Escape, and ends once, through the end transition, leaving the time scale, the volume and
// the music as it found them.
class PlayTimeScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")

public:
    // 50 steps of the rules a second.
    static constexpr Duration tick{20};

    PlayTimeScreen(Services& services, const QString& view);
    ~PlayTimeScreen() override;

    // Starts the tick. A game that overrides it calls it first.
    void start() override;
    void back() override { leave(); }
    // With --developer, the space bar leaves at once, as the user would.
    void keyPressed(Qt::Key key) override;
    Q_INVOKABLE void leave() { end(ExitType::LeftByUser); }

    // The primary pointer, by touch or mouse, in pixels of a window of this size. A press reaches
    // pressed(); a release far enough to the side, and not too far up or down, leaves the play time.
    Q_INVOKABLE void press(QPointF point, QSizeF window);
    Q_INVOKABLE void release(QPointF point, QSizeF window);

    // Only the first call counts: it stores the exit and opens the end transition.
    void end(ExitType exit);
    bool hasEnded() const { return m_ended; }
    // Steps of the rules so far.
    std::int64_t ticks() const { return m_ticks; }

    // The thresholds of a swipe that leaves: more than this far to the side, less than this far up or down.
    static QSizeF swipeThresholds(QSizeF window);

protected:
    // One step of the rules, of `tick` of game time.
    virtual void step() {}
    virtual void pressed(QPointF /*point*/, QSizeF /*window*/) {}

    PlaySound& sound() { return m_sound; }

private:
    void runTicks();
    void restoreAmbience();

    PlaySound m_sound;
    double m_timeScale = 1;
    double m_volume = 1;
    bool m_ended = false;
    bool m_restored = true;
    std::optional<QPointF> m_pressedAt;
    Duration m_lastUptime{};
    double m_gameTime = 0; // in ticks, with a fraction
    std::int64_t m_ticks = 0;
    Timers::Id m_ticker = 0;
};

} // namespace oskelund
