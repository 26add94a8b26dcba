#pragma once

#include "app/Application.h"
#include "harness/Fakes.h"
#include "harness/Hand.h"
#include "puzzle/PuzzleScreen.h"
#include "testing/Printing.h"

#include <QQuickItem>
#include <QTemporaryDir>

namespace oskelund::test {

// The real app in a folder of its own, on a clock that moves only when told to. It has no window until
// showWindow(); from then on drags go through the window as pointer events.
class TestApp {
public:
    // Without a `dataDir` it takes a temporary one.
    explicit TestApp(bool developer = false, const QString& dataDir = {});

    // Ends the app and starts it again on the same data, with no screen open.
    void restart();

    Services& services() { return m_application->services(); }
    Screens& screens() { return m_application->screens(); }
    Preferences& preferences() { return services().preferences; }
    Statistics& statistics() { return m_application->statistics(); }
    Backups& backups() { return m_application->backups(); }
    Serializable& cloud() { return m_application->cloud(); }
    Student student() { return Student::current(preferences()); }
    QString dataDir() const { return m_dataDir; }

    void open(QStringView screen);
    // Lets time pass, and the screens change that were asked to.
    void wait(Duration time);

    // The open screen, which must be of this type.
    template <typename ScreenType>
    ScreenType& screen()
    {
        screens().settle();
        auto* screen = qobject_cast<ScreenType*>(screens().current());
        if (!screen)
            throw std::logic_error("the open screen is \"" + screens().currentName().toStdString() + '"');
        return *screen;
    }

    // Playing

    void startGame(int game, int level);
    Play& play();
    // Until the next puzzle has come in and been spoken. False if the game ended instead.
    bool awaitPuzzle();
    void drag(const Move& move, Duration duration = Duration(500));
    void dragPiece(int piece, QPointF corner);
    void solvePuzzle();

    // The window

    Window& showWindow();
    // The visible item with this objectName, or null.
    QQuickItem* item(const QString& name);
    void click(const QString& name);
    void pressKey(Qt::Key key);
    QPoint inWindow(QPointF onStage);

    ManualClock clock;
    Random random{1};
    FakeSpeaker speaker;
    FakeDevice device;
    PictureShapes* shapes = nullptr; // from the next restart

private:
    QTemporaryDir m_temporaryDir;
    QString m_dataDir;
    bool m_developer;
    bool m_windowShown = false;
    std::unique_ptr<Application> m_application;
};

} // namespace oskelund::test
