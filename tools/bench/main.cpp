#include "Measure.h"

#include "platform/Memory.h"
#include "support/Error.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <csignal>
#include <cstring>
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

// One measurement in a process of its own, as the app runs: a process that has made and ended windows keeps
// in its allocator the holes that each one left, in a heap of its render thread's, and whatever was measured
// next, or in the next run, would begin where it left off.
void measureApart(const char* name)
{
    QTemporaryFile figures;
    if (!figures.open())
        throw Error("cannot make a file for the figures of a measurement");
    QProcess measurement;
    measurement.setProcessChannelMode(QProcess::ForwardedChannels);
    measurement.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }); // ends with the bench
    measurement.start(QCoreApplication::applicationFilePath(), {"--figures", figures.fileName(), name});
    if (!measurement.waitForFinished(-1) || measurement.exitStatus() != QProcess::NormalExit ||
        measurement.exitCode() != 0)
        throw Error(QStringLiteral("the measurement %1 failed").arg(name));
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
    const QString runsGiven = takeOption(chosen, "--runs");
    const int runs = runsGiven.isEmpty() ? 5 : std::max(1, runsGiven.toInt());
    // Given by the bench to each process that it makes for one measurement.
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
        if (!figures.isEmpty()) {
            bench::recordFiguresIn(figures);
            for (const auto& [name, measure] : measurements) {
                if (chosen.contains(name))
                    measure();
            }
            return 0;
        }
        for (int run = 1; run <= runs; ++run) {
            std::printf("%sRun %d of %d\n", run == 1 ? "" : "\n", run, runs);
            std::fflush(stdout);
            const char* previous = nullptr; // the arcade's two measurements share a name
            for (const auto& [name, measure] : measurements) {
                if ((chosen.isEmpty() || chosen.contains(name)) &&
                    !(previous && std::strcmp(previous, name) == 0))
                    measureApart(name);
                previous = name;
            }
        }
        if (runs > 1)
            bench::summarize(runs);
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return 1;
    }
}
