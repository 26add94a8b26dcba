#pragma once

#include "language/Language.h"
#include "storage/Preferences.h"
#include "support/Speaker.h"
#include "support/Timers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

// The companion on the puzzle screen: its mood, which the view animates, and the sounds that go with it.
class Mascot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen owns the mascot")
    Q_PROPERTY(Mood mood READ mood NOTIFY moodChanged)

public:
    enum Mood { Resting, Correct, Wrong, Cheering, Clapping, Dancing, ThumbsUp, Idle, Tapped, Thinking };
    Q_ENUM(Mood)

    Mascot(Timers& timers, const Clock& clock, Speaker& speaker, Preferences& preferences, Language language);

    Mood mood() const { return m_mood; }

    // Acts the mood out, then rests.
    void play(Mood mood, bool withSound = true);
    // Likewise, in answer to something that the user did: it is not idle for a while.
    void react(Mood mood, bool withSound = true);
    // It answers only after a pause, so that tapping it does not become a game of its own.
    void tap();

    // The mood for a solved puzzle. They come in a stored rotation.
    Mood nextFinishMood();

signals:
    void moodChanged();

private:
    void setMood(Mood mood);
    void awaitIdle();
    void praise(Mood mood);

    Timers& m_timers;
    const Clock& m_clock;
    Speaker& m_speaker;
    Preferences& m_preferences;
    Language m_language;
    Mood m_mood = Resting;
    Duration m_lastTap{};
    Timers::Id m_resting = 0;
    Timers::Id m_praising = 0;
    Timers::Id m_idling = 0;
};

} // namespace oskelund
