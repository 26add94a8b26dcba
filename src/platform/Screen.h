#pragma once

#include "platform/Services.h"
#include "support/Timers.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

class Student;

// How a screen's view draws: flat, as every window can, or in 3D, which Qt Quick's software adaptation
// cannot.
enum class ScreenDrawing { Flat, In3D };

// The model behind one screen. Its view receives it as the required property `model`.
class Screen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QUrl view READ view CONSTANT)

public:
    // `view` is a QML module of ours and a type in it, such as "Puzzle/PuzzlePage".
    Screen(Services& services, const QString& view);

    QUrl view() const { return m_view; }
    // Told by the class alone: one whose view draws in 3D says so by a `drawing` of its own.
    static constexpr ScreenDrawing drawing = ScreenDrawing::Flat;

    // Runs before the view is made. A screen that opens another here is never shown.
    virtual void start() {}
    // The Escape key.
    virtual void back() {}
    // A key that no control took.
    virtual void keyPressed(Qt::Key) {}
    // A key let go, for a game that steers while a key is held.
    virtual void keyReleased(Qt::Key) {}
    virtual void focusChanged(bool /*focused*/) {}

    // Runs an action and shows the user any failure, such as a write to a full disk. Whatever a view can
    // call goes through here if it may fail: an exception must not unwind through Qt. A failed write is shown
    // once for all the writes that fail with it.
    bool attempt(const std::function<void()>& action);

    // Real time calls this by itself; whoever moves a manual clock calls it afterwards.
    void runDueTimers();

    Services& services() const { return m_services; }
    Timers& timers() { return m_timers; }
    Student student() const;

    QString translate(const QString& english) const;
    // A file of content/texts in the app language, or failing that in English. Empty if there is none.
    QString longText(const QString& name) const;

    // Opens the address that the deployment gives under this key, if it gives one.
    void openLink(const QString& key) const;

private:
    void setAlarm();
    void notifyFailure(const QString& failure);
    // Of a file in the data folder.
    void tellOfFailedWrite(const QString& failure);
    // The stores' successful writes so far, and whether the last write of any failed.
    std::pair<std::uint64_t, bool> writes() const;

    Services& m_services;
    QUrl m_view;
    QTimer m_alarm;
    Timers m_timers;
};

} // namespace oskelund
