#include "Measure.h"

#include "storage/Files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace oskelund::bench {

void report(const char* what, double measured, double budget, const char* unit, const QString& detail)
{
    std::printf("%-46s %8.2f %-2s  budget %5g %-2s  %-4s  %s\n", what, measured, unit, budget, unit,
                measured <= budget ? "ok" : "OVER", qPrintable(detail));
    std::fflush(stdout);
}

void reportAtLeast(const char* what, double measured, double budget, const char* unit, const QString& detail)
{
    std::printf("%-46s %8.2f %-2s  at least %2g %-2s  %-4s  %s\n", what, measured, unit, budget, unit,
                measured >= budget ? "ok" : "UNDER", qPrintable(detail));
    std::fflush(stdout);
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
    return samples.at(std::size_t(std::ceil(double(samples.size()) * percent / 100)) - 1);
}

double megabytes(qint64 process, const char* field)
{
    const QString status = readFile(QStringLiteral("/proc/%1/status").arg(process));
    return status.section(QString(field) + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

double processorSeconds(qint64 process)
{
    // The fields are counted from the end of the name, which may hold blanks.
    const QString status = readFile(QStringLiteral("/proc/%1/stat").arg(process));
    const QStringList fields = status.section(')', -1).split(' ', Qt::SkipEmptyParts);
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble(); // user and system
    return ticks / double(sysconf(_SC_CLK_TCK));
}

void awaitFrame(QQuickWindow& window)
{
    QEventLoop loop;
    const auto begun = QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &loop,
        [&] {
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                             Qt::UniqueConnection);
        },
        Qt::DirectConnection);
    window.update();
    loop.exec();
    QObject::disconnect(begun);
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

} // namespace oskelund::bench
