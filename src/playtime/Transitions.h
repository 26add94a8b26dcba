#pragma once

#include "platform/Screen.h"
#include "playtime/PlaySound.h"

namespace oskelund {

// The short scenes before and after a play time. The start notes when the play time began, greets the
// player and opens the menu or a surprise; the end records the play time once, says goodbye and goes home.
class TransitionScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(bool isStart READ isStart CONSTANT)
    Q_PROPERTY(bool swipeTipShown READ swipeTipShown NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting CONSTANT)

public:
    enum Kind { Start, End };

    static constexpr Duration startLength{12500};
    static constexpr Duration endLength{7000};

    TransitionScreen(Services& services, Kind kind);

    void start() override;
    // Home, with nothing recorded, before a play time has begun; after it the end goes home by itself.
    void back() override;

    bool isStart() const { return m_kind == Start; }
    bool swipeTipShown() const { return m_swipeTipShown; }
    QString greeting() const;

signals:
    void changed();

private:
    void beginPlayTime();
    void finishPlayTime();
    void openPlayTime();
    void at(int milliseconds, std::function<void()> step);

    Kind m_kind;
    PlaySound m_sound;
    bool m_swipeTipShown = false;
};

} // namespace oskelund
