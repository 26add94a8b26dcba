/*
 * Loads a bare QML window that shows why the app cannot start, and can block in an event loop of
 * its own until the user closes it.
 */
#include "ui/FailureWindow.h"

#include "support/Log.h"

#include <QEventLoop>

namespace oskelund {

FailureWindow::FailureWindow(const QString& message)
{
    m_engine.addImportPath("qrc:/qml");
    m_engine.setInitialProperties({{"message", message}});
    m_engine.load(QUrl("qrc:/qml/Oskelund/Ui/FailureWindow.qml"));
    if (!window())
        qCWarning(logApp) << "The window that tells why the app cannot start cannot be shown either";
}

QQuickWindow* FailureWindow::window() const
{
    return qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
}

void FailureWindow::waitUntilClosed()
{
    QQuickWindow* shown = window();
    // A window that was not made, or is closed already, would never send the change that ends the
    // loop.
    if (!shown || !shown->isVisible())
        return;
    QEventLoop loop;
    QObject::connect(shown, &QWindow::visibleChanged, &loop, [&](bool visible) {
        if (!visible)
            loop.quit();
    });
    loop.exec();
}

} // namespace oskelund
