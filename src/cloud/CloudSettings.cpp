#include "cloud/CloudSettings.h"

namespace oskelund {
namespace {

QUrl endpoint(const QString& configured, const QString& service, const QString& region)
{
    if (!configured.isEmpty())
        return QUrl(configured);
    return region.isEmpty() ? QUrl()
                            : QUrl(QStringLiteral("https://%1.%2.amazonaws.com/").arg(service, region));
}

} // namespace

CloudSettings CloudSettings::read(const QHash<QString, QString>& values)
{
    CloudSettings settings;
    settings.identityPool = values.value("cloud/identityPool").trimmed();
    settings.identityRegion = values.value("cloud/identityRegion").trimmed();
    if (settings.identityRegion.isEmpty())
        settings.identityRegion = settings.identityPool.section(':', 0, 0);
    settings.databaseRegion = values.value("cloud/databaseRegion").trimmed();
    settings.identityEndpoint =
        endpoint(values.value("cloud/identityEndpoint"), "cognito-identity", settings.identityRegion);
    settings.databaseEndpoint =
        endpoint(values.value("cloud/databaseEndpoint"), "dynamodb", settings.databaseRegion);
    settings.deviceIdKey = values.value("cloud/deviceIdKey").toUtf8();
    const QString collect = values.value("cloud/collectStatistics").trimmed().toLower();
    settings.collectStatistics = collect == "1" || collect == "true" || collect == "yes";
    return settings;
}

} // namespace oskelund
