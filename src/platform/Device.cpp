#include "platform/Device.h"

#include "platform/Deployment.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QQuickWindow>
#include <QSysInfo>

namespace oskelund {

// Qt Quick 3D draws only through Qt's rendering hardware interface, which the software adaptation is not. The
// window knows its adaptation from when it is made. Before it is, as the first page is made, the adaptation
// is the one asked for in the environment, as Qt reads it, and without one Qt's own choice.
bool Device::draws3D() const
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

bool Desktop::openLink(const QUrl& link)
{
    return isOpenableLink(link) && QDesktopServices::openUrl(link);
}

QString Desktop::identifier() const
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    return machine.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(machine);
}

bool Desktop::isOnline() const
{
    // Where the system cannot tell, it is for the request itself to find out.
    using Information = QNetworkInformation;
    if (!Information::loadBackendByFeatures(Information::Feature::Reachability))
        return true;
    const auto reach = Information::instance()->reachability();
    return reach == Information::Reachability::Online || reach == Information::Reachability::Unknown;
}

void Desktop::quit()
{
    QCoreApplication::quit();
}

bool Desktop::captureScreen(const QString& file, int side)
{
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    return window && window->grabWindow()
                         .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .save(file);
}

} // namespace oskelund
