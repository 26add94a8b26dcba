/*
 * Runs the cloud client, its settings and its HTTP transport against local peers, then compares
 * what the client reports with what the peers received or stored. Requests are asynchronous: a
 * callback fills a local variable, and waitUntil holds the test until that has happened. The
 * CloudTest fixture shares one CloudPeers object between its tests and switches it between modes
 * such as "pass", "alter" and "stall", while clock, preferences and client are new for each test.
 * Records stay in the shared table from one test to the next, so tests that count them use a date
 * of their own and filter by it.
 */
#include "cloud/IdentityPool.h"
#include "cloud/Peers.h"
#include "cloud/Serializable.h"
#include "cloud/Statistics.h"
#include "harness/Fakes.h"
#include "language/Translator.h"
#include "progress/Keys.h"
#include "storage/PlayerHash.h"
#include "testing/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QThread>

#include <gmock/gmock.h>

namespace oskelund::test {
namespace {

using Kind = CloudError::Kind;
using testing::UnorderedElementsAre;

// Every case of the table is signed by libcurl as the app sends it, and recomputed by botocore.
TEST(SigningTest, SignaturesEqualBotocoresForEveryCase)
{
    // The "verify" peer answers with JSON holding the signature it received as "ours", its own as
    // "botocore", and the date.
    const Peer verifier({peersScript(), "verify"});
    struct Case {
        QByteArray region, service, accessKey, secretKey, token, target, body;
        QByteArray date = {}; // libcurl's clock when empty
    };
    const QByteArray large(5000, 'x'); // sent after the server's "continue"
    // The rows vary what goes into a signature: a secret with "/", "+" and "=", a session token or
    // none, an empty body, raw UTF-8 bytes with escaped quotes, a long body, and a fixed date.
    const Case cases[] = {
        {"us-east-1", "dynamodb", "AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", "",
         "DynamoDB_20120810.PutItem", R"({"TableName":"KIVOfull"})"},
        {"eu-west-1", "dynamodb", "ASIA1",
         "s/+=", "FQoGZXIvYXdzEJr//////////wEaDO+token=", "DynamoDB_20120810.GetItem", ""},
        {"ap-southeast-2", "dynamodb", "ASIA2", "secret", "token", "DynamoDB_20120810.PutItem",
         "{\"P\":\"\xc3\xa9\xe6\xbc\xa2 \\\"quoted\\\" $D$ 1,2/3\"}"},
        {"us-west-2", "dynamodb", "ASIA3", "secret", "token", "DynamoDB_20120810.PutItem",
         R"({"Payload":")" + large + R"("})"},
        {"us-east-1", "dynamodb", "AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", "",
         "DynamoDB_20120810.GetItem", R"({"TableName":"KIVOUsers","Key":{"Email":{"S":"a@b.c"}}})",
         "20150830T123600Z"},
    };
    // One client serves all rows, so nothing from one row's request may leak into the next, such
    // as a token or a date.
    CurlHttp http;
    for (const Case& each : cases) {
        // The secret key travels in X-Test-Secret because the verifier needs it to compute the
        // signature a second time; a real request never carries it.
        HttpRequest request{.url = verifier.url(),
                            .headers = {{"Content-Type", "application/x-amz-json-1.0"},
                                        {"X-Amz-Target", each.target},
                                        {"X-Test-Secret", each.secretKey}},
                            .body = each.body,
                            .signing = Signing{each.region, each.service, each.accessKey, each.secretKey}};
        // Empty values add no header at all, so the rows without a token are signed without one.
        if (!each.token.isEmpty())
            request.headers.append({"X-Amz-Security-Token", each.token});
        if (!each.date.isEmpty())
            request.headers.append({"X-Amz-Date", each.date});
        std::optional<HttpResponse> response;
        http.post(request, [&](const HttpResponse& answer) { response = answer; });
        ASSERT_TRUE(waitUntil([&] { return response.has_value(); })) << each.region.constData();
        ASSERT_EQ(response->status, 200) << response->failure.toStdString();
        const QJsonObject signatures = QJsonDocument::fromJson(response->body).object();
        // The length check keeps the comparison below honest: if both fields were missing from the
        // answer they would compare equal. A Signature Version 4 signature is an HMAC-SHA256 in
        // hex, 32 bytes and so 64 characters.
        EXPECT_EQ(signatures.value("ours").toString().size(), 64) << each.region.constData();
        EXPECT_EQ(signatures.value("ours"), signatures.value("botocore")) << each.region.constData();
        // For the row that brings its own date, the peer must have seen that very date and not one
        // from the clock.
        if (!each.date.isEmpty()) {
            EXPECT_EQ(signatures.value("date").toString().toUtf8(), each.date);
        }
    }
}

TEST(TransportTest, AServerThatCannotProveItsNameIsNotTalkedTo)
{
    // Declared before the server, so the folder outlives the peer that was given its path.
    const QTemporaryDir folder;
    const Peer server({peersScript(), "tls", folder.path()});
    CurlHttp http;
    std::optional<HttpResponse> response;
    http.post({.url = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(server.port())), .body = "{}"},
              [&](const HttpResponse& answer) { response = answer; });
    ASSERT_TRUE(waitUntil([&] { return response.has_value(); }));
    EXPECT_FALSE(response->answered());
    // The text matters as much as the failure: a peer that was merely down would also leave the
    // request unanswered, but would not mention a certificate.
    EXPECT_THAT(response->failure.toStdString(), testing::HasSubstr("certificate"));
}

// Fixture for tests that talk to the shared peers. gtest calls SetUpTestSuite before it constructs
// the first fixture object, so peers is already valid when the member initialisers below use it.
class CloudTest : public testing::Test {
protected:
    static void SetUpTestSuite() { peers = new CloudPeers; }
    static void TearDownTestSuite() { delete std::exchange(peers, nullptr); }
    // Tests leave the peers in whatever mode they last chose, so each one starts by going back to
    // "pass".
    void SetUp() override { peers->setMode("pass"); }

