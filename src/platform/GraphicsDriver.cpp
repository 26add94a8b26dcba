#include "platform/GraphicsDriver.h"

#include <QByteArray>
#include <QFile>

#include <dlfcn.h>

#include <thread>

namespace oskelund {
namespace {

// Where Mesa looks for its drivers, unless told otherwise.
QByteArray driverFolders()
{
    const QByteArray chosen = qgetenv("LIBGL_DRIVERS_PATH");
    return chosen.isEmpty() ? QByteArray(OSKELUND_GRAPHICS_DRIVERS) : chosen;
}

} // namespace

void loadGraphicsDriverAhead()
{
    for (const QByteArray& folder : driverFolders().split(':')) {
        const QByteArray driver = folder + "/swrast_dri.so";
        if (QFile::exists(QString::fromLocal8Bit(driver))) {
            // As Mesa loads it; the handle is never closed, as the window keeps the driver loaded anyway.
            std::thread([driver] { dlopen(driver.constData(), RTLD_NOW | RTLD_GLOBAL); }).detach();
            return;
        }
    }
}

} // namespace oskelund
