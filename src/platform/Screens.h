#pragma once

#include "platform/Navigator.h"
#include "platform/Screen.h"

#include <map>
#include <memory>

namespace oskelund {

// The screens of the app by name, the one that is open, and the notices waiting above it.
class Screens : public QObject, public Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the screens")
    Q_PROPERTY(oskelund::Screen* current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    using Factory = std::function<std::unique_ptr<Screen>()>;
    // How a screen's view draws: flat, as every window can, or in 3D, which Qt Quick's software adaptation
    // cannot.
    enum class Drawing { Flat, In3D };

    // The speaker falls silent whenever a screen closes.
    explicit Screens(Speaker& speaker) : m_speaker(speaker) {}

    void add(QStringView name, Factory factory, Drawing drawing = Drawing::Flat);
    QStringList names() const;

    bool has(QStringView name) const override;
    bool canShow(QStringView name) const override;
    bool drawnIn3D(QStringView name) const;
    // Whether the app's window draws in 3D.
    static bool windowDraws3D();
    void open(QStringView name) override;
    void notify(const QString& text) override;

    // Carries out open() without waiting for the event loop.
    void settle();
    void close();

    Screen* current() const { return m_current.get(); }
    QString currentName() const { return m_currentName; }
    QString notice() const { return m_notices.value(0); }

    Q_INVOKABLE void dismissNotice();
    void pressKey(Qt::Key key);
    void releaseKey(Qt::Key key);
    void setFocused(bool focused);

signals:
    // While the screen that closes still has its page, before the page is let go of.
    void aboutToClose();
    void currentChanged();
    void noticeChanged();

private:
    struct IgnoringCase {
        bool operator()(const QString& a, const QString& b) const
        {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }
    };

    struct Entry {
        Factory make;
        Drawing drawing = Drawing::Flat;
    };

    void silence();

    Speaker& m_speaker;
    std::map<QString, Entry, IgnoringCase> m_factories;
    std::unique_ptr<Screen> m_current;
    QString m_currentName;
    QString m_requested;
    QStringList m_notices;
};

} // namespace oskelund
