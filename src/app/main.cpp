/*
 * Starts the desktop app: it reads the command line without a display, creates the GUI
 * application, and lets run() build the state, open the first screen and enter the event loop.
 * Errors thrown on the way end up in main(), which either calls a running app forward or reports
 * the reason and returns 1. The order matters: the application's name must be set before the
 * command line is read, because the default data folder depends on it.
 */
#include "app/Application.h"
#include "platform/Device.h"
#include "platform/FrontDoor.h"
#include "platform/GraphicsDriver.h"
#include "platform/Memory.h"
#include "platform/audio/AudioPlayer.h"
#include "playtime/VideoScreen.h"
#include "support/Error.h"
#include "support/Log.h"
#include "support/Random.h"
#include "ui/FailureWindow.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>

#include <iostream>

using namespace oskelund;

namespace {

struct CommandLine {
    Application::Options options;
    QString screen;
    bool console = false;
};

// Handles two layouts: a program in /opt/x/bin uses /opt/x/package if that exists, and otherwise
// /opt/x/share/oskelund/package. It needs a living QCoreApplication, which knows the program's
// folder.
QString findPackage()
{
    const QDir prefix(QCoreApplication::applicationDirPath() + "/..");
    return QDir::cleanPath(prefix.filePath(prefix.exists("package") ? "package" : "share/oskelund/package"));
}

// Exits after --help, --version or a mistake. It needs no display.
CommandLine parseCommandLine(int argc, char* argv[])
{
    // Lives until this function returns, for Qt allows one application object at a time and main()
    // makes the QGuiApplication afterwards.
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A daily session of spoken picture puzzles. F11 toggles full screen.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"data-dir", "Keep settings and progress in this folder.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"developer", "Enable the developer panel, keys and trace log."},
        {"screen", "Start on this screen.", "NAME", screenName::home.toString()},
        {"console", "Report a failure to start only here, without a window."},
    });
    parser.process(console);
    // An empty folder would be the working folder, wherever that happens to be.
    if (parser.value("data-dir").trimmed().isEmpty()) {
        std::cerr << "oskelund: --data-dir needs a folder\n";
        std::exit(1);
    }
    // The path is made absolute here, so a later change of the working folder cannot move the
    // data.
    return {{findPackage(), QDir(parser.value("data-dir")).absolutePath(), parser.isSet("developer")},
            parser.value("screen"),
            parser.isSet("console")};
}

// Locals are destroyed in reverse order, so the application goes before the clock, speaker, device
// and graphics driver it refers to. Keep it declared after them.
int run(const CommandLine& commandLine)
{
    GraphicsDriver graphics;
    const SystemClock clock;
    Random random{std::random_device()()};
    AudioPlayer speaker(commandLine.options.packageDir);
    Desktop desktop;
    Application application(
        commandLine.options,
        {.clock = clock, .random = random, .speaker = speaker, .device = desktop, .graphics = &graphics});

    Screens& screens = application.screens();
    // The speaker outlives the application, so the screens are the connection's context: it ends
    // when they do.
    QObject::connect(&speaker, &AudioPlayer::cannotSpeak, &screens, [&] {
        screens.notify(application.services().translator.translate(
            "No loudspeaker was found, so the instructions cannot be spoken. Please connect speakers or "
            "headphones."));
    });
    // The name cannot be checked while the command line is parsed, as the screens are registered
    // by the application's constructor.
    if (!screens.has(commandLine.screen))
        throw Error("There is no screen \"" + commandLine.screen +
                    "\". The screens are: " + screens.names().join(", "));
    screens.open(commandLine.screen);
    screens.settle();

    Window& window = application.window();
    window.show();
    // The desktop's icon for the window is no part of the first frame, which need not wait for it.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [icon = commandLine.options.packageDir + "/images/app_icon.png"] {
            // The desktop shows it small; the package's picture is made for the installed menu entry.
            constexpr int pixels = 128;
            QImageReader reader(icon, "PNG");
            reader.setAutoDetectImageFormat(false); // else every image format's plugin is loaded to be asked
            // Fits the picture into the square and keeps its shape: 512 by 512 becomes 128 by 128,
            // and 400 by 200 becomes 128 by 64.
            reader.setScaledSize(reader.size().scaled(pixels, pixels, Qt::KeepAspectRatio));
            QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
        },
        Qt::SingleShotConnection);
    // Another start that finds the data folder in use knocks here, and this window comes forward.
    // Declared last, the door is gone before the window it refers to.
    const FrontDoor door(commandLine.options.dataDir, [&window] {
        // Clears one bit and keeps the rest, so a full-screen window comes back full screen.
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.requestActivate();
    });
    return QGuiApplication::exec();
}

// A start from the desktop's menu has no console, so the reason is shown as well as printed.
int fail(const CommandLine& commandLine, const char* reason)
{
    std::cerr << reason << '\n';
    // By now run() has unwound and its application and window are gone. The QGuiApplication in
    // main() is still alive, which the failure window needs.
    if (!commandLine.console)
        FailureWindow(QString::fromUtf8(reason)).waitUntilClosed();
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    tuneHeap(); // before any thread starts
    QCoreApplication::setApplicationName("oskelund");
    QCoreApplication::setApplicationVersion(OSKELUND_VERSION);
    const CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.options.developer)
        QLoggingCategory::setFilterRules("oskelund.debug=true");

    chooseVideoBackend();
    const QGuiApplication gui(argc, argv);
    QGuiApplication::setApplicationDisplayName("Oskelund");
    QGuiApplication::setDesktopFileName("oskelund");
    try {
        return run(commandLine);
    } catch (const AlreadyRunning& running) {
        // An answered knock counts as a successful start. If nobody answers, the user is told that
        // the folder is in use.
        if (FrontDoor::knock(commandLine.options.dataDir))
            return 0;
        return fail(commandLine, running.what());
    } catch (const std::exception& failure) {
        return fail(commandLine, failure.what());
    }
}
