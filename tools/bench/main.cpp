#include "Measure.h"

#include "platform/Memory.h"
#include "support/Error.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <sys/prctl.h>

using namespace oskelund;

namespace {

// The value of `option` in `arguments`, which loses both; empty if it is not there.
QString takeOption(QStringList& arguments, const char* option)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return {};
    const QString value = arguments.value(at + 1);
    arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    return value;
}

// One run of the chosen measurements in a process of its own, as the app runs: in a process that has made
// and ended windows before, the allocator keeps the holes that each one left, in an arena of its render
// thread's, and each run would begin where the one before left off.
void runApart(const QStringList& chosen)
{
    QTemporaryFile figures;
    if (!figures.open())
        throw Error("cannot make a file for the figures of a run");
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }); // ends with the bench
    run.start(QCoreApplication::applicationFilePath(), QStringList{"--figures", figures.fileName()} + chosen);
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        throw Error("a run failed");
    bench::readFigures(figures.fileName());
}

} // namespace

int main(int argc, char* argv[])
{
    tuneHeap(); // as the app does before any thread starts
    // As on a graphics card. Qt would otherwise draw on the main thread when it finds a software renderer.
    qputenv("QSG_RENDER_LOOP", "threaded");
    const QGuiApplication application(argc, argv);
    QStringList chosen = application.arguments().mid(1);
    const int runs = std::max(1, takeOption(chosen, "--runs").toInt());
    // Given by the bench to each of its runs when it makes more than one.
    const QString figures = takeOption(chosen, "--figures");

    const std::pair<const char*, void (*)()> measurements[] = {
        {"start", bench::startUp},
        {"generate", bench::generating},
        {"save", bench::saving},
        {"speak", bench::speaking},
        {"load", bench::speakingUnderLoad},
        {"play", bench::playing},
        {"busy", bench::playingBesideLoad},
        {"upload", bench::uploading},
        {"package", bench::packaging},
        {"progress", bench::progressViews},
        {"arcade", bench::arcadeRules},
        {"arcade", bench::arcadeWindows},
        {"rest", bench::atRest},
    };
    for (const QString& name : chosen) {
        if (std::ranges::none_of(measurements, [&](const auto& each) { return name == each.first; })) {
            std::cerr << "bench: there is no measurement " << qPrintable(name) << '\n';
            return 2;
        }
    }
    try {
        if (runs > 1 && figures.isEmpty()) {
            for (int run = 1; run <= runs; ++run) {
                std::printf("%sRun %d of %d\n", run == 1 ? "" : "\n", run, runs);
                std::fflush(stdout);
                runApart(chosen);
            }
            bench::summarize(runs);
            return 0;
        }
        if (!figures.isEmpty())
            bench::recordFiguresIn(figures);
        for (const auto& [name, measure] : measurements) {
            if (chosen.isEmpty() || chosen.contains(name))
                measure();
        }
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return 1;
    }
}
