#pragma once

#include "storage/Files.h"
#include "storage/Key.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace oskelund {

// Settings, counters and histories. Reading never touches the disk. A change is on disk when the call
// (or the outermost transaction) returns; if it cannot be written, Error is thrown and nothing changed.
// The one exception is a file that another program keeps locked for longer than we wait: the change is then
// kept in memory and written with the next one.
class Preferences {
public:
    using Value = std::variant<int, double, QString>;

    // Kept in memory only, for tests and tools.
    Preferences();
    // Opens or creates the file. A damaged one is set aside and the store starts empty.
    explicit Preferences(const QString& path);
    ~Preferences();

    // Where a damaged file was put on opening, so that the user can be told; otherwise empty.
    const QString& damagedFile() const { return m_damagedFile; }
    const WriteRecord& writes() const { return m_writes; }

    // A value of another type than the key's counts as absent.
    template <typename T>
    std::optional<T> find(const Key<T>& key) const;

    template <typename T>
    T get(const Key<T>& key) const
    {
        return find(key).value_or(key.fallback);
    }

    template <typename T>
    bool has(const Key<T>& key) const
    {
        return find(key).has_value();
    }

    template <typename T>
    void set(const Key<T>& key, const std::type_identity_t<T>& value)
    {
        setValue(key.name, Stored<T>(value));
    }

    template <typename T>
    void remove(const Key<T>& key)
    {
        setValue(key.name, std::nullopt);
    }

    // Copies what the write-ahead log holds into the file itself, so that the file alone is up to date. It
    // does not wait for readers elsewhere, and a failure is only logged: the log still holds it all.
    void foldLog();

    // Returns the new value.
    int increment(const Key<int>& key, int step = 1);

    // Keeps all that `changes` does, or none of it if it throws. It reads its own writes, and may nest.
    void transact(const std::function<void()>& changes);

    // Untyped access, for code that treats all preferences alike.
    QStringList names() const; // sorted
    std::optional<Value> value(const QString& name) const;
    void setValue(const QString& name, const std::optional<Value>& value);

private:
    template <typename T>
    using Stored = std::conditional_t<std::is_enum_v<T> || std::is_same_v<T, bool>, int, T>;

    struct Undo {
        QString name;
        std::optional<Value> value;
    };
    class File;

    void open(const QString& path);
    void assign(const QString& name, const std::optional<Value>& value);
    void commit();
    void write(const QSet<QString>& names);
    void rollBackTo(size_t undoSize);

    QHash<QString, Value> m_values;
    std::vector<Undo> m_undo;
    QSet<QString> m_unwritten; // changed, but not yet on disk, for want of the lock
    int m_transactionDepth = 0;
    std::unique_ptr<File> m_file;
    QString m_path;
    QString m_damagedFile;
    WriteRecord m_writes;
};

template <typename T>
std::optional<T> Preferences::find(const Key<T>& key) const
{
    const auto found = m_values.constFind(key.name);
    const auto* stored = found == m_values.cend() ? nullptr : std::get_if<Stored<T>>(&*found);
    if (!stored)
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (*stored != 0 && *stored != 1)
            return std::nullopt;
    }
    return T(*stored);
}

} // namespace oskelund
