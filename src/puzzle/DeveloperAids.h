#pragma once

#include "puzzle/Play.h"

namespace oskelund {

// The keys of the puzzle screen under --developer, which ARCHITECTURE.md lists.
class DeveloperAids {
public:
    DeveloperAids(Screen& screen, Play& play) : m_screen(screen), m_play(play) {}

    void keyPressed(Qt::Key key);
    bool capturing() const { return m_capturing != 0; }

private:
    void showScene(int step);
    void captureScreenshot();
    void toggleCapturing();
    void captureAndMoveOn();
    void testAllLevels(int gameIndex, int level);
    void testAllNumbersAudio(int number);

    Screen& m_screen;
    Play& m_play;
    Timers::Id m_capturing = 0;
    Timers::Id m_testing = 0;
};

} // namespace oskelund
