#pragma once

#include "support/Clock.h"

#include <QHash>
#include <QString>
#include <QUrl>

namespace oskelund {

// Where the cloud is, from the installation's settings (section "cloud"). Statistics are collected only
// where the installation says so; an installation without a pool never reaches the cloud, and neither does
// one with a setting that would lead elsewhere or in the clear.
struct CloudSettings {
    static CloudSettings read(const QHash<QString, QString>& values);

    QString identityPool;   // the pool's region, a colon and its identifier
    QString identityRegion; // the pool's region when empty
    QString databaseRegion;
    QUrl identityEndpoint; // the region's own service when empty
    QUrl databaseEndpoint;
    QByteArray deviceIdKey; // keys the hash that stands for the device's identifier
    bool collectStatistics = false;
    Duration timeout{20'000}; // of each request, from first byte to last
    QString unusable;         // the first setting at fault, such as "cloud/databaseRegion"; empty if none

    bool configured() const
    {
        return unusable.isEmpty() && !identityPool.isEmpty() && !databaseRegion.isEmpty();
    }
};

} // namespace oskelund
