#pragma once

#include "support/Speaker.h"

namespace oskelund {

// Has every sound, and plays each in no time.
class SilentSpeaker : public Speaker {
public:
    Duration speak(const QStringList&) override { return {}; }
    void stopSpeech() override {}
    void playEffect(const QString&) override {}
    void playMusic(const QString&) override {}
    void stopMusic() override {}
    std::optional<Duration> length(const QString&) override { return Duration(); }
};

} // namespace oskelund
