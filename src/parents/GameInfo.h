#pragma once

#include "language/Language.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

class Screen;
struct Game;

// The window that tells a caregiver what one game trains and shows four of its levels. Every list of games
// opens it with the game's place in the caregivers' order, so it never depends on how that list pages.
class GameInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its game information window")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(int displayPosition READ displayPosition NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString features READ features NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    // Top left, top right, bottom left, bottom right.
    Q_PROPERTY(QStringList legends READ legends NOTIFY changed)
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY changed)

public:
    explicit GameInfo(const Screen& screen) : m_screen(screen) {}

    // `displayPosition` is the game's place in the caregivers' lists, 0 to 78. Anything else is refused:
    // false, and the window stays as it was.
    Q_INVOKABLE bool open(int displayPosition);
    Q_INVOKABLE void close();

    bool isOpen() const { return m_game != nullptr; }
    int displayPosition() const;
    QString heading() const;
    QString features() const;
    QString icon() const;
    QStringList legends() const;
    QStringList pictures() const;

signals:
    void changed();

private:
    const Screen& m_screen;
    const Game* m_game = nullptr;
};

// The four sample pictures of a game, in the order of its legends, in English.
QString gameThumbnail(const Game& game, int corner);
// A sample picture as a reader of `language` sees it. Only a puzzle of written words has one for each
// language; the others are in English.
QString gameThumbnail(const Game& game, int corner, Language language);
// The sample picture that the package holds for a reader of `language`, or failing that the English one, or
// an empty text if there is neither.
QString packagedThumbnail(const Game& game, int corner, Language language, const QString& packageDir);

} // namespace oskelund
