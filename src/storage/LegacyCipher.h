#pragma once

#include <QByteArray>

#include <optional>

// The form of "AdvancedPlayerHash.txt": Base64 of DES-CBC with PKCS#7 padding, the eight-byte key also
// serving as initialisation vector. It keeps nothing secret, and must not be used for anything new.
namespace oskelund {

// Throws Error unless the key has eight bytes.
QByteArray encipher(const QByteArray& plain, const QByteArray& key);
// Nothing if the text is malformed or the key does not fit.
std::optional<QByteArray> decipher(const QByteArray& base64, const QByteArray& key);

} // namespace oskelund
