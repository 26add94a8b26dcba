/*
 * Plays a mail server on the local machine that never offers encryption, and records what sendMail
 * tells it. A second test checks that a recipient with a line break is refused.
 */
#include "support/Mail.h"

#include "support/Error.h"
#include "support/Smtp.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <future>

namespace oskelund {
namespace {

TEST(Mail, NothingIsSaidToAServerWithoutTls)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const MailAccount account{"127.0.0.1", server.serverPort(), "Ann", "ann@example.org", "secret"};
    // sendMail blocks until it is answered, so it runs on a thread of its own while this one plays
    // the server.
    auto sending = std::async(std::launch::async, [&] {
        sendMail(account, {"bob@example.org", "Hi", "Text"});
    });

    ASSERT_TRUE(server.waitForNewConnection(10'000));
    QTcpSocket* client = server.nextPendingConnection();
    QByteArray heard;
    client->write("220 ready\r\n");
    // Ends when the client hangs up or stays silent for ten seconds.
    while (client->waitForReadyRead(10'000)) {
        heard += client->readAll();
        client->write("250-ready\r\n250 AUTH PLAIN\r\n");
    }
    EXPECT_THROW(sending.get(), Error);
    // Beyond the greeting and a farewell nothing may be heard, neither login nor letter.
    EXPECT_THAT(heard.toStdString(), testing::MatchesRegex("EHLO [^\r]*\r\n(QUIT\r\n)?"));
}

TEST(Mail, AnAddressCannotSmuggleInAHeader)
{
    const auto send = [] { sendMail({.address = "ann@example.org"}, {.to = "bob@example.org\r\nBcc: eve"}); };
    // Matching the message tells this refusal from a failed connection, which would also throw.
    EXPECT_THAT(send, testing::ThrowsMessage<Error>(testing::HasSubstr("malformed address")));
}

} // namespace
} // namespace oskelund
