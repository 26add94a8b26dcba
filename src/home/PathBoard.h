#pragma once

#include "home/Messages.h"
#include "progress/DailyPath.h"

namespace oskelund {

// The daily path as the home screen shows it: its steps, the play time at its end, and the lines beneath.
class PathBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen owns its path")
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QString currentGame READ currentGame NOTIFY changed)
    Q_PROPERTY(QString currentAim READ currentAim NOTIFY changed)
    Q_PROPERTY(QString nextGame READ nextGame NOTIFY changed)
    Q_PROPERTY(QStringList report READ report NOTIFY changed)

public:
    PathBoard(Screen& screen, Messages& messages) : m_screen(screen), m_messages(messages) {}

    // Resumes the stored path or makes a new one, and says so.
    void open(bool newSession);
    bool isCompleted() const { return m_path && m_path->isCompleted(); }

    // Each with its icon, name, box, and whether it is done, current and playable. The play time, if this
    // build has one, follows the games.
    QVariantList steps() const;
    Q_INVOKABLE void play(int step);

    // Empty while there is no game to be played next.
    QString currentGame() const;
    QString currentAim() const;
    QString nextGame() const;
    // The day's score, the previous one and a hint, once the path is completed; otherwise no lines.
    QStringList report() const { return m_report; }

signals:
    void changed();

private:
    QString translate(const QString& english) const { return m_screen.translate(english); }
    bool hasSettings() const;
    bool isLocked() const;
    bool repeatsGames() const { return std::ssize(m_path->selection()) < m_path->length(); }
    bool canPlay(int step) const;
    // Null beyond the end of the path.
    const Game* upcoming(int stepsAhead) const;
    void announce();
    QString explainChoice() const;
    QStringList makeReport();

    Screen& m_screen;
    Messages& m_messages;
    std::optional<DailyPath> m_path;
    QStringList m_report;
};

} // namespace oskelund
