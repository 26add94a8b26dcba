#include "platform/Deployment.h"

#include "support/Error.h"

#include <QSettings>

namespace oskelund {

Deployment Deployment::read(const QStringList& files)
{
    Deployment deployment;
    for (const QString& file : files) {
        const QSettings ini(file, QSettings::IniFormat);
        for (const QString& key : ini.allKeys()) {
            // An unquoted value that holds commas is read as a list.
            deployment.values[key] = ini.value(key).toStringList().join(',');
        }
        if (ini.status() != QSettings::NoError)
            throw Error(QStringLiteral("The settings file %1 cannot be read.").arg(file));
    }
    return deployment;
}

} // namespace oskelund
