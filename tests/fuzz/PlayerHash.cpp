/*
 * Opens a PlayerHash on a file of arbitrary content, plain or enciphered, and then a second time.
 * Whatever the file held, there must be an identifier that lasts, and a status set at the first
 * opening must read back at the second.
 */
#include "storage/PlayerHash.h"

#include "Fuzz.h"
#include "storage/Files.h"
#include "storage/LegacyCipher.h"

#include <QTemporaryDir>

namespace oskelund::test {
namespace {

constexpr char cipherKey[] = "Abcd1234";

void openTwice(const QString& fileName, const QByteArray& content, const QString& text)
{
    const QTemporaryDir folder;
    writeFileAtomically(folder.filePath(fileName), content);

    Preferences preferences;
    PlayerHash first(folder.path(), cipherKey, preferences);
    require(!first.playerGuid().isEmpty(), "there is always an identifier");
    first.setSceneStatus("scene " + text, text);
    // The first object still lives when the second one reads, so writing cannot wait for its
    // destructor.
    first.flush();

    const PlayerHash second(folder.path(), cipherKey, preferences);
    require(second.playerGuid() == first.playerGuid(), "the identifier lasts");
    require(second.sceneStatus("scene " + text) == text, "any text reads back");
}

} // namespace

void fuzz(const QByteArray& input)
{
    // Invalid UTF-8 is replaced here, so the text compared later is a valid string.
    const QString text = QString::fromUtf8(input.right(12));
    // Base64 has no blanks, and every plain entry has.
    if (!input.contains(' '))
        openTwice("AdvancedPlayerHash.txt", input, text);
    else if (input.size() % 2 == 0)
        openTwice("PlayerHash.txt", input, text);
    else
        openTwice("AdvancedPlayerHash.txt", encipher(input, cipherKey), text);
}

} // namespace oskelund::test
