#pragma once

#include "storage/Files.h"
#include "storage/Preferences.h"

#include <QMap>

namespace oskelund {

namespace keys {
// Set once the cloud knows this installation. A new player identifier clears it.
inline const Key<bool> synchedDeviceInfo{"SynchedDeviceInfo"};
} // namespace keys

// The text file beside the preferences that holds the installation's identifier and the status of each
// scene played. Changes stay in memory until flush(). Failures throw Error.
class PlayerHash {
public:
    using Value = std::variant<QString, int, bool, float, qint64>;

    static constexpr char sceneStarted[] = "Scene Started";
    static constexpr char sceneCompleted[] = "Scene Completed";

    // The key of the enciphered file that older installations left: four characters of each text.
    static QByteArray cipherKey(const QString& builtInPart, const QString& deviceIdentifier);

    // Kept in memory only, for tests and tools.
    PlayerHash();
    // Loads the store, and on first use creates the identifier. An enciphered file that this key does not
    // open is set aside, and so is a plain one that cannot be read.
    PlayerHash(const QString& dataDir, QByteArray cipherKey, Preferences& preferences);

    QString playerGuid() const;
    // Where the damaged file was kept when loading it had to give the installation a new identifier; empty
    // otherwise.
    const QString& replacedFile() const { return m_replacedFile; }
    QString sceneStatus(const QString& sceneName) const { return find<QString>(sceneName).value_or(""); }
    void setSceneStatus(const QString& sceneName, const QString& status) { set(sceneName, status); }

    // A value of another type counts as absent.
    template <typename T>
    std::optional<T> find(const QString& key) const
    {
        const auto found = m_values.constFind(key);
        const T* value = found == m_values.cend() ? nullptr : std::get_if<T>(&*found);
        return value ? std::optional(*value) : std::nullopt;
    }

    template <typename T>
    T getOrAdd(const QString& key, const T& fallback)
    {
        if (!has(key))
            set(key, fallback);
        return find<T>(key).value_or(fallback);
    }

    bool has(const QString& key) const { return m_values.contains(key); }
    void set(const QString& key, const Value& value);
    void remove(const QString& key);
    void clear();

    // Writes the file if anything has changed.
    void flush();
    const WriteRecord& writes() const { return m_writes; }

    void enableEncryption(bool enabled) { m_encrypts = enabled; }

private:
    QString plainPath() const { return m_dataDir + "/PlayerHash.txt"; }
    QString securePath() const { return m_dataDir + "/AdvancedPlayerHash.txt"; }
    QString readText();
    // Before a new identifier is written over a file that held something, but nothing that could be read.
    void setAsideUnreadable();
    void createIdentifier();

    QString m_dataDir;
    QByteArray m_cipherKey;
    QMap<QString, Value> m_values;
    bool m_changed = false;
    bool m_encrypts = false;
    QString m_keptAside;
    QString m_replacedFile;
    WriteRecord m_writes;
};

} // namespace oskelund
