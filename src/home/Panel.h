#pragma once

#include "platform/Screen.h"

#include <QVariantList>

namespace oskelund {

// The one modal window of the home screen: a picture, a title, a text and some buttons.
class Panel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen owns its panel")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString markup READ markup NOTIFY changed)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
    Q_PROPERTY(bool besidePlayTime READ besidePlayTime NOTIFY changed)

public:
    struct Button {
        QString name;
        QString caption;
        QString glyph;
        std::function<void()> action;
    };

    // The texts are translated already. The first button is the main one, and the back key presses the one
    // named "close".
    struct Content {
        QString picture; // in images/home
        QString title;
        QString body; // may hold tags
        std::vector<Button> buttons;
    };

    explicit Panel(Screen& screen) : m_screen(screen) {}

    // Replaces what is showing. Beside the play time, the panel leaves the path's play time uncovered and
    // within reach.
    void show(Content content, bool besidePlayTime = false);
    void hide();

    bool isOpen() const { return m_open; }
    const Content& content() const { return m_content; }
    QString picture() const { return m_content.picture; }
    QString title() const { return m_content.title; }
    QString markup() const;
    QVariantList buttons() const;
    bool besidePlayTime() const { return m_open && m_besidePlayTime; }

    Q_INVOKABLE void press(const QString& name);

signals:
    void changed();

private:
    Screen& m_screen;
    Content m_content;
    bool m_open = false;
    bool m_besidePlayTime = false;
};

} // namespace oskelund