    // A second client built here gets the same preferences, player hash and clock as the first,
    // which is how the tests imitate another run of the app.
    std::unique_ptr<Serializable> makeCloud(const CloudSettings& settings)
    {
        return std::make_unique<Serializable>(http, settings, preferences, playerHash, clock);
    }

    // Waits for the one call back, and for any second one that should not come.
    static CloudError awaitOnce(const std::function<void(Serializable::Done)>& start)
    {
        int calls = 0;
        CloudError result;
        start([&](const CloudError& error) {
            // Callers rely on being called back on the application's main thread, whatever thread
            // the transport works on.
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            ++calls;
            result = error;
        });
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
        // The condition is never true, so this waits out the full duration and gives a surplus
        // call time to show up in the count.
        waitUntil([] { return false; }, Duration(100));
        EXPECT_EQ(calls, 1);
        return result;
    }

    // Collects the identifiers of one kind. Items come in DynamoDB's typed form, {"Id": {"S":
    // "PUZZ__..."}}, hence the two steps to the string.
    QStringList idsOf(const QString& kind) const
    {
        QStringList ids;
        for (const QJsonObject& item : peers->items("KIVOfull")) {
            const QString id = item.value("Id").toObject().value("S").toString();
            // The separator belongs to the prefix, so that "PLAY" does not also match a longer
            // kind that merely begins with it.
            if (id.startsWith(kind + "__"))
                ids << id;
        }
        return ids;
    }

