#pragma once

#include <QString>

class QQuickWindow;

#include <QProcess>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace oskelund::bench {

// Each measures some of the budgets and reports them.
void startUp();
void generating();
void saving();
void speaking();
void speakingUnderLoad();
void playing();
void playingBesideLoad();
void uploading();
void packaging();
void progressViews();
void arcadeRules();
void atRest();
// Each arcade game in the real window, played through it for a minute.
void arcadeWindows();

// Prints one line of the table, and keeps the figure for the summary.
void report(const char* what, double measured, double budget, const char* unit, const QString& detail = {});
// The same for a figure that must reach its budget rather than stay under it.
void reportAtLeast(const char* what, double measured, double budget, const char* unit,
                   const QString& detail = {});
// The median and the spread of each figure over the runs so far.
void summarize(int runs);
// From now on each figure reported is also written to `file`, a line each, for the process that runs this
// one.
void recordFiguresIn(const QString& file);
// Keeps the figures that another run recorded in `file`, as if reported here, without printing them.
void readFigures(const QString& file);

double milliseconds(const std::function<void()>& work);
double percentile(std::vector<double> samples, double percent);
// "VmRSS" is a process's memory now, and "VmHWM" its peak.
double megabytes(qint64 process, const char* field);
// The processor time of all of a process's threads so far.
double processorSeconds(qint64 process);

// Until a frame is on the screen that was begun after this call.
void awaitFrame(QQuickWindow& window);

QString packageDir();
QString program(const char* name);

// Busy processes, one per core unless told, for as long as it lives. Each is killed with the bench, too,
// should the bench be stopped or crash: left running, they would skew every later measurement.
class Load {
public:
    explicit Load(unsigned processes = std::thread::hardware_concurrency());
    ~Load();
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace oskelund::bench
