#include "Measure.h"

#include <QGuiApplication>

#include <algorithm>
#include <iostream>

using namespace oskelund;

int main(int argc, char* argv[])
{
    // As on a graphics card. Qt would otherwise draw on the main thread when it finds a software renderer.
    qputenv("QSG_RENDER_LOOP", "threaded");
    const QGuiApplication application(argc, argv);
    QStringList chosen = application.arguments().mid(1);
    int runs = 5;
    if (const qsizetype option = chosen.indexOf("--runs"); option >= 0) {
        runs = std::max(1, chosen.value(option + 1).toInt());
        chosen.remove(option, std::min<qsizetype>(2, chosen.size() - option));
    }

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
        for (int run = 1; run <= runs; ++run) {
            std::printf("%sRun %d of %d\n", run == 1 ? "" : "\n", run, runs);
            for (const auto& [name, measure] : measurements) {
                if (chosen.isEmpty() || chosen.contains(name))
                    measure();
            }
        }
        if (runs > 1)
            bench::summarize(runs);
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return 1;
    }
}
