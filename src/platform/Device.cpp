/*
 * Answers the app's requests with Qt's desktop services, system information and windows, keeping
 * no state between calls.
 */
#include "platform/Device.h"

#include "platform/Deployment.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QQuickWindow>
#include <QSysInfo>

namespace oskelund {

bool Desktop::openLink(const QUrl& link)
{
    // The check comes first, so a link it refuses never reaches the desktop and counts as not
    // opened.
    return isOpenableLink(link) && QDesktopServices::openUrl(link);
}

QString Desktop::identifier() const
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    // The host name stands in where the system gives no machine ID, so there the identifier
    // changes if the computer is renamed.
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
    // Without a window, value(0) is null and so is the cast, and the capture returns false. A wide
    // window is squeezed into the square, not cropped.
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    return window && window->grabWindow()
                         .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .save(file);
}

} // namespace oskelund
