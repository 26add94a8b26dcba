/*
 * The command line of the packager: reads four folders, then has makePackage build the package
 * from all families. An exception derived from std::exception ends the run with its message on
 * stderr and exit code 1.
 */
#include "Packager.h"
#include "camera/Thumbnails.h"
#include "families/Families.h"
#include "support/Error.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>
#include <unistd.h>

using namespace oskelund;
using namespace oskelund::packager;

namespace {

Folders foldersFrom(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes the pictures, voices and sounds of the app from their sources.");
    parser.addHelpOption();
    parser.addOptions({
        {"content", "The sources.", "folder"},
        {"noto", "The npm package of Noto Emoji.", "folder"},
        {"cache", "Where made files are kept between runs.", "folder"},
        {"out", "The package. Anything else in it is removed.", "folder"},
    });
    // Ends the process itself for --help and for unknown options, so what follows runs only for
    // arguments that could be parsed.
    parser.process(arguments);
    const auto required = [&](const QString& option) {
        if (parser.value(option).isEmpty())
            throw Error("packager: --" + option + " is missing");
        return parser.value(option);
    };
    return {required("content"), required("noto"), required("cache"), required("out")};
}

void showProgress(int done, int total)
{
    // Rewrites one terminal line at every 25th file and at the last: with 60 files at 25, 50 and
    // 60, where the final write also erases the line.
    if (done % 25 == 0 || done == total)
        std::cout << "\rPackaging " << done << " of " << total << (done == total ? "\r\033[K" : "")
                  << std::flush;
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform when the application object is made, so this must be set before it.
    // With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    try {
        const Folders folders = foldersFrom(application.arguments());
        const auto thumbnails = [&](const Key& pictures, const std::function<bool(const Output&)>& cached) {
            return thumbnailOutputs(folders.package, pictures, cached);
        };
        makePackage(folders, addAllFamilies, isatty(STDOUT_FILENO) ? showProgress : Publisher::Progress(),
                    thumbnails);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
