#include "storage/Preferences.h"

#include "storage/Files.h"
#include "storage/Sqlite.h"
#include "support/Log.h"
#include "support/Numbers.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace oskelund {
namespace {

std::optional<Preferences::Value> fromColumn(const QVariant& column)
{
    if (column.typeId() == QMetaType::QString)
        return column.toString();
    if (column.typeId() == QMetaType::Double)
        return column.toDouble();
    if (column.typeId() == QMetaType::LongLong && std::in_range<int>(column.toLongLong()))
        return column.toInt();
    return std::nullopt;
}

// SQLite takes an empty file for a new database and empties its log, which may hold all that was stored.
bool isEmptyBesideALiveLog(const QString& path)
{
    constexpr qint64 logHeaderBytes = 32;
    return QFileInfo(path).size() == 0 && QFileInfo(path + "-wal").size() > logHeaderBytes;
}

sqlite::Database openChecked(const QString& path)
{
    if (isEmptyBesideALiveLog(path))
        throw sqlite::Failure::damage(path + ": the file is empty, but its log holds changes");
    sqlite::Database database(path, sqlite::Database::Access::ReadWrite);
    database.checkIntegrity();
    // One wrong byte in the header passes that check, and would refuse every write from now on.
    if (database.isReadOnly() && QFileInfo(path).isWritable())
        throw sqlite::Failure::damage(path + ": the header forbids writing");
    // With a write-ahead log, NORMAL survives any crash and waits for the disk only when the log is folded
    // into the file. The log has room for a day's session, so that this normally happens on closing.
    database.execute("PRAGMA journal_mode = WAL;"
                     "PRAGMA synchronous = NORMAL;"
                     "PRAGMA wal_autocheckpoint = 8000;"
                     "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
    return database;
}

QString setAside(const QString& path)
{
    QString newPath = nameForDamaged(path);
    // The log goes first: it belongs with the old file, and must never be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (QFile::exists(path + suffix))
            renameFile(path + suffix, newPath + suffix);
    }
    return newPath;
}

} // namespace

class Preferences::File {
public:
    explicit File(const QString& path) : m_database(openChecked(path)) {}

    QHash<QString, Value> readAll() const
    {
        QHash<QString, Value> values;
        sqlite::Statement rows(m_database, "SELECT key, value FROM preferences");
        while (rows.step()) {
            if (const auto value = fromColumn(rows.value(1)))
                values.insert(rows.text(0), *value);
        }
        return values;
    }

    void write(const QSet<QString>& names, const QHash<QString, Value>& values)
    {
        m_database.transact([&] {
            for (const QString& name : names) {
                if (const auto found = values.constFind(name); found != values.cend())
                    m_replace.run({name, QVariant::fromStdVariant(*found)});
                else
                    m_delete.run({name});
            }
        });
    }

    void foldLog() { m_database.execute("PRAGMA wal_checkpoint(PASSIVE)"); }

private:
    sqlite::Database m_database;
    sqlite::Statement m_replace{m_database, "REPLACE INTO preferences (key, value) VALUES (?, ?)"};
    sqlite::Statement m_delete{m_database, "DELETE FROM preferences WHERE key = ?"};
};

Preferences::Preferences() = default;

Preferences::Preferences(const QString& path)
{
    try {
        open(path);
    } catch (const sqlite::Failure& failure) {
        if (!failure.isDamage())
            throw;
        qCWarning(logApp).noquote() << failure.message();
        m_damagedFile = setAside(path);
        open(path);
    }
}

Preferences::~Preferences()
{
    if (m_file && !m_unwritten.isEmpty()) {
        try {
            m_file->write(m_unwritten, m_values);
        } catch (const Error& error) {
            qCWarning(logApp).noquote() << error.message() << "; the last changes are lost";
        }
    }
}

void Preferences::open(const QString& path)
{
    m_path = path;
    auto file = std::make_unique<File>(path);
    m_values = file->readAll();
    m_file = std::move(file);
}

void Preferences::foldLog()
{
    try {
        if (m_file)
            m_file->foldLog();
    } catch (const Error& error) {
        qCWarning(logApp).noquote() << error.message();
    }
}

int Preferences::increment(const Key<int>& key, int step)
{
    const int sum = saturatingSum(get(key), step);
    set(key, sum);
    return sum;
}

void Preferences::transact(const std::function<void()>& changes)
{
    const size_t undoSize = m_undo.size();
    ++m_transactionDepth;
    const auto leave = qScopeGuard([this] { --m_transactionDepth; });
    try {
        changes();
        if (m_transactionDepth == 1)
            commit();
    } catch (...) {
        rollBackTo(undoSize);
        throw;
    }
}

QStringList Preferences::names() const
{
    QStringList names = m_values.keys();
    names.sort();
    return names;
}

std::optional<Preferences::Value> Preferences::value(const QString& name) const
{
    const auto found = m_values.constFind(name);
    return found == m_values.cend() ? std::nullopt : std::optional(*found);
}

void Preferences::setValue(const QString& name, const std::optional<Value>& newValue)
{
    const auto oldValue = value(name);
    if (oldValue == newValue)
        return;
    transact([&] {
        m_undo.push_back({name, oldValue});
        assign(name, newValue);
    });
}

void Preferences::assign(const QString& name, const std::optional<Value>& value)
{
    if (value)
        m_values.insert(name, *value);
    else
        m_values.remove(name);
}

void Preferences::commit()
{
    if (!m_file || m_undo.empty()) {
        m_undo.clear();
        return;
    }
    QSet<QString> names = m_unwritten;
    for (const Undo& change : m_undo)
        names.insert(change.name);
    try {
        m_writes.note([&] { write(names); });
        m_unwritten.clear();
    } catch (const sqlite::Failure& failure) {
        if (!failure.isBusy())
            throw;
        // Another program holds the file. What was done stands, and goes with the next change written.
        qCWarning(logApp).noquote() << failure.message() << "; kept in memory until it can be written";
        m_unwritten = names;
    }
    m_undo.clear();
}

// A full disk or a folder that cannot be written fails the other stores alike; damage is the file's own.
void Preferences::write(const QSet<QString>& names)
{
    try {
        m_file->write(names, m_values);
    } catch (const sqlite::Failure& failure) {
        if (failure.isBusy() || failure.isDamage())
            throw;
        throw WriteFailure(failure.message(), m_path);
    }
}

void Preferences::rollBackTo(size_t undoSize)
{
    for (; m_undo.size() > undoSize; m_undo.pop_back())
        assign(m_undo.back().name, m_undo.back().value);
}

} // namespace oskelund
