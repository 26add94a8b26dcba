#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

// The modal window of the parents' area that shows one long text. Its size follows the text's length, so
// that a line or two does not float in a window meant for pages.
class InformationPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its information panel")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString markup READ markup NOTIFY changed)
    Q_PROPERTY(Size size READ size NOTIFY changed)

public:
    enum Size { Short, Medium, Long };
    Q_ENUM(Size)

    // `text` is in the app language already and may hold tags.
    void show(const QString& text);
    Q_INVOKABLE void close();

    bool isOpen() const { return m_open; }
    QString text() const { return m_text; }
    QString markup() const;
    Size size() const;

signals:
    void changed();

private:
    QString m_text;
    bool m_open = false;
};

} // namespace oskelund
