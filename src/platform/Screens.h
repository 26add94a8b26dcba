#pragma once

#include "platform/Navigator.h"
#include "platform/Screen.h"

#include <concepts>
#include <map>
#include <memory>
#include <type_traits>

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

    // The speaker falls silent whenever a screen closes.
    explicit Screens(Speaker& speaker) : m_speaker(speaker) {}

    // A screen under its name, made by `make` as it opens. Whether its view draws in 3D is told by the class
    // that `make` returns (its `drawing`), and nowhere else.
    template <typename Make>
    void add(QStringView name, Make make)
    {
        using Made = typename std::invoke_result_t<Make&>::element_type;
        static_assert(std::derived_from<Made, Screen>);
        m_factories[name.toString()] = {Factory(std::move(make)), Made::drawing};
    }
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
        ScreenDrawing drawing = ScreenDrawing::Flat;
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
