#pragma once

#include "parents/ProgressHistory.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace oskelund {

class ParentCorner;

// The Progress tab of the parents' area: for a period, each game's figures in a table or its levels in a
// chart, five games to a page, and the export of every recorded day. The student's history is read when the
// tab is first shown and kept while the parents' area stays open; the view, the period and the page stay as
// they were when another tab is chosen and this one again.
class ProgressTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its progress tab")
    Q_PROPERTY(bool tableView READ tableView NOTIFY changed)
    Q_PROPERTY(int periodDays READ periodDays NOTIFY changed)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVariantList filledPages READ filledPages NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList totals READ totals NOTIFY changed)
    Q_PROPERTY(QVariantList axis READ axis NOTIFY changed)
    Q_PROPERTY(QStringList axisEnds READ axisEnds NOTIFY changed)
    Q_PROPERTY(bool canExport READ canExport CONSTANT)

public:
    static constexpr int rowsPerPage = 5;
    static constexpr int pages = (gameCount + rowsPerPage - 1) / rowsPerPage;

    explicit ProgressTab(ParentCorner& corner);

    // Each time the tab comes into view.
    void shown();

    bool tableView() const { return m_tableView; }
    int periodDays() const { return m_period.days(); }
    QString periodLabel() const;
    int page() const;
    int pageCount() const { return pages; }
    // The pages that hold a game with figures in the period, so that a caregiver finds today's games
    // whichever page is showing.
    QVariantList filledPages() const { return m_filledPages; }
    // The games of the page, each with its title, description and icon, and either the four cells of the
    // table, each a text and a Tone, or the points of its chart.
    QVariantList rows() const { return m_rows; }
    // Games completed, puzzles solved, success rate and achievement score, each with its caption.
    QVariantList totals() const { return m_totals; }
    // The marks along the charts' time axis, and the texts at its two ends.
    QVariantList axis() const { return m_axis; }
    QStringList axisEnds() const { return m_axisEnds; }
    bool canExport() const;

    // 1, 7, 31 or 365 days, which end on the same day as before. The charts take only months and years.
    Q_INVOKABLE void choosePeriod(int days);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void goToToday();
    // Keeps the period.
    Q_INVOKABLE void showPage(int page);
    Q_INVOKABLE void swipe(double upwards, double windowHeight);
    // The charts open on the year that ends today; the table comes back with the period it had.
    Q_INVOKABLE void toggleView();
    Q_INVOKABLE void openGame(int row);
    Q_INVOKABLE void exportProgress();
    Q_INVOKABLE void explainSuccessRate();
    Q_INVOKABLE void explainAchievementScore();

signals:
    void changed();

private:
    QDate today() const;
    const Game* gameInRow(int row) const;
    QString inactiveDescription(Selection selection) const;
    QVariantMap tableRow(const Game& game, Selection selection) const;
    QVariantMap chartRow(const Game& game, bool active) const;
    void update();

    ParentCorner& m_corner;
    std::optional<ProgressHistory> m_history;
    ProgressPeriod m_period{PeriodLength::Day, {}};
    ProgressPeriod m_tablePeriod{PeriodLength::Day, {}};
    bool m_tableView = true;
    QVariantList m_rows;
    QVariantList m_filledPages;
    QVariantList m_totals;
    QVariantList m_axis;
    QStringList m_axisEnds;
};

} // namespace oskelund
