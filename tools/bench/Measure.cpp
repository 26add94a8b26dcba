/*
 * Times work, reads a process's memory and processor time from /proc, and holds each result
 * against a budget. A reported value is added to its figure in a list shared by the whole process,
 * printed at once and, if a record file is set, appended to it as a line of tab-separated fields.
 * The process that started the run reads such files back into its own list, and then prints
 * medians over all the runs. The record file must therefore be set before the first report, and
 * the files read before the summary.
 */
#include "Measure.h"

#include "storage/Files.h"
#include "support/Error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <string>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace oskelund::bench {
namespace {

struct Figure {
    std::string what;
    double budget;
    bool atLeast; // the budget is a floor rather than a ceiling
    std::string unit;
    std::vector<double> values;

    // A value equal to the budget holds in both directions, so a budget of 0 can be met by exactly
    // 0.
    bool holds(double value) const { return atLeast ? value >= budget : value <= budget; }
};

// Those of every run, in the order first reported.
std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

// Where this run writes its figures for the process that ran it, if one did.
QString& record()
{
    static QString file;
    return file;
}

// Adds the figure if its name is new. For a known name the other arguments are ignored, so the
// first budget and unit stay. The reference is good only until another figure is added, which may
// move the vector's elements.
Figure& find(const char* what, double budget, bool atLeast, const char* unit)
{
    auto known = std::ranges::find(figures(), what, &Figure::what);
    if (known == figures().end())
        known = figures().insert(known, {what, budget, atLeast, unit, {}});
    return *known;
}

void printLine(const Figure& figure, double measured, const QString& detail)
{
    std::printf("%-46s %8.2f %-2s  %s %5g %-2s  %-4s  %s\n", figure.what.c_str(), measured,
                figure.unit.c_str(), figure.atLeast ? "at least" : "budget", figure.budget,
                figure.unit.c_str(),
                figure.holds(measured) ? "ok"
                : figure.atLeast       ? "UNDER"
                                       : "OVER",
                qPrintable(detail));
    // Shows each line as soon as it is measured, even when the output goes to a pipe.
    std::fflush(stdout);
}

void keep(const char* what, double measured, double budget, bool atLeast, const char* unit,
          const QString& detail)
{
    Figure& figure = find(what, budget, atLeast, unit);
    figure.values.push_back(measured);
    printLine(figure, measured, detail);
    if (!record().isEmpty()) {
        // Opened and closed for each figure, so that those already reported are in the file if a
        // later measurement throws. The name and unit must hold no tab or line break, or the line
        // cannot be split again.
        QFile file(record());
        // Seventeen significant digits bring a double back exactly, so the reader judges the same
        // value against the same budget.
        const QString line =
            QStringList{what, QString::number(budget, 'g', 17), QString::number(int(atLeast)), unit,
                        QString::number(measured, 'g', 17)}
                .join('\t');
        if (!file.open(QIODevice::Append) || file.write(line.toUtf8() + '\n') <= 0)
            throw Error("cannot record the figure " + line);
    }
}

} // namespace

void report(const char* what, double measured, double budget, const char* unit, const QString& detail)
{
    keep(what, measured, budget, false, unit, detail);
}

void reportAtLeast(const char* what, double measured, double budget, const char* unit, const QString& detail)
{
    keep(what, measured, budget, true, unit, detail);
}

void summarize(int runs)
{
    std::printf("\nThe median of %d runs, and the spread\n", runs);
    for (const Figure& figure : figures()) {
        // Misses are counted run by run, while the verdict printed is that of the median. With a
        // ceiling of 100, runs of 90, 95 and 120 print 95 as ok, "from 90.00 to 120.00, missed in
        // 1 of 3".
        const auto missed =
            std::ranges::count_if(figure.values, [&](double value) { return !figure.holds(value); });
        const auto [least, most] = std::ranges::minmax(figure.values);
        QString detail = QString::asprintf("from %.2f to %.2f", least, most);
        if (missed > 0)
            detail += QStringLiteral(", missed in %1 of %2").arg(missed).arg(figure.values.size());
        printLine(figure, percentile(figure.values, 50), detail);
    }
}

void recordFiguresIn(const QString& file)
{
    record() = file;
}

void readFigures(const QString& file)
{
    for (const QString& line : QString::fromUtf8(readFile(file)).split('\n', Qt::SkipEmptyParts)) {
        // Empty parts are kept here, since a figure without a unit still has five fields.
        const QStringList fields = line.split('\t');
        if (fields.size() != 5)
            throw Error("an unreadable figure: " + line);
        find(qPrintable(fields[0]), fields[1].toDouble(), fields[2] == "1", qPrintable(fields[3]))
            .values.push_back(fields[4].toDouble());
    }
}

double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    // The nearest rank, without interpolation: of 7 samples the 50th percentile is the 4th
    // smallest, of 4 the 2nd, and below 100 samples the 99th is the largest. With no samples, or a
    // percent of 0, the index wraps round and at() throws.
    return samples.at(std::size_t(std::ceil(double(samples.size()) * percent / 100)) - 1);
}

double megabytes(qint64 process, const char* field)
{
    // Takes what stands between the field's name and the next "kB": 204800 kB gives 200. A field
    // that is absent gives 0.
    const QString status = readFile(QStringLiteral("/proc/%1/status").arg(process));
    return status.section(QString(field) + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

double processorSeconds(qint64 process)
{
    // The fields are counted from the end of the name, which may hold blanks.
    const QString status = readFile(QStringLiteral("/proc/%1/stat").arg(process));
    // After the last parenthesis the state is field 0, which puts user time at 11 and system time
    // at 12. With 100 ticks a second, 250 ticks are 2.5 s.
    const QStringList fields = status.section(')', -1).split(' ', Qt::SkipEmptyParts);
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble(); // user and system
    return ticks / double(sysconf(_SC_CLK_TCK));
}

void awaitFrame(QQuickWindow& window)
{
    QEventLoop loop;
    // A frame already under way may still be swapped after the call, so swaps count only once a
    // new synchronization has taken place. The direct connection makes the link during that very
    // frame, and the unique one keeps a further frame from adding a second.
    const auto begun = QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &loop,
        [&] {
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                             Qt::UniqueConnection);
        },
        Qt::DirectConnection);
    // A still scene would draw nothing by itself, and the loop has no timeout.
    window.update();
    loop.exec();
    QObject::disconnect(begun);
    // Carries out deletions posted at this loop level, which would otherwise wait for an outer
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString packageDir()
{
    return QStringLiteral(PACKAGE_DIR);
}

QString program(const char* name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

Load::Load(unsigned processes)
{
    for (unsigned core = 0; core < processes; ++core) {
        auto& process = m_processes.emplace_back(std::make_unique<QProcess>());
        // Runs in the child before the shell replaces it, and the setting outlasts that step. It
        // must be set before start().
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process->start("/bin/sh", {"-c", "while :; do :; done"});
        if (!process->waitForStarted())
            throw Error("cannot start a busy process");
    }
}

Load::~Load()
{
    for (const auto& process : m_processes) {
        process->kill();
        process->waitForFinished();
    }
}

} // namespace oskelund::bench
