#pragma once

#include "home/Messages.h"
#include "progress/DailyPath.h"

#include <QPointF>
#include <QSize>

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
    Q_PROPERTY(QVariantList scenery READ scenery CONSTANT)
    Q_PROPERTY(bool playTimeWaits READ playTimeWaits NOTIFY changed)

public:
    // A picture beside the road, centred at a point of the board (fractions of its width and height) and
    // drawn at a size in pixels of a board of 992 x 588, the board's size in the window's first size.
    struct Scenery {
        const char* picture;
        QPointF at;
        QSize size;
    };
    static constexpr Scenery sceneries[] = {
        {"images/home/grove.png", {0.32, 0.25}, {150, 144}},
        {"images/home/pond.png", {0.655, 0.72}, {236, 190}},
        {"images/home/goal.png", {0.89, 0.84}, {112, 112}},
    };

    PathBoard(Screen& screen, Messages& messages) : m_screen(screen), m_messages(messages) {}

    // Resumes the stored path or makes a new one, and says so.
    void open(bool newSession);
    bool isCompleted() const { return m_path && m_path->isCompleted(); }
    // The path is done and its play time may be started.
    bool playTimeWaits() const;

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
    // Each with its picture, place and size, as above.
    static QVariantList scenery();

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
