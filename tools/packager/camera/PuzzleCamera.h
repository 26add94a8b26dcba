#pragma once

#include "app/Application.h"
#include "camera/SilentSpeaker.h"
#include "platform/Device.h"

#include <QImage>

namespace oskelund {

class PuzzleScreen;

// The app's own puzzle screen, on a clock that waits for the camera. It reads the package and touches no
// user data.
class PuzzleCamera {
public:
    struct Subject {
        const Game& game;
        int level;
        Language language;
        std::uint32_t seed;
        int sceneIndex; // of a game of stored scenes, the scene to show
    };

    // Throws Error if the puzzle cannot be shown.
    PuzzleCamera(const QString& packageDir, const Subject& subject);

    const Puzzle& puzzle() const;
    void solve();
    // At the stage's own size, without the captions over the puzzle. Throws Error if the picture is blank, as
    // when the renderer left out the screen.
    QImage shoot();

private:
    void wait(Duration time);

    ManualClock m_clock;
    Random m_random;
    SilentSpeaker m_speaker;
    Desktop m_device;
    Application m_application;
    PuzzleScreen* m_screen = nullptr;
    QString m_name; // of the puzzle, for an error
};

// Whether a photograph of a screen is mostly the window's clear colour, where the screen should have drawn.
bool isBlank(const QImage& shot, QColor clear);

} // namespace oskelund
