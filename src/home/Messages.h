#pragma once

#include "home/Panel.h"
#include "ui/ShortMessage.h"

namespace oskelund {

// The home screen's short messages. One can be held back and one can wait its turn; both are stored, and so
// outlast the screen.
class Messages {
public:
    Messages(Screen& screen, const Panel& panel);

    ShortMessage* strip() { return &m_strip; }

    // Held back while the panel is open or the first-use tips are not finished.
    void show(const QString& text, int seconds);
    void showHeld();
    // To be shown when the current message ends.
    void queue(const QString& text, int seconds);

private:
    bool mustHold() const;
    void showQueued();

    Preferences& m_preferences;
    const Panel& m_panel;
    ShortMessage m_strip;
};

} // namespace oskelund
