/*
 * Times what a caregiver waits for in the progress tab when ten years of daily history are stored.
 * A real application and window are set up once on a temporary data folder, and each change is
 * timed from the call until a frame begun after it is on the screen. The measurements run in a
 * fixed order on that one window, so each starts from the page, period and view that the one
 * before it left. Openings are judged by their median, the other changes by their slowest case.
 */
#include "Measure.h"

#include "app/Application.h"
#include "parents/ParentCorner.h"
#include "platform/Device.h"
#include "platform/audio/AudioPlayer.h"
#include "progress/SampleHistory.h"
#include "support/Error.h"

#include <QTemporaryDir>
#include <QTest>

namespace oskelund::bench {
namespace {

// Ten times 365 days and three leap days.
constexpr int tenYears = 3653;
constexpr double budget = 100;

class Caregiver {
public:
    Caregiver() : m_application({packageDir(), m_dataDir.path()}, {m_clock, m_random, m_speaker, m_device})
    {
        Preferences& preferences = m_application.services().preferences;
        // Stored before the screen is first opened, so that even the first opening has the full
        // history to deal with.
        storeDailyHistory(preferences, m_clock.today(), tenYears);
        preferences.set(keys::parentCornerTipsDone, true);
        m_application.window().show();
        if (!QTest::qWaitForWindowExposed(&m_application.window()))
            throw Error("the window did not open");
        reopen();
    }

    // On another tab, as the caregiver left it.
    void reopen()
    {
        // Were the progress tab already showing, the later call to showTab() would have nothing to
        // open.
        m_application.services().preferences.set(keys::parentCornerTab, int(ParentCorner::AboutPage));
        m_application.screens().open(screenName::parentCorner);
        m_application.screens().settle();
        awaitFrame(m_application.window());
    }

    // Looked up on each call, because reopen() opens the screen anew. It may be used only while
    // the parent corner is the current screen, as the cast gives null for another.
    ParentCorner& corner() { return *qobject_cast<ParentCorner*>(m_application.screens().current()); }
    ProgressTab& tab() { return *corner().progress(); }

    // From the call to the drawn frame.
    double time(const std::function<void()>& change)
    {
        return milliseconds([&] {
            change();
            awaitFrame(m_application.window());
        });
    }

private:
    // The application comes last because its constructor takes the folder's path and the four
    // objects above it. Members are destroyed in reverse, so these also outlast it.
    QTemporaryDir m_dataDir;
    ManualClock m_clock;
    Random m_random{1};
    AudioPlayer m_speaker{packageDir()};
    Desktop m_device;
    Application m_application;
};

double slowest(const std::vector<double>& times)
{
    // The list must not be empty, since the end iterator would then be dereferenced.
    return *std::ranges::max_element(times);
}

} // namespace

void progressViews()
{
    constexpr int rounds = 7;
    Caregiver caregiver;
    std::vector<double> readings, openings;
    for (int round = 0; round < rounds; ++round) {
        // Reading the history is timed on its own, outside the opening, and only the quickest
        // reading is shown, as a detail.
        readings.push_back(milliseconds([&] { ProgressHistory::read(caregiver.corner().student()); }));
        caregiver.reopen();
        openings.push_back(caregiver.time([&] { caregiver.corner().showTab(ParentCorner::ProgressPage); }));
    }

    std::vector<double> pages, periods, graphs;
    for (int page = 1; page < ProgressTab::pages; ++page)
        pages.push_back(caregiver.time([&] { caregiver.tab().showPage(page); }));
    // The year comes twice, reached once from a month and once from a single day.
    for (const int days : {7, 31, 365, 1, 365})
        periods.push_back(caregiver.time([&] { caregiver.tab().choosePeriod(days); }));
    // Pages are turned here in the other view, and join the times gathered above. The second
    // toggle is not kept as a figure: it switches back and waits for the frame, so that each time
    // in `graphs` is for the same direction.
    for (int round = 0; round < 5; ++round) {
        graphs.push_back(caregiver.time([&] { caregiver.tab().toggleView(); }));
        pages.push_back(caregiver.time([&] { caregiver.tab().showPage(round); }));
        caregiver.time([&] { caregiver.tab().toggleView(); });
    }

    const QString history = QStringLiteral("ten years of daily history in all %1 games").arg(gameCount);
    report("progress tab opened, median", percentile(openings, 50), budget, "ms",
           history + QString::asprintf(", read in %.0f ms at best", *std::ranges::min_element(readings)));
    report("progress page turned, slowest", slowest(pages), budget, "ms",
           QString::asprintf("median %.0f ms, table and charts", percentile(pages, 50)));
    report("progress period changed, slowest", slowest(periods), budget, "ms");
    report("progress charts opened, slowest", slowest(graphs), budget, "ms",
           QString::asprintf("median %.0f ms", percentile(graphs, 50)));
}

} // namespace oskelund::bench
