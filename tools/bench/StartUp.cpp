#include "Measure.h"

#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "support/Error.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace oskelund::bench {
namespace {

struct Starts {
    std::vector<double> times;
    std::vector<double> peaks;

    // Qt's own log tells when the first frame is on the screen.
    void measure(const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        times.push_back(milliseconds([&] {
            process.start(program, arguments);
            for (QByteArray log; !log.contains("frame rendered"); log += process.readAll()) {
                if (!process.waitForReadyRead())
                    throw Error(program + " drew nothing: " + log);
            }
        }));
        QThread::msleep(700);
        peaks.push_back(megabytes(process.processId(), "VmHWM"));
        process.kill();
        process.waitForFinished();
    }
};

void reportRatio(const char* what, const std::vector<double>& app, const std::vector<double>& empty,
                 double budget, const char* unit)
{
    const double ours = percentile(app, 50);
    const double yardstick = percentile(empty, 50);
    report(what, ours / yardstick, budget, "x",
           QString::asprintf("%.0f %s; empty window %.0f %s", ours, unit, yardstick, unit));
}

} // namespace

void startUp()
{
    const QTemporaryDir dataDir;
    {
        Preferences returningUser(dataDir.filePath("preferences.sqlite"));
        returningUser.set(keys::startingDifficulty, 1);
        returningUser.set(keys::homeTipsFinished, 1);
    }
    Starts app, empty;
    for (int round = 0; round < 11; ++round) {
        empty.measure(program("empty_window"), {});
        app.measure(program("oskelund"), {"--data-dir", dataDir.path()});
    }
    reportRatio("start to the drawn home screen", app.times, empty.times, 2, "ms");
    reportRatio("peak memory on the home screen", app.peaks, empty.peaks, 1.5, "MB");
}

void packaging()
{
    const QTemporaryDir folder;
    const auto package = [&] {
        const QDir source(SOURCE_DIR);
        const QStringList arguments = {"--content=" + source.filePath("content"),
                                       "--noto=" + source.filePath("node_modules/@iconify-json/noto"),
                                       "--cache=" + folder.filePath("cache"),
                                       "--out=" + folder.filePath("package")};
        QProcess packager;
        packager.start(program("packager"), arguments);
        if (!packager.waitForFinished(-1) || packager.exitCode() != 0)
            throw Error("the packager failed: " + packager.readAllStandardError());
    };
    report("package from nothing", milliseconds(package) / 1000, 180, "s",
           QString::number(QThread::idealThreadCount()) + " cores");
    report("package with no change", milliseconds(package) / 1000, 2, "s");

    qint64 bytes = 0;
    int files = 0;
    for (QDirIterator file(folder.filePath("package"), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext(); ++files)
        bytes += file.nextFileInfo().size();
    report("package size", double(bytes) / 1e6, 300, "MB", QString::number(files) + " files");
}

} // namespace oskelund::bench
