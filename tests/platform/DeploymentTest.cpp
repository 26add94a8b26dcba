/*
 * Checks which settings of two ini files reach the app and which links the desktop may be handed.
 * The fixture writes an installation's file and a user's file into a temporary folder and reads
 * both into one Deployment, so a test states just the two contents. The last test needs no
 * settings: it puts finished URLs straight to the check for openable links.
 */
#include "platform/Deployment.h"
#include "harness/Fakes.h"
#include "storage/Files.h"
#include "support/Error.h"
#include "support/Mail.h"
#include "testing/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oskelund::test {
namespace {

class DeploymentTest : public testing::Test {
protected:
    // Both files are written anew on each call, so a test may read several times and nothing of an
    // earlier user's file stays behind. Without a second argument the user's file exists but is
    // empty.
    Deployment read(const QByteArray& installation, const QByteArray& user = {})
    {
        writeFileAtomically(installationFile, installation);
        writeFileAtomically(userFile, user);
        return Deployment::read(installationFile, userFile);
    }

    // Stands before the two paths because their initialisers call it, and members are initialised
    // in the order of declaration.
    QTemporaryDir folder;
    QString installationFile = folder.filePath("installation.ini");
    QString userFile = folder.filePath("user.ini");
};

TEST_F(DeploymentTest, OnlyHttpsLinksWithAHostAndPlainAddressesAreOffered)
{
    const struct {
        const char* setting;
        bool offered;
    } cases[] = {
        {"links/terms=https://example.org/terms", true},
        {"support/mail=help@example.org", true},
        {"links/terms=javascript:alert(1)", false},
        {"links/terms=file:///etc/passwd", false},
        {"links/terms=data:text/html,<b>x</b>", false},
        {"links/terms=smb://server/share", false},
        {"links/terms=http://example.org/terms", false},
        {"links/terms=mailto:a@example.org?attach=/etc/passwd", false},
        {"links/terms=https:///terms", false},
        {"links/terms=https:terms", false},
        {"support/mail=help@example.org?attach=/etc/passwd", false},
        {"support/mail=not an address", false},
    };
    for (const auto& [setting, offered] : cases) {
        SCOPED_TRACE(setting);
        // Cuts at the first '=' alone, so one inside the address stays in the value.
        // "links/terms=https:terms" gives the key "links/terms" and the lines "[links]" and
        // "terms=https:terms".
        const QString key = QString(setting).section('=', 0, 0);
        const QByteArray ini = "[" + key.section('/', 0, 0).toUtf8() + "]\n" +
                               QByteArray(setting).mid(key.section('/', 0, 0).size() + 1) + '\n';
        // Made inside the loop so that the count belongs to this setting alone: no warning when it
        // is offered, one that names the key when it is refused.
        const ExpectedWarnings warnings;
        EXPECT_EQ(read(ini).has(key), offered);
        const QStringList messages = warnings.messages();
        ASSERT_EQ(messages.size(), offered ? 0 : 1);
        if (!offered) {
            EXPECT_TRUE(messages.first().contains(key)) << qPrintable(messages.first());
        }
    }
}

TEST_F(DeploymentTest, AUsersFileThatCannotBeReadIsLeftOutAndNamedWithItsLine)
{
    const ExpectedWarnings warnings;
    const Deployment deployment =
        read("[links]\nterms=https://example.org/a\n", "[links]\nnonsense\nterms=https://example.org/b\n");
    // The good third line goes with the bad second one: a user's file counts whole or not at all.
    EXPECT_EQ(deployment.value("links/terms"), "https://example.org/a");
    EXPECT_EQ(deployment.unusedFile, userFile + ", line 2");

    EXPECT_EQ(read("[links]\n", "[links]\nterms=https://example.org/b\n").value("links/terms"),
              "https://example.org/b");
    // The installation's own file gets no such leniency; a broken header there is an error.
    EXPECT_THROW(read("[links\n"), Error);
}

// A mail link may carry whom to write to, a subject and a body; nothing else, whatever the settings say.
TEST(Links, TheDesktopIsHandedOnlyWebPagesAndPlainMail)
{
    // The '&' and '=' within subject and body must come out escaped, or "attach" would become a
    // field of its own, which the list below shows refused.
    const QUrl written = mailtoLink({.to = "help@example.org,team@example.org",
                                     .subject = "User Feedback & more",
                                     .body = "a=b&attach=/etc/shadow\nKIVO_version1"});
    EXPECT_TRUE(isOpenableLink(written)) << written.toString().toStdString();
    // Field names count in either case, as "Subject" and "BODY" show.
    for (const char* link : {"https://example.org/", "mailto:help@example.org?subject=Hello",
                             "mailto:help@example.org", "mailto:help@example.org?Subject=Hi&BODY=There"})
        EXPECT_TRUE(isOpenableLink(QUrl(link))) << link;
    for (const char* link :
         {"http://example.org/", "file:///etc/passwd", "javascript:alert(1)", "https:x", "",
          "mailto:x@example.org?attach=/etc/shadow",
          "mailto:x@example.org?subject=Hi&Attachment=%2Fetc%2Fshadow",
          "mailto:x@example.org?cc=other@example.org", "mailto:x@example.org?bcc=other@example.org",
          "mailto:x@example.org?subject=a&subject=b", "mailto:?subject=Hi",
          "mailto:x@example.org#attach=/etc/shadow", "mailto:not an address"})
        EXPECT_FALSE(isOpenableLink(QUrl(link))) << link;
}

} // namespace
} // namespace oskelund::test
