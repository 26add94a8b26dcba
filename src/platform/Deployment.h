#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace oskelund {

// The links, addresses and keys of one installation, from "oskelund.ini". Whatever is left empty is not
// offered to the user, and so is a link that is not https with a host, or a mail address that is not one.
struct Deployment {
    // The user's file overrides the installation's value by value. A missing file is skipped. A malformed
    // installation file throws Error; a malformed user's file is left out, and named in `unusedFile`.
    static Deployment read(const QString& installationFile, const QString& userFile);

    // `key` is a section and a name, such as "support/mail".
    QString value(const QString& key) const { return values.value(key); }
    bool has(const QString& key) const { return !value(key).isEmpty(); }

    QString supportMail() const { return value("support/mail"); }
    QString mailServer() const { return value("mail/server"); }
    QString mailSenderName() const { return value("mail/senderName"); }
    QString playerHashKey() const { return value("storage/playerHashKey"); }
    // Whether the screen of the maker's other apps has anything to offer.
    bool hasOtherApps() const;

    QHash<QString, QString> values;
    // The user's file and the line at fault, such as "/home/a/oskelund.ini, line 3"; otherwise empty.
    QString unusedFile;
};

// The links of the screen of the maker's other apps, in its order: the steps of the speech exercises, two
// more apps, the maker's pages and two partners.
inline const QStringList otherAppsLinks = {
    "links/speechStep1", "links/speechStep2",   "links/speechStep3",     "links/speechStep4",
    "links/speechStep5", "links/speechStep6",   "links/socialSkillsApp", "links/readingApp",
    "links/science",     "links/socialNetwork", "links/videoChannel",    "links/book",
    "links/partner1",    "links/partner2",
};

// What the app hands to the desktop: a web page over https, or a mail link of addresses, a subject and a
// body, and nothing else.
bool isOpenableLink(const QUrl& link);

} // namespace oskelund
