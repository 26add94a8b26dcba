#pragma once

#include "support/Clock.h"

#include <QStringList>

#include <optional>

namespace oskelund {

// Plays the package's sounds. Files are relative to the package.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Stops earlier speech, says the clips without a gap, and returns how long that takes.
    virtual Duration speak(const QStringList& files) = 0;
    virtual void stopSpeech() = 0;

    // Mixed over whatever else is playing.
    virtual void playEffect(const QString& file) = 0;
    // Both are factors. A speaker that cannot alter a sound plays it as it is.
    virtual void playAlteredEffect(const QString& file, double /*volume*/, double /*pitch*/)
    {
        playEffect(file);
    }

    // Plays once, in place of earlier music.
    virtual void playMusic(const QString& file) = 0;
    virtual void stopMusic() = 0;

    // None if the file is missing.
    virtual std::optional<Duration> length(const QString& file) = 0;
};

} // namespace oskelund