    static inline CloudPeers* peers = nullptr;
    ManualClock clock{QDateTime({2026, 3, 7}, {9, 30, 5})};
    Preferences preferences;
    PlayerHash playerHash;
    LazyHttp http;
    // Must stay the last member: its initialiser calls makeCloud, which uses the members above,
    // and members are initialised in the order of declaration. It is also destroyed first, before
    // what it was built from.
    std::unique_ptr<Serializable> cloud = makeCloud(peers->settings());
};
TEST_F(CloudTest, RecordsOfOneSecondAreAllKeptAndTheirPayloadIsCarriedUnchanged)
{
    SerializableObject record("OnePuzzlePerLine");
    // Quotes, backslashes and commas would show any escaping that is not undone on the way to the
    // table.
    record.addField("P", "1,2/3,\"odd\",\\,");
    clock.set(QDateTime({2026, 4, 1}, {10, 0}));
    // The clock stands still between the two saves, so both ask for 10:00:00; the second has to
    // move on to 10:00:01. All three saves in this test carry the same payload and must still
    // become three records.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(awaitOnce([&](auto done) { cloud->save(record, "PUZZ", done); }));
    // Another run of the app, a second later, finds that second taken and takes the next.
    clock.set(QDateTime({2026, 4, 1}, {10, 0, 1}));
    cloud = makeCloud(peers->settings());
    EXPECT_FALSE(awaitOnce([&](auto done) { cloud->save(record, "PUZZ", done); }));

    const QString guid = playerHash.playerGuid();
    QStringList ids = idsOf("PUZZ");
    ids.removeIf([](const QString& id) { return !id.contains("20260401"); });
    EXPECT_THAT(ids, UnorderedElementsAre("PUZZ__" + guid + "__20260401_100000",
                                          "PUZZ__" + guid + "__20260401_100001",
                                          "PUZZ__" + guid + "__20260401_100002"));
    // The stored payload has to equal print() exactly, for each of the three records.
    for (const QJsonObject& item : peers->items("KIVOfull")) {
        if (item.value("Id").toObject().value("S").toString().contains("20260401")) {
            EXPECT_EQ(item.value("Payload").toObject().value("S").toString(), record.print());
        }
    }
}

// A record sent again under the identifier of its first try, as after a kill, is known by its payload and
// stored once; another record that finds the identifier taken goes under the next free one.
TEST_F(CloudTest, AResendUnderItsIdentifierIsStoredOnceAndAnotherRecordTakesTheNext)
{
    SerializableObject first("OneFilePerLine"), other("OneFilePerLine");
    first.addField("MyList", "$D$a");
    other.addField("MyList", "$D$b");
    clock.set(QDateTime({2026, 4, 2}, {11, 0}));
    // The identifier is fixed before the first send, here ending in 20260402_110000, so that a
    // resend can name the same one.
    const QString id = cloud->nextId("FILE");
    // The resend finds its identifier taken by its own payload, and that counts as success, not as
    // a conflict.
    for (int send = 0; send < 2; ++send)
        EXPECT_FALSE(awaitOnce([&](auto done) { cloud->saveAs(id, first, done); }));
    cloud = makeCloud(peers->settings());
    EXPECT_FALSE(awaitOnce([&](auto done) { cloud->saveAs(id, other, done); }));

    QMap<QString, QString> stored;
    for (const QJsonObject& item : peers->items("KIVOfull")) {
        const QString key = item.value("Id").toObject().value("S").toString();
        if (key.contains("20260402"))
            stored[key] = item.value("Payload").toObject().value("S").toString();
    }
    const QString guid = playerHash.playerGuid();
    // Comparing the whole map also shows that the resend left no extra copy: 110000 holds the
    // first record and 110001 the other.
    EXPECT_EQ(stored, (QMap<QString, QString>{{"FILE__" + guid + "__20260402_110000", first.print()},
                                              {"FILE__" + guid + "__20260402_110001", other.print()}}));
}

TEST_F(CloudTest, AUserRecordIsReplacedWholeAndFoundOnlyByItsExactEmail)
{
    EXPECT_FALSE(awaitOnce([&](auto done) {
        cloud->createUser("Someone@Example.org", "V1", {{"a", "1"}, {"b", ""}}, done);
    }));
    // The second call leaves out "a" and "b". Were the properties merged and not replaced, they
    // would still be there when the user is loaded below.
    EXPECT_FALSE(awaitOnce([&](auto done) {
        cloud->createUser("Someone@Example.org", "V1", {{"c", "3"}}, done);
    }));

    const auto load = [&](const QString& email) {
        // The outer optional says whether an answer came, the inner one whether there is such a
        // user. An unknown e-mail is thus an answer without an error, holding an empty user.
        std::optional<std::optional<User>> loaded;
        cloud->getUser(email, [&](const CloudError& error, const std::optional<User>& user) {
            EXPECT_FALSE(error) << error.message.toStdString();
            loaded = user;
        });
        EXPECT_TRUE(waitUntil([&] { return loaded.has_value(); }));
        return loaded.value_or(std::nullopt);
    };
    const std::optional<User> user = load("Someone@Example.org");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->information, "V1");
    EXPECT_EQ(user->mapProperties, (QMap<QString, QString>{{"c", "3"}}));
    EXPECT_FALSE(load("someone@example.org"));
}

