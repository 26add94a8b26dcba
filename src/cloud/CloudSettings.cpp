/*
 * Turns the installation's key-value settings into a CloudSettings that is either usable or names
 * its first bad setting. read() fills in regions first, because a missing endpoint is built from
 * its region, and runs the checks last, on the finished values. A bad value is not corrected or
 * thrown: it is logged and left in `unusable`, which makes configured() false.
 */
#include "cloud/CloudSettings.h"

#include "support/Log.h"
#include "support/ServiceAddress.h"

#include <QRegularExpression>

namespace oskelund {
namespace {

// A region becomes part of a host name, so it may hold nothing that would end the name or begin another.
bool isRegion(const QString& region)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9-]+$"));
    return form.match(region).hasMatch();
}

QUrl endpoint(const QString& configured, const QString& service, const QString& region)
{
    if (!configured.isEmpty())
        return QUrl(configured, QUrl::StrictMode);
    return region.isEmpty() ? QUrl()
                            : QUrl(QStringLiteral("https://%1.%2.amazonaws.com/").arg(service, region));
}

// The first setting that the cloud cannot be reached with, or empty.
QString unusableSetting(const CloudSettings& settings, const QHash<QString, QString>& values)
{
    // With no region of its own, the identity region was cut from the pool's name, so a bad one is
    // blamed on the pool setting, the one that the user actually wrote.
    const bool poolRegion = values.value("cloud/identityRegion").trimmed().isEmpty();
    if (!settings.identityRegion.isEmpty() && !isRegion(settings.identityRegion))
        return poolRegion ? "cloud/identityPool" : "cloud/identityRegion";
    if (!settings.databaseRegion.isEmpty() && !isRegion(settings.databaseRegion))
        return "cloud/databaseRegion";
    if (!settings.identityEndpoint.isEmpty() && !isServiceAddress(settings.identityEndpoint))
        return "cloud/identityEndpoint";
    if (!settings.databaseEndpoint.isEmpty() && !isServiceAddress(settings.databaseEndpoint))
        return "cloud/databaseEndpoint";
    // Values left empty are no fault here; configured() is what demands a pool and a database
    // region.
    return {};
}

} // namespace

CloudSettings CloudSettings::read(const QHash<QString, QString>& values)
{
    CloudSettings settings;
    settings.identityPool = values.value("cloud/identityPool").trimmed();
    settings.identityRegion = values.value("cloud/identityRegion").trimmed();
    // "eu-west-1:abc" gives "eu-west-1"; a pool without a colon is taken whole.
    if (settings.identityRegion.isEmpty())
        settings.identityRegion = settings.identityPool.section(':', 0, 0);
    settings.databaseRegion = values.value("cloud/databaseRegion").trimmed();
    settings.identityEndpoint = endpoint(values.value("cloud/identityEndpoint").trimmed(), "cognito-identity",
                                         settings.identityRegion);
    settings.databaseEndpoint =
        endpoint(values.value("cloud/databaseEndpoint").trimmed(), "dynamodb", settings.databaseRegion);
    // Not trimmed, unlike the others: blanks at its ends count as part of the key.
    settings.deviceIdKey = values.value("cloud/deviceIdKey").toUtf8();
    const QString collect = values.value("cloud/collectStatistics").trimmed().toLower();
    // Any other value, or none, leaves collecting off.
    settings.collectStatistics = collect == "1" || collect == "true" || collect == "yes";
    settings.unusable = unusableSetting(settings, values);
    if (!settings.unusable.isEmpty()) {
        qCWarning(logApp).noquote()
            << "The setting" << settings.unusable
            << "cannot be used, so the app does without the cloud: a region holds only "
               "letters, digits and hyphens, and an address is https, or plain http to "
               "this computer";
    }
    return settings;
}

} // namespace oskelund
