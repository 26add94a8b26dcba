#pragma once

#include "platform/Screen.h"
#include "playtime/Choices.h"
#include "ui/ShortMessage.h"

#include <QVariantList>

namespace oskelund {

// How many videos the video play time shows: none while they are off (0), by the day's progress score
// for "Auto" (1), else one fewer than the setting.
int videosToPlay(int setting, int progressScore);

// A menu of play times: the kinds, the balloon themes or the arcade games. It offers only what this build
// has and this device can draw; Home leaves without a play time, Back returns from a theme or game menu to
// the kinds.
class MenuScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(bool hasBack READ hasBack CONSTANT)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(oskelund::ShortMessage* message READ message CONSTANT)

public:
    enum Kind { Kinds, Balloons, Fun };

    MenuScreen(Services& services, Kind kind);

    void start() override;
    void back() override { hasBack() ? goBack() : goHome(); }

    QString heading() const;
    // Each with its title, detail and tile, in the order shown.
    QVariantList choices() const;
    // Under the kinds, about the videos; empty where there is nothing to say.
    QString note() const { return m_note; }
    bool hasBack() const { return m_kind != Kinds; }
    // A menu opens where the screen before had something to tap, the start's greeting or another menu's
    // tiles: its own tiles choose only what is let go after a moment, so that a tap meant for what was there,
    // or an impatient second one, chooses nothing, while a slow press that began meanwhile still counts.
    bool settled() const { return m_settled; }
    ShortMessage* message() { return &m_message; }

    // A tile let go: it chooses once the menu has settled.
    Q_INVOKABLE void tap(int index);
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void goBack();
    // The choice shown at this place, at once.
    void choose(int index);

signals:
    void settledChanged();

private:
    std::span<const PlayTimeChoice> menu() const;
    std::vector<const PlayTimeChoice*> offered() const;
    QString title(const PlayTimeChoice& choice) const;
    void decideVideos();
    void offerSurprise();

    Kind m_kind;
    QString m_note;
    bool m_settled = false;
    ShortMessage m_message;
};

} // namespace oskelund
