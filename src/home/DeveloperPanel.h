#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

class HomeScreen;

// Starts any game, moves its level, and stages situations that take days to come about. In English only.
class DeveloperPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen owns its developer panel")
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(QVariantList games READ games CONSTANT)
    Q_PROPERTY(QList<int> levels READ levels NOTIFY levelsChanged)
    Q_PROPERTY(QStringList actions READ actions CONSTANT)

public:
    explicit DeveloperPanel(HomeScreen& home) : m_home(home) {}

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // Both by game index.
    QVariantList games() const;
    QList<int> levels() const;
    Q_INVOKABLE void startGame(int game);
    Q_INVOKABLE void changeLevel(int game, int levels);

    QStringList actions() const;
    Q_INVOKABLE void run(const QString& action);

signals:
    void openChanged();
    void levelsChanged();

private:
    HomeScreen& m_home;
    bool m_open = false;
};

} // namespace oskelund
