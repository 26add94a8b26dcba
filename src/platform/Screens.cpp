#include "platform/Screens.h"

#include "support/Log.h"
#include "support/Speaker.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace oskelund {

QStringList Screens::names() const
{
    QStringList names;
    for (const auto& [name, factory] : m_factories)
        names << name;
    return names;
}

bool Screens::has(QStringView name) const
{
    return m_factories.contains(name.toString());
}

bool Screens::drawnIn3D(QStringView name) const
{
    const auto found = m_factories.find(name.toString());
    return found != m_factories.end() && found->second.drawing == ScreenDrawing::In3D;
}

bool Screens::canShow(QStringView name) const
{
    return has(name) && (!drawnIn3D(name) || windowDraws3D());
}

// Qt Quick 3D draws only through Qt's rendering hardware interface, which the software adaptation is not. The
// window knows its adaptation from when it is made. Before it is, as the first page is made, the adaptation
// is the one asked for in the environment, as Qt reads it, and without one Qt's own choice.
bool Screens::windowDraws3D()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto* quick = qobject_cast<const QQuickWindow*>(window);
            quick && quick->rendererInterface())
            return QSGRendererInterface::isApiRhiBased(quick->rendererInterface()->graphicsApi());
    }
    QString adaptation = QQuickWindow::sceneGraphBackend();
    if (adaptation.isEmpty())
        adaptation = qEnvironmentVariable("QT_QUICK_BACKEND", qEnvironmentVariable("QMLSCENE_DEVICE"));
    return (adaptation.isEmpty() || adaptation == u"rhi") &&
           QSGRendererInterface::isApiRhiBased(QQuickWindow::graphicsApi());
}

void Screens::open(QStringView name)
{
    if (!has(name)) {
        qCWarning(logApp) << "There is no screen named" << name;
        return;
    }
    m_requested = name.toString();
    QMetaObject::invokeMethod(this, &Screens::settle, Qt::QueuedConnection);
}

void Screens::settle()
{
    if (m_requested.isEmpty())
        return;
    while (!m_requested.isEmpty()) {
        const auto& [name, entry] = *m_factories.find(std::exchange(m_requested, {}));
        close();
        auto screen = entry.make();
        screen->attempt([&] { screen->start(); });
        if (m_requested.isEmpty()) {
            m_current = std::move(screen);
            m_currentName = name;
            qCDebug(logApp) << "Showing the screen" << name;
            emit currentChanged();
        } else {
            silence();
        }
    }
}

void Screens::close()
{
    if (!m_current)
        return;
    emit aboutToClose();
    // The view lets go of the model before the model is destroyed.
    auto closing = std::move(m_current);
    m_currentName.clear();
    emit currentChanged();
    silence();
}

void Screens::silence()
{
    m_speaker.stopSpeech();
    m_speaker.stopMusic();
}

void Screens::notify(const QString& text)
{
    if (m_notices.contains(text))
        return;
    m_notices << text;
    emit noticeChanged();
}

void Screens::dismissNotice()
{
    if (m_notices.isEmpty())
        return;
    m_notices.removeFirst();
    emit noticeChanged();
}

void Screens::pressKey(Qt::Key key)
{
    const bool back = key == Qt::Key_Escape || key == Qt::Key_Back;
    if (!m_notices.isEmpty()) {
        if (back)
            dismissNotice();
    } else if (m_current) {
        m_current->attempt([&] { back ? m_current->back() : m_current->keyPressed(key); });
    }
}

void Screens::releaseKey(Qt::Key key)
{
    if (m_current)
        m_current->attempt([&] { m_current->keyReleased(key); });
}

void Screens::setFocused(bool focused)
{
    if (m_current)
        m_current->attempt([&] { m_current->focusChanged(focused); });
}

} // namespace oskelund