TEST_F(CloudTest, ARequestChangedAfterSigningIsRefused)
{
    peers->setMode("alter");
    SerializableObject record("OnePuzzlePerLine");
    record.addField("P", "changed on its way");
    const CloudError error = awaitOnce([&](auto done) { cloud->save(record, "PUZZ", done); });
    EXPECT_EQ(error.kind, Kind::Refused);
    // The error's name shows that the signature was the reason; other refusals would give the same
    // kind.
    EXPECT_THAT(error.message.toStdString(), testing::HasSubstr("InvalidSignatureException"));
    for (const QJsonObject& item : peers->items("KIVOfull"))
        EXPECT_NE(item.value("Payload").toObject().value("S").toString(), record.print());
}

TEST_F(CloudTest, EveryFaultEndsTheRequestOnceWithAnError)
{
    cloud = makeCloud(peers->settings(Duration(5'000)));
    // Failures to get a complete answer count as Unreachable, an HTTP 500 as ServerFault, a 400 as
    // Refused, and an answer that cannot be read as Malformed.
    const std::pair<const char*, Kind> cases[] = {
        {"refuse", Kind::Unreachable}, {"stall", Kind::Unreachable}, {"cut", Kind::Unreachable},
        {"500", Kind::ServerFault},    {"400", Kind::Refused},       {"garbage", Kind::Malformed},
    };
    SerializableObject record("PlayTimeInfo");
    record.addField("sPlaytimeName", "Balloons");
    // One client goes through all the modes, so a fault must also leave it able to send the next
    // request.
    for (const auto& [mode, kind] : cases) {
        peers->setMode(mode);
        const CloudError error = awaitOnce([&](auto done) { cloud->save(record, "PLAY", done); });
        EXPECT_EQ(error.kind, kind) << mode << ": " << error.message.toStdString();
    }
}

TEST_F(CloudTest, NoAnswerComesAfterTheClientIsGone)
{
    peers->setMode("stall");
    // Lives outside the block below, so a late callback would still have a valid variable to write
    // to and would be noticed.
    bool called = false;
    {
        LazyHttp own;
        // Declared after its transport and therefore destroyed before it, while the stalled
        // request is still open.
        Serializable doomed(own, peers->settings(), preferences, playerHash, clock);
        doomed.save(SerializableObject("Test"), "PLAY", [&](const CloudError&) { called = true; });
        waitUntil([] { return false; }, Duration(300));
    }
    waitUntil([] { return false; }, Duration(300));
    EXPECT_FALSE(called);
}

TEST_F(CloudTest, WithoutACloudNothingIsSentAndTheAnswerStillComes)
{
    cloud = makeCloud({});
    // awaitOnce makes this strict: even with nothing to send, the callback must come exactly once
    // and on the main thread.
    EXPECT_EQ(awaitOnce([&](auto done) { cloud->save(SerializableObject("Test"), "PLAY", done); }).kind,
              Kind::NotConfigured);
}

// A region ends up in a host name, and an endpoint is where the credentials go: neither may lead to another
// host, nor in the clear beyond this computer.
TEST(CloudSettingsTest, ARegionOrEndpointThatWouldLeadElsewhereLeavesTheCloudOutAndIsNamed)
{
    // These two values are enough for a usable cloud. Each case changes or adds a single setting,
    // so that setting alone decides the outcome.
    const QHash<QString, QString> sound{
        {"cloud/identityPool", "eu-west-1:00000000-0000-4000-8000-000000000000"},
        {"cloud/databaseRegion", "eu-west-1"}};
    const struct {
        const char* setting;
        const char* value;
        bool usable;
    } cases[] = {
        {"cloud/databaseRegion", "eu-west-1", true},
        {"cloud/databaseRegion", "attacker.example@eu-west-1", false},
        {"cloud/databaseRegion", "attacker.example/", false},
        {"cloud/databaseRegion", "attacker.example#", false},
        {"cloud/databaseRegion", "eu.west", false},
        {"cloud/identityRegion", "a:b@attacker.example", false},
        {"cloud/identityPool", "x@attacker.example#:00000000-0000-4000-8000-000000000000", false},
        {"cloud/databaseEndpoint", "https://dynamodb.example.org/", true},
        {"cloud/databaseEndpoint", "http://127.0.0.1:8000/", true},
        {"cloud/databaseEndpoint", "http://localhost:8000/", true},
        {"cloud/identityEndpoint", "http://[::1]:8000/", true},
        {"cloud/databaseEndpoint", "http://dynamodb.example.org/", false},
        {"cloud/databaseEndpoint", "http://127.0.0.1.attacker.example/", false},
        {"cloud/identityEndpoint", "ftp://127.0.0.1/", false},
        {"cloud/identityEndpoint", "file:///etc/passwd", false},
        {"cloud/identityEndpoint", "https:///no-host", false},
    };
    for (const auto& [setting, value, usable] : cases) {
        SCOPED_TRACE(std::string(setting) + "=" + value);
        QHash<QString, QString> values = sound;
        values[setting] = value;
        // Has to exist before the settings are read, since the warnings come during the read.
        const ExpectedWarnings warnings;
        EXPECT_EQ(CloudSettings::read(values).configured(), usable);
        const QString said = warnings.messages().join('\n');
        // Works both ways: a rejected setting must be named in the warnings, and an accepted one
        // must not be.
        EXPECT_EQ(said.contains(setting), !usable) << said.toStdString();
    }
}

// How often the stand-in was asked for an identity and for credentials.
std::pair<int, int> identityCalls(const Peer& identity)
{
    CurlHttp http;
    std::optional<QJsonObject> calls;
    http.post({.url = identity.url(), .headers = {{"X-Amz-Target", "StandIn.Calls"}}, .body = "{}"},
              [&](const HttpResponse& response) { calls = QJsonDocument::fromJson(response.body).object(); });
    EXPECT_TRUE(waitUntil([&] { return calls.has_value(); }));
    // First the GetId calls, then the credential calls. Both are totals since the peer started, so
    // the expected numbers below keep growing.
    return {calls->value("GetId").toInt(), calls->value("GetCredentialsForIdentity").toInt()};
}

TEST_F(CloudTest, TheIdentityIsKeptAndCredentialsAreRenewedBeforeTheyExpire)
{
    // Credentials that expire within minutes are not used, but renewed.
    const Peer shortLived({peersScript(), "identity", "--lifetime", "120"});
    // Only the identity endpoint is replaced; records still go to the shared peers.
    CloudSettings settings = peers->settings();
    settings.identityEndpoint = shortLived.url();
    // The peer cannot see the manual clock, so the client is set to real time for the expiry times
    // to lie just ahead.
    clock.set(QDateTime::currentDateTime());
    cloud = makeCloud(settings);
    const SerializableObject record("PlayTimeInfo");
    EXPECT_FALSE(awaitOnce([&](auto done) { cloud->save(record, "PLAY", done); }));
    EXPECT_FALSE(awaitOnce([&](auto done) { cloud->save(record, "PLAY", done); }));
    // One identity served both saves, but each save fetched credentials again, because 120 seconds
    // of life are too few to be reused.
    EXPECT_EQ(identityCalls(shortLived), std::make_pair(1, 2));
    EXPECT_TRUE(preferences.get(keys::cloudIdentity).startsWith("us-east-1:"));

    // Another run keeps the identity.
    clock.advance(Duration(60'000));
    cloud = makeCloud(settings);
    EXPECT_FALSE(awaitOnce([&](auto done) { cloud->save(record, "PLAY", done); }));
    EXPECT_EQ(identityCalls(shortLived), std::make_pair(1, 3));

    // One that the pool no longer knows fails once, and is replaced.
    preferences.set(keys::cloudIdentity, "eu-west-1:forgotten");
    clock.advance(Duration(60'000));
    cloud = makeCloud(settings);
    EXPECT_EQ(awaitOnce([&](auto done) { cloud->save(record, "PLAY", done); }).kind, Kind::Refused);
    EXPECT_FALSE(awaitOnce([&](auto done) { cloud->save(record, "PLAY", done); }));
    // The failed save asked for credentials with the forgotten identity, the fourth such call. The
    // next save fetched a new identity, the second GetId, and then credentials, the fifth.
    EXPECT_EQ(identityCalls(shortLived), std::make_pair(2, 5));
}

// Whatever happens, the log holds no key, token, signature or e-mail.
TEST_F(CloudTest, TheLogKeepsSecretsAndAddressesOut)
{
    // Static because a Qt message handler is a plain function pointer, so the lambda cannot
    // capture anything. For the same reason the list is cleared first, in case the test runs more
    // than once in a process.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
    // Debug output is switched on so that the most talkative log is the one examined.
    QLoggingCategory::setFilterRules("*.debug=true");
    preferences.set(keys::registrationEmail, "private.person@example.org");
    const QTemporaryDir folder;
    Statistics statistics({.cloud = *cloud,
                           .preferences = preferences,
                           .clock = clock,
                           .device = {"raw-machine-id", "model", "name"},
                           .dataDir = folder.path()});
    for (const char* mode : {"pass", "500", "garbage", "alter", "refuse"}) {
        peers->setMode(mode);
        statistics.sendUserInfoToParse();
        // The sync must have ended before the loop changes the mode, or it would run partly under
        // the next one.
        EXPECT_TRUE(waitUntil([&] { return !statistics.syncBusy(); }));
        // The result is ignored, since most of these modes make the call fail; only what was
        // logged counts here.
        awaitOnce([&](auto done) {
            cloud->createUser("private.person@example.org", "V1", {{"k", "v"}}, done);
        });
    }
    // Filter rules and handler apply to the whole process, so both are put back before the checks
    // and the tests that follow.
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(before);
    const QString all = logged.join('\n');
    // Proves that messages were captured at all; an empty log would pass every check below.
    EXPECT_THAT(all.toStdString(),
                testing::HasSubstr("###STATISTICS: I have synced the device info to cloud"));
    // Fragments, such as the e-mail without its domain, also catch a value that was logged only in
    // part.
    for (const char* secret :
         {"stand-in/secret", "stand-in-session-token", "ASIASTANDIN", "private.person", "raw-machine-id",
          "Authorization", "Signature=", "Credential=", "11111111-1111"})
        EXPECT_FALSE(all.contains(secret)) << secret;
}

} // namespace
} // namespace oskelund::test
