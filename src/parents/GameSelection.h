#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

class ParentCorner;
class Student;
struct Game;

// The games face of the Settings tab: which games the daily path may draw, at what level, how many
// puzzles each plays, and how many games make a session. Every choice is stored at once for the current
// student. The page of the list outlives the screen for the rest of the run.
class GameSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its game selection")
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int sessionLength READ sessionLength NOTIFY changed)
    Q_PROPERTY(QString legend READ legend CONSTANT)

public:
    static constexpr int rowsPerPage = 7;
    static constexpr std::array puzzleCounts = {5, 10, 15, 20};

    explicit GameSelection(ParentCorner& corner);

    // Shows the stored page, repairing what the page's games have stored out of range.
    void refresh();

    int page() const;
    int pageCount() const;
    // One map for each game of the page: see row().
    QVariantList rows() const { return m_rows; }
    int sessionLength() const;
    QString legend() const;

    Q_INVOKABLE void showPage(int page);
    Q_INVOKABLE void previousPage() { showPage(page() - 1); }
    Q_INVOKABLE void nextPage() { showPage(page() + 1); }
    // A touch that moved this far up over the list, in a window of this height.
    Q_INVOKABLE void swipe(double upwards, double windowHeight);

    // Each takes the game's place in the caregivers' order, and does nothing for a place outside it.
    Q_INVOKABLE void setSelected(int position, bool selected);
    Q_INVOKABLE void changeLevel(int position, int step);
    Q_INVOKABLE void setPuzzlesPerVisit(int position, int count);
    Q_INVOKABLE void setSessionLength(int length);

signals:
    void changed();

private:
    Student student() const;
    QVariantMap row(const Game& game) const;
    void repair(const Game& game);
    bool refuses(const Game& game, bool selected);
    void reportSelection(bool selected);
    void update();

    ParentCorner& m_corner;
    QVariantList m_rows;
};

} // namespace oskelund
