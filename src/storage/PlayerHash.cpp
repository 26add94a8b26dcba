/*
 * Keeps a map of typed values in one text file, either plain or enciphered. Loading tries the
 * enciphered file first, then the plain one, and makes an identifier when neither supplies one.
 * Setters change only the map and mark it changed; flush() writes it in the current form and
 * deletes the file of the other form.
 */
#include "storage/PlayerHash.h"

#include "storage/Files.h"
#include "storage/LegacyCipher.h"
#include "support/Error.h"
#include "support/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QVariant>

#include <array>
#include <charconv>

namespace oskelund {
namespace {

using Value = PlayerHash::Value;

constexpr char playerGuidKey[] = "PLAYER_GUID";
constexpr char entrySeparator[] = " ; ";
constexpr char fieldSeparator[] = " : ";
// In the order of PlayerHash::Value.
constexpr std::array tags = {"System.String", "System.Int32", "System.Boolean", "System.Single",
                             "System.Int64"};

QString escaped(QString text)
{
    // Backslashes go first; done last, they would double the ones just added, and a; would be read
    // back as a\;.
    return text.replace("\\", "\\\\").replace(";", "\\;").replace(":", "\\:");
}

QString unescaped(QString text)
{
    return text.replace("\\;", ";").replace("\\:", ":").replace("\\\\", "\\");
}

QString format(const Value& value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    if (const float* number = std::get_if<float>(&value)) {
        // Qt would widen it first, and write 0.1 as 0.10000000149011612.
        std::array<char, 32> digits{};
        // The end passed is the last element, which stays zero and so terminates the text.
        std::to_chars(digits.data(), &digits.back(), *number);
        return digits.data();
    }
    return QVariant::fromStdVariant(value).toString();
}

std::optional<Value> parseValue(const QString& text, const QString& tag)
{
    bool isInt = false;
    bool isFloat = false;
    bool isLong = false;
    const QString word = text.trimmed().toLower();
    // All readings are made up front and the tag picks one. The text abc tagged System.Int32
    // leaves isInt false, so parse() drops the entry without a warning.
    const std::array<Value, tags.size()> readings = {text, text.toInt(&isInt), word == "true",
                                                     text.toFloat(&isFloat), text.toLongLong(&isLong)};
    const std::array valid = {true, isInt, word == "true" || word == "false", isFloat, isLong};

    for (size_t type = 0; type < tags.size(); ++type) {
        if (tag == tags[type])
            return valid[type] ? std::optional(readings[type]) : std::nullopt;
    }
    qCWarning(logApp).noquote() << "Unsupported type:" << tag;
    return std::nullopt;
}

QMap<QString, Value> parse(QString text)
{
    // Line feed before carriage return, so that a CR LF ending goes entirely. Left in place, it
    // would stick to the last tag and make it unsupported.
    for (const QChar lineEnd : {u'\n', u'\r'}) {
        if (text.endsWith(lineEnd))
            text.chop(1);
    }
    QMap<QString, Value> values;
    for (const QString& entry : text.split(entrySeparator, Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(fieldSeparator);
        // One incomplete entry does not cost the others. Of entries with the same key, the last
        // wins.
        if (fields.size() < 3)
            continue;
        if (const auto value = parseValue(unescaped(fields[1]), fields[2]))
            values.insert(unescaped(fields[0]), *value);
    }
    return values;
}

QByteArray serialise(const QMap<QString, Value>& values)
{
    // The tag comes from the variant's index: the int 5 under Level has index 1 and gives Level :
    // 5 : System.Int32.
    QStringList entries;
    for (const auto& [key, value] : values.asKeyValueRange())
        entries << QStringList{escaped(key), escaped(format(value)), tags[value.index()]}.join(
            fieldSeparator);
    return entries.join(entrySeparator).toUtf8();
}

} // namespace

QByteArray PlayerHash::cipherKey(const QString& builtInPart, const QString& deviceIdentifier)
{
    return (builtInPart.left(4) + deviceIdentifier.left(4)).toLatin1();
}

PlayerHash::PlayerHash()
{
    createIdentifier();
}

PlayerHash::PlayerHash(const QString& dataDir, QByteArray cipherKey, Preferences& preferences)
    : m_dataDir(dataDir), m_cipherKey(std::move(cipherKey))
{
    m_values = parse(readText());
    if (m_values.isEmpty())
        setAsideUnreadable();
    if (playerGuid().isEmpty()) {
        // Stays empty if the enciphered file was set aside but the plain one still supplied an
        // identifier.
        m_replacedFile = m_keptAside;
        createIdentifier();
        // Cleared before the write, so that a failed flush() cannot leave the flag standing for an
        // identifier that is gone.
        preferences.remove(keys::synchedDeviceInfo);
        flush();
    }
}

QString PlayerHash::playerGuid() const
{
    return find<QString>(playerGuidKey).value_or("");
}

void PlayerHash::set(const QString& key, const Value& value)
{
    m_values.insert(key, value);
    m_changed = true;
}

void PlayerHash::remove(const QString& key)
{
    m_values.remove(key);
    m_changed = true;
}

void PlayerHash::clear()
{
    m_values.clear();
    m_changed = true;
}

void PlayerHash::flush()
{
    if (!m_changed || m_dataDir.isEmpty())
        return;
    const QByteArray text = serialise(m_values);
    m_writes.note([&] {
        if (m_encrypts)
            writeFileAtomically(securePath(), encipher(text, m_cipherKey));
        else
            writeFileAtomically(plainPath(), text);
    });

    // The other file goes only after the new one is written, so a failed write leaves the earlier
    // data. It has to go, since readText() prefers the enciphered file and would load old values
    // from it.
    QFile superseded(m_encrypts ? plainPath() : securePath());
    if (superseded.exists() && !superseded.remove())
        throw Error(QString("Cannot remove %1: %2").arg(superseded.fileName(), superseded.errorString()));
    // Not reached after an exception, so the next flush() writes again.
    m_changed = false;
}

QString PlayerHash::readText()
{
    if (QFile::exists(securePath())) {
        const auto text = decipher(readFile(securePath()), m_cipherKey);
        // Now and then a wrong key yields valid padding, but hardly ever valid text as well.
        if (text && text->isValidUtf8())
            return QString::fromUtf8(*text);
        m_keptAside = nameForDamaged(securePath());
        qCWarning(logApp).noquote() << securePath() << "does not decipher, and is kept as" << m_keptAside;
        // Moved out of the way because flush() would otherwise delete it as superseded when it
        // writes the plain file.
        renameFile(securePath(), m_keptAside);
    }
    if (!QFile::exists(plainPath()))
        return {};
    // A failed read or invalid text comes back as empty, which makes the constructor set the file
    // aside.
    try {
        if (const QByteArray text = readFile(plainPath()); text.isValidUtf8())
            return QString::fromUtf8(text);
    } catch (const Error& error) {
        qCWarning(logApp).noquote() << error.message();
    }
    return {};
}

void PlayerHash::setAsideUnreadable()
{
    // An empty file has nothing to keep, and is simply replaced.
    if (QFileInfo(plainPath()).size() == 0)
        return;
    m_keptAside = nameForDamaged(plainPath());
    qCWarning(logApp).noquote() << plainPath() << "cannot be read, and is kept as" << m_keptAside;
    renameFile(plainPath(), m_keptAside);
}

void PlayerHash::createIdentifier()
{
    set(playerGuidKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace oskelund
