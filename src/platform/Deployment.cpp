#include "platform/Deployment.h"

#include "storage/Files.h"
#include "support/Error.h"
#include "support/Log.h"
#include "support/Mail.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrlQuery>

#include <algorithm>

namespace oskelund {
namespace {

// QSettings tells only that a file is malformed. This finds the first line that it would not take.
int faultyLine(const QString& file)
{
    QStringList lines;
    try {
        lines = QString::fromUtf8(readFile(file)).split('\n');
    } catch (const Error&) {
        return 0;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const bool fine = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.contains(']')) || line.contains('=');
        if (!fine)
            return int(i + 1);
    }
    return 0;
}

// Throws Error if the file is malformed.
void readInto(QHash<QString, QString>& values, const QString& file)
{
    const QSettings ini(file, QSettings::IniFormat);
    QHash<QString, QString> read;
    for (const QString& key : ini.allKeys()) {
        // An unquoted value that holds commas is read as a list.
        read[key] = ini.value(key).toStringList().join(',');
    }
    // Known only once the file has been read.
    if (ini.status() != QSettings::NoError) {
        const int line = faultyLine(file);
        throw Error(line ? QStringLiteral("%1, line %2").arg(file).arg(line) : file);
    }
    values.insert(read);
}

// One address or several, separated by commas, of letters, digits and ".+-_" only.
bool arePlainAddresses(const QString& addresses)
{
    static const QRegularExpression plain(R"(^[\w.+-]+@[\w.-]+$)");
    return std::ranges::all_of(addresses.split(','), [](const QString& address) {
        return plain.match(address.trimmed()).hasMatch() && isPlausibleAddress(address, {});
    });
}

// A mail link names whom to write to, a subject and a body, and nothing more: another field could attach a
// file or add a hidden addressee.
bool isPlainMailLink(const QUrl& link)
{
    if (!link.isValid() || link.scheme() != "mailto" || link.hasFragment() ||
        !arePlainAddresses(link.path(QUrl::FullyDecoded)))
        return false;
    QStringList fields;
    for (const auto& [name, value] : QUrlQuery(link).queryItems())
        fields << name.toLower();
    return std::ranges::all_of(fields, [&](const QString& name) {
        return (name == "subject" || name == "body") && fields.count(name) == 1;
    });
}

bool isSafe(const QString& key, const QString& value)
{
    if (value.isEmpty())
        return true;
    if (key.startsWith("links/")) {
        const QUrl link(value, QUrl::StrictMode);
        return link.isValid() && link.scheme() == "https" && !link.host().isEmpty();
    }
    // The app writes the rest of the mail link itself, so the address may add nothing to it.
    if (key == "support/mail")
        return arePlainAddresses(value);
    return true;
}

} // namespace

bool Deployment::hasOtherApps() const
{
    return std::ranges::any_of(otherAppsLinks, [this](const QString& key) { return has(key); });
}

Deployment Deployment::read(const QString& installationFile, const QString& userFile)
{
    Deployment deployment;
    try {
        readInto(deployment.values, installationFile);
    } catch (const Error& error) {
        throw Error("The settings file " + error.message() + " cannot be read.");
    }
    try {
        readInto(deployment.values, userFile);
    } catch (const Error& error) {
        qCWarning(logApp).noquote() << "The settings file" << error.message()
                                    << "cannot be read, and is left out";
        deployment.unusedFile = error.message();
    }
    for (auto entry = deployment.values.begin(); entry != deployment.values.end(); ++entry) {
        if (!isSafe(entry.key(), entry.value())) {
            qCWarning(logApp).noquote()
                << "The setting" << entry.key() << "is left out: it is not an https link "
                << "with a host, or not a mail address";
            entry->clear();
        }
    }
    return deployment;
}

bool isOpenableLink(const QUrl& link)
{
    return (link.isValid() && link.scheme() == "https" && !link.host().isEmpty()) || isPlainMailLink(link);
}

} // namespace oskelund
