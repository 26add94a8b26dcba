/*
 * Checks the store of a player's identifier, values and scene progress, kept as typed entries in a
 * plain or an enciphered file. A test writes files or changes the store, then loads a fresh
 * `PlayerHash` from the same folder to see what reached the disk. Changes to values are written by
 * `flush`, while a new identifier is stored by the load that makes it. Files that can't be read
 * are kept under another name.
 */
#include "storage/PlayerHash.h"

#include "storage/Files.h"
#include "support/Error.h"
#include "testing/FullDisk.h"
#include "testing/Printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace oskelund {
namespace {

// "PLAYER_GUID : old : System.String", enciphered by OpenSSL with the key "Abcd1234".
constexpr char enciphered[] = "4TWqbKA57LDUSvDe5kPPa947PmfGtROWwE21O08TV5EcGoZJtr/hhQ==";

class PlayerHashTest : public testing::Test {
protected:
    // Each call reads the folder anew, while `preferences` is shared by the loads of a test.
    PlayerHash load(const QString& builtInKey = "Abcd")
    {
        return {folder.path(), PlayerHash::cipherKey(builtInKey, "1234567890"), preferences};
    }

    QTemporaryDir folder;
    QString plainPath = folder.filePath("PlayerHash.txt");
    QString securePath = folder.filePath("AdvancedPlayerHash.txt");
    Preferences preferences;
};

TEST_F(PlayerHashTest, TheIdentifierIsMadeOnceAndAnnouncedAgain)
{
    preferences.set(keys::synchedDeviceInfo, true);
    // Making the identifier clears the flag, so the device is announced again. The second load
    // finds the identifier stored and leaves the flag alone.
    const QString guid = load().playerGuid();
    EXPECT_THAT(guid.toStdString(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(preferences.has(keys::synchedDeviceInfo));

    preferences.set(keys::synchedDeviceInfo, true);
    EXPECT_EQ(load().playerGuid(), guid);
    EXPECT_TRUE(preferences.has(keys::synchedDeviceInfo));
}

TEST_F(PlayerHashTest, ReadsEachTypeSkipsMalformedEntriesAndWritesTheSameForm)
{
    // `short` lacks a field, `d` has a type that is not accepted, and the value of `i` is no
    // number, so the three are dropped. `f` survives without its fourth field, and `l` needs more
    // than 32 bits.
    writeFileAtomically(plainPath,
                        "PLAYER_GUID : id : System.String ; b : tRUE : System.Boolean ; short : 1 ; "
                        "d : 1 : System.Double ; i : x : System.Int32 ; f : 0.1 : System.Single : 4 ; "
                        "l : 5000000000 : System.Int64\r\n");
    PlayerHash hash = load();
    // The key is new, so the default 7 is stored and returned. Its semicolon is written with a
    // backslash because a bare one parts entries.
    EXPECT_EQ(hash.getOrAdd("x;", 7), 7);
    hash.flush();
    EXPECT_EQ(readFile(plainPath).toStdString(),
              "PLAYER_GUID : id : System.String ; b : True : System.Boolean ; f : 0.1 : System.Single ; "
              "l : 5000000000 : System.Int64 ; x\\; : 7 : System.Int32");
}

TEST_F(PlayerHashTest, AwkwardTextsReadBackUnchanged)
{
    // Each text serves as key and as value, so separators, backslashes, outer spaces, a line end
    // and Cyrillic are tried in both places.
    const QStringList texts = {"a ; b : c", "\\", "\\; \\\\:", " ", "", "line\n", "кошка"};
    PlayerHash hash = load();
    for (const QString& text : texts)
        hash.set(text, text);
    hash.flush();
    for (const QString& text : texts)
        EXPECT_EQ(load().find<QString>(text), text);
}

TEST_F(PlayerHashTest, AnEncipheredFileWinsAndIsConvertedByTheFirstChange)
{
    writeFileAtomically(securePath, enciphered);
    writeFileAtomically(plainPath, "PLAYER_GUID : plain : System.String");
    PlayerHash hash = load();
    EXPECT_EQ(hash.playerGuid(), "old");
    // Nothing has changed yet, so this flush leaves the enciphered file alone; the one after
    // `setSceneStatus` replaces it with the plain file.
    hash.flush();
    EXPECT_TRUE(QFile::exists(securePath));

    hash.setSceneStatus("scene", PlayerHash::sceneCompleted);
    hash.flush();
    EXPECT_FALSE(QFile::exists(securePath));
    EXPECT_EQ(load().sceneStatus("scene"), "Scene Completed");

    hash.remove("scene");
    hash.enableEncryption(true);
    hash.flush();
    // The bytes can match because the identifier is the sole entry again and equal text under the
    // same key gives equal ciphertext.
    EXPECT_EQ(readFile(securePath).toStdString(), enciphered);
}

TEST_F(PlayerHashTest, AFileThatDoesNotDecipherIsKeptAside)
{
    writeFileAtomically(plainPath, "PLAYER_GUID : plain : System.String");
    for (const char* wrongKey : {"Wxyz", ""}) {
        // Written again for each key, so that both loads meet it.
        writeFileAtomically(securePath, enciphered);
        const PlayerHash hash = load(wrongKey);
        EXPECT_EQ(hash.playerGuid(), "plain");
        EXPECT_EQ(hash.replacedFile(), "") << "the identifier stays";
    }
    EXPECT_EQ(readFile(securePath + ".damaged").toStdString(), enciphered);
}

TEST_F(PlayerHashTest, AFileThatCannotBeReadIsKeptAsideBeforeANewIdentifierIsMade)
{
    const QByteArray unreadable[] = {QByteArray("PLAYER_GUID : \xff\xfe : System.String", 38),
                                     "nothing that this store writes", QByteArray(300, '\0')};
    for (const QByteArray& content : unreadable) {
        SCOPED_TRACE(content.toStdString());
        writeFileAtomically(plainPath, content);
        const PlayerHash hash = load();
        EXPECT_NE(hash.playerGuid(), "");
        EXPECT_EQ(hash.replacedFile(), plainPath + ".damaged");
        EXPECT_TRUE(readFile(plainPath + ".damaged") == content);
        // Frees the name, as the next copy would otherwise become `.damaged-2`.
        QFile::remove(plainPath + ".damaged");
    }
}

TEST_F(PlayerHashTest, AFileThatOnlyLacksTheIdentifierKeepsTheRest)
{
    // This entry is well formed, so an identifier is added beside it and no copy is set aside.
    writeFileAtomically(plainPath, "scene : Scene Completed : System.String");
    PlayerHash hash = load();
    EXPECT_NE(hash.playerGuid(), "");
    EXPECT_EQ(hash.sceneStatus("scene"), "Scene Completed");
    EXPECT_FALSE(QFile::exists(plainPath + ".damaged"));
}

TEST_F(PlayerHashTest, AFailedFlushLeavesTheOldFileAndKeepsTheChange)
{
    PlayerHash hash = load();
    hash.setSceneStatus("scene", PlayerHash::sceneStarted);
    {
        // The disk counts as full for as long as this object lives, hence the inner braces.
        const test::FullDisk full;
        EXPECT_THROW(hash.flush(), Error);
    }
    EXPECT_EQ(load().playerGuid(), hash.playerGuid());
    // No value is set again: the change is still pending from before the failure.
    hash.flush();
    EXPECT_EQ(load().sceneStatus("scene"), "Scene Started");
}

} // namespace
} // namespace oskelund
