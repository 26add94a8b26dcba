/*
 * Converts between plain bytes and their enciphered Base64 form, with one function running the
 * cipher in both directions. Empty text stays empty either way. A key of the wrong length throws
 * when enciphering but gives no value when deciphering.
 */
#include "storage/LegacyCipher.h"

#include "support/Error.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace oskelund {
namespace {

enum class Direction { Encipher, Decipher };

// Both arrays come by value because both are overwritten: the blocks in place, and the key's bytes
// as the chaining vector. The key must therefore be set in the context before the chaining starts.
// Callers see to it that the key has eight bytes and the blocks a multiple of eight.
QByteArray chainBlocks(Direction direction, QByteArray blocks, QByteArray key)
{
    auto* data = reinterpret_cast<uint8_t*>(blocks.data());
    auto* vector = reinterpret_cast<uint8_t*>(key.data());
    des_ctx context{};
    des_set_key(&context, vector);

    if (direction == Direction::Encipher)
        cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, vector,
                    blocks.size(), data, data);
    else
        cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, vector,
                    blocks.size(), data, data);
    return blocks;
}

QByteArray padding(qsizetype length)
{
    return QByteArray(length, char(length));
}

} // namespace

QByteArray encipher(const QByteArray& plain, const QByteArray& key)
{
    if (key.size() != DES_KEY_SIZE)
        throw Error("The cipher key needs eight characters");
    if (plain.isEmpty())
        return {};
    // There is always padding, so that its length can be read back: five bytes gain three of value
    // 3, and eight bytes gain eight of value 8.
    const QByteArray padded = plain + padding(DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE);
    return chainBlocks(Direction::Encipher, padded, key).toBase64();
}

std::optional<QByteArray> decipher(const QByteArray& base64, const QByteArray& key)
{
    if (base64.trimmed().isEmpty())
        return QByteArray();
    const QByteArray blocks = QByteArray::fromBase64(base64);
    if (key.size() != DES_KEY_SIZE || blocks.isEmpty() || blocks.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;

    const QByteArray padded = chainBlocks(Direction::Decipher, blocks, key);
    const int length = uchar(padded.back());
    // The range is tested first, as it bounds what is compared and cut off. A last byte of 3 needs
    // three such bytes at the end, and one block then yields five.
    if (length < 1 || length > DES_BLOCK_SIZE || !padded.endsWith(padding(length)))
        return std::nullopt;
    return padded.chopped(length);
}

} // namespace oskelund
