/*
 * Measures how fast the app starts and how long its package takes to build. startUp() launches an
 * empty window and the app in turn, follows the log of each child through FrameWatch until a frame
 * is drawn, and reports the medians as ratios, so that the speed of the machine largely cancels
 * out. packaging() runs the packager twice on the same temporary folder, so the second run finds
 * the cache and the package that the first one left.
 */
#include "Measure.h"

#include "progress/Keys.h"
#include "storage/Preferences.h"
#include "support/Error.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <utility>

namespace oskelund::bench {
namespace {

// Reads Qt's log of the render loop until a frame has been drawn after the line that names `shown`.
// The render thread reports a frame it skipped, before the window was ready, as rendered too.
class FrameWatch {
public:
    // With an empty `shown` there is no line to wait for, and the first frame that was not skipped
    // counts.
    explicit FrameWatch(QByteArray shown) : m_shown(std::move(shown)), m_seen(m_shown.isEmpty()) {}

    bool read(const QByteArray& text)
    {
        // A read can end in the middle of a line. The rest stays here until a later call brings
        // its newline.
        m_partial += text;
        for (qsizetype end; (end = m_partial.indexOf('\n')) >= 0; m_partial.remove(0, end + 1)) {
            const QByteArray line = m_partial.left(end);
            m_seen = m_seen || line.contains(m_shown);
            // A skip cancels just the next "frame rendered", since exchange() clears the mark as
            // it tests it. After "skipping render", "frame rendered", "frame rendered", the second
            // frame counts if `shown` has been seen by then.
            if (line.contains("skipping render"))
                m_skipped = true;
            else if (line.contains("frame rendered") && !std::exchange(m_skipped, false) && m_seen)
                return true;
        }
        return false;
    }

private:
    QByteArray m_shown;
    bool m_seen;
    bool m_skipped = false;
    QByteArray m_partial;
};

struct Starts {
    std::vector<double> times;
    std::vector<double> peaks;

    // From the start of the process to the first frame drawn after `shown` was logged.
    void measure(const QString& program, const QStringList& arguments, const QByteArray& shown = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // FrameWatch depends on these debug lines. The child inherits the rest of the environment
        // as it is.
        environment.insert("QT_LOGGING_RULES",
                           "qt.scenegraph.renderloop.debug=true;"
                           "qt.scenegraph.time.renderloop.debug=true;oskelund.debug=true");
        QProcess process;
        process.setProcessEnvironment(environment);
        // Qt's log goes to standard error, and readAll() and waitForReadyRead() below work on the
        // channel chosen here.
        process.setReadChannel(QProcess::StandardError);
        times.push_back(milliseconds([&] {
            process.start(program, arguments);
            FrameWatch watch(shown);
            while (!watch.read(process.readAll())) {
                // This fails if the child cannot start, ends, or stays silent for 30 seconds,
                // which is Qt's default limit.
                if (!process.waitForReadyRead())
                    throw Error(program + " drew nothing");
            }
        }));
        // VmHWM is the kernel's high-water mark of resident memory and can be read only while the
        // process lives, so this comes before kill(). The pause lets the work that follows the
        // first frame count too.
        QThread::msleep(700);
        peaks.push_back(megabytes(process.processId(), "VmHWM"));
        process.kill();
        process.waitForFinished();
    }
};

void reportRatio(const char* what, const std::vector<double>& app, const std::vector<double>& empty,
                 double budget, const char* unit)
{
    // Medians of 600 ms for the app and 400 ms for the empty window give 1.5x.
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
        // The scope ends the life of this object before any child process starts on the same
        // folder.
        Preferences returningUser(dataDir.filePath("preferences.sqlite"));
        returningUser.set(keys::startingDifficulty, 1);
        returningUser.set(keys::homeTipsFinished, 1);
    }
    Starts app, empty;
    // The programs take turns, so that a slow spell of the machine falls on both.
    for (int round = 0; round < 11; ++round) {
        empty.measure(program("empty_window"), {});
        app.measure(program("oskelund"), {"--data-dir", dataDir.path()}, "Showing the screen \"KIVO_Home\"");
    }
    reportRatio("start to the drawn home screen", app.times, empty.times, 1.5, "ms");
    reportRatio("peak memory on the home screen", app.peaks, empty.peaks, 1.3, "MB");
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
        // -1 waits without a limit. Qt's default of 30 seconds would cut off a build whose budget
        // is 180.
        if (!packager.waitForFinished(-1) || packager.exitCode() != 0)
            throw Error("the packager failed: " + packager.readAllStandardError());
    };
    report("package from nothing", milliseconds(package) / 1000, 180, "s",
           QString::number(QThread::idealThreadCount()) + " cores");
    report("package with no change", milliseconds(package) / 1000, 2, "s");

    qint64 bytes = 0;
    int files = 0;
    // nextFileInfo() is what moves the iterator on, so it must be called once in each pass.
    for (QDirIterator file(folder.filePath("package"), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext(); ++files)
        bytes += file.nextFileInfo().size();
    report("package size", double(bytes) / 1e6, 300, "MB", QString::number(files) + " files");
}

} // namespace oskelund::bench
