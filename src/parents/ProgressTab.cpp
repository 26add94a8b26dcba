/*
 * Holds the period and the view chosen for a student's game histories, and turns them into the
 * lists that QML displays. The first showing loads the history; after that, a change of period,
 * page or view ends in update(), which rebuilds the lists and emits one signal. Before the history
 * is loaded, update() does nothing, so nothing else may rely on its lists by then. The page number
 * is kept in the shared handover, not in this object.
 */
#include "parents/ProgressTab.h"

#include "language/RichText.h"
#include "parents/Paging.h"
#include "parents/ParentCorner.h"
#include "parents/ProgressCells.h"
#include "parents/ProgressChart.h"
#include "parents/ProgressExport.h"
#include "platform/Device.h"
#include "platform/Handover.h"
#include "progress/GameTexts.h"
#include "progress/Scores.h"
#include "support/Clock.h"

namespace oskelund {
namespace {

constexpr int exportMessageSeconds = 20;

QVariantMap cellData(const Cell& cell)
{
    return {{"text", cell.text}, {"tone", int(cell.tone)}};
}

// "In front/Inside/Behind" is one term: a line may break at its blanks, not at its slashes.
QString nameOf(const Game& game, const Translator& translator)
{
    // U+2060, the word joiner, takes no width and forbids a line break after the slash it follows.
    return translator.translate(game.name).replace('/', QStringLiteral("/\u2060"));
}

QVariantList pointData(const std::vector<QPointF>& points)
{
    QVariantList list;
    list.reserve(qsizetype(points.size()));
    for (const QPointF& point : points)
        list.append(point);
    return list;
}

} // namespace

ProgressTab::ProgressTab(ParentCorner& corner) : m_corner(corner) {}

QDate ProgressTab::today() const
{
    return m_corner.services().clock.today();
}

void ProgressTab::shown()
{
    // Later showings keep the history and the period, so the jump to today below happens once.
    if (m_history)
        return;
    m_history = ProgressHistory::read(m_corner.student());
    m_period = {PeriodLength::Day, today()};
    update();
}

QString ProgressTab::periodLabel() const
{
    return m_period.label(today(), m_corner.services().translator);
}

int ProgressTab::page() const
{
    // The stored number is clamped on reading too, since the handover is shared and update()
    // builds rows from whatever page this gives.
    return std::clamp(m_corner.services().handover.progressPage, 0, pages - 1);
}

bool ProgressTab::canExport() const
{
    const Services& services = m_corner.services();
    return services.device.platform() != Device::Platform::IPhone && !services.dataDir.isEmpty();
}

void ProgressTab::choosePeriod(int days)
{
    // The cast accepts any int, so the test below must turn away lengths that have no enumerator,
    // such as 30.
    const auto length = PeriodLength(days);
    const bool charted = length == PeriodLength::Month || length == PeriodLength::Year;
    if (length != PeriodLength::Day && length != PeriodLength::Week && !charted)
        return;
    // The charts ignore a day or a week and keep the period they have.
    if (!m_tableView && !charted)
        return;
    m_period.setLength(length);
    update();
}

void ProgressTab::goBack()
{
    m_period.back();
    update();
}

void ProgressTab::goForward()
{
    m_period.forward();
    update();
}

void ProgressTab::goToToday()
{
    // Moves only the end of the period; its length stays.
    m_period.endOn(today());
    update();
}

void ProgressTab::showPage(int page)
{
    m_corner.services().handover.progressPage = std::clamp(page, 0, pages - 1);
    update();
}

void ProgressTab::swipe(double upwards, double windowHeight)
{
    showPage(pageAfterSwipe(page(), pages, upwards, windowHeight));
}

void ProgressTab::toggleView()
{
    // Flipped first, so the branches below test the view being opened. A table on a week gives way
    // to a chart of the year up to today, and gets its week back afterwards. The chart's own
    // period is not saved, so each opening of the charts starts afresh.
    m_tableView = !m_tableView;
    if (m_tableView) {
        m_period = m_tablePeriod;
    } else {
        m_tablePeriod = m_period;
        m_period = {PeriodLength::Year, today()};
    }
    update();
}

const Game* ProgressTab::gameInRow(int row) const
{
    // Row 2 of page 1 is display index 1 * 5 + 2 = 7. The null for row 5 is what ends the row loop
    // in update() on a full page.
    return row < 0 || row >= rowsPerPage ? nullptr : gameAtDisplayIndex(page() * rowsPerPage + row);
}

void ProgressTab::openGame(int row)
{
    if (const Game* game = gameInRow(row))
        m_corner.gameInfo()->open(game->displayIndex);
}

void ProgressTab::exportProgress()
{
    if (!m_history || !canExport())
        return;
    const QString folder = m_corner.services().dataDir;
    // The message stands inside the attempt, after the export, so it is not reached if the export
    // throws.
    m_corner.attempt([&] {
        // The namespace is needed: the member function of the same name would hide the free one.
        oskelund::exportProgress(*m_history, folder, m_corner.services().translator);
        // As it stands in every language: it names a folder for whoever copies the files.
        m_corner.displayShortMessage("I have saved progress data in " + folder, exportMessageSeconds);
    });
}

void ProgressTab::explainSuccessRate()
{
    m_corner.showInformationScreen("KIVO_PC_SuccessRateInfo");
}

void ProgressTab::explainAchievementScore()
{
    m_corner.showInformationScreen("KIVO_PC_KIVO_AchievementScore");
}

// A game off the daily sessions says how to put it back, and why it left them when it left by being mastered.
QString ProgressTab::inactiveDescription(Selection selection) const
{
    const Translator& translator = m_corner.services().translator;
    return translator.translate(selection == Selection::Retired
                                    ? "Mastered, so taken off the daily sessions. To add it again, go to "
                                      "the Settings tab"
                                    : "To add this game to daily sessions, go to the Settings tab");
}

QVariantMap ProgressTab::tableRow(const Game& game, Selection selection) const
{
    const Translator& translator = m_corner.services().translator;
    // The history is filed under game.index, while the number in the title comes from
    // displayIndex; the two must not be exchanged. m_history has to be loaded, which update()
    // checks before it calls this.
    const GameFigures figures = figuresOf(m_history->games[game.index], m_period);
    const QString number = QString::number(game.displayIndex + 1) + ". ";
    const QString name = nameOf(game, translator);
    const bool active = selection == Selection::Selected;
    return {
        {"title",
         richText(active ? number + name
                         : number + name + " - <i>" + translator.translate("CURRENTLY INACTIVE") + "</i>")},
        {"description", richText(active ? translator.translate(gameAim(game))
                                        : "<i>" + inactiveDescription(selection) + "</i>")},
        {"cells", QVariantList{cellData(puzzlesCell(figures.puzzles, translator.locale())),
                               cellData(successCell(figures.successRate)),
                               cellData(levelChangeCell(figures.levelChange, translator)),
                               cellData(highestLevelCell(figures.highestLevel, game.maxLevel, translator))}},
    };
}

QVariantMap ProgressTab::chartRow(const Game& game, bool active) const
{
    const Translator& translator = m_corner.services().translator;
    // Needs a loaded history, as tableRow() does.
    const GameChart chart = chartOf(m_history->games[game.index], game, m_period);
    return {
        {"title", richText(QString::number(game.displayIndex + 1) + ". " + nameOf(game, translator))},
        {"description",
         richText("<i>" +
                  translator.translate(active ? "Included into daily sessions" : "Currently inactive") +
                  "</i>")},
        {"hasData", chart.hasData()},
        {"top", chart.top},
        {"bottom", chart.bottom},
        {"levels", pointData(chart.levels)},
        {"successRates", pointData(chart.successRates)},
    };
}

void ProgressTab::update()
{
    if (!m_history)
        return;
    const Student student = m_corner.student();
    m_rows.clear();
    // Stops at the first row without a game, so a last page that is not full gets fewer rows.
    for (int row = 0; const Game* game = gameInRow(row); ++row) {
        const Selection selection = student.get(keys::selection(*game));
        QVariantMap data =
            m_tableView ? tableRow(*game, selection) : chartRow(*game, selection == Selection::Selected);
        data["icon"] = gameIcon(*game);
        m_rows.append(data);
    }

    // Goes through every page, not just the one showing, and in the charts as well as in the
    // table.
    m_filledPages.clear();
    for (int page = 0; page < pages; ++page) {
        for (int row = 0; row < rowsPerPage; ++row) {
            const Game* game = gameAtDisplayIndex(page * rowsPerPage + row);
            // GameFigures{} is noValue throughout, so a game with a real 0, such as an unchanged
            // level, still marks its page. One such game is enough; the break keeps the page from
            // being listed twice.
            if (game && figuresOf(m_history->games[game->index], m_period) != GameFigures{}) {
                m_filledPages.append(page);
                break;
            }
        }
    }

    // All three are emptied whichever view is on, so the table leaves no axis and the charts leave
    // no totals from the view before.
    m_totals.clear();
    m_axis.clear();
    m_axisEnds.clear();
    if (m_tableView) {
        const ProgressTotals totals = totalsOf(*m_history, m_period);
        const auto total = [this](const QString& value, const char* caption) {
            return QVariantMap{{"value", value}, {"caption", m_corner.translate(caption)}};
        };
        const QLocale locale = m_corner.services().translator.locale();
        // The achievement score is worked out from the student alone, so unlike the other three it
        // does not follow the period.
        m_totals = {total(locale.toString(totals.gamesFinished), "Games Completed"),
                    total(locale.toString(totals.puzzles), "Puzzles Solved"),
                    total(totalRateText(totals.successRate), "Success Rate"),
                    total(QString::number(achievementScore(student)) + "/100", "Achievement Score")};
    } else {
        const Axis axis = axisOf(m_period, m_corner.services().translator);
        for (const AxisMark& mark : axis.marks)
            m_axis.append(QVariantMap{{"text", mark.text}, {"x", mark.x}});
        m_axisEnds = {axis.oldestEnd, axis.newestEnd};
    }
    // Sent last, so that whoever reads the properties in response finds all of them already
    // rebuilt.
    emit changed();
}

} // namespace oskelund
