/*
 * Wraps an SQLite connection and its prepared statements so that handles are freed by their owners
 * and error codes become exceptions. Result codes go through Database::check(), whose Failure
 * keeps the code so that callers can tell damage and a held lock from other errors.
 */
#include "storage/Sqlite.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace oskelund::sqlite {

Failure Failure::damage(const QString& message)
{
    return {message, SQLITE_CORRUPT};
}

bool Failure::isDamage() const
{
    // Our own statements are sound, so a plain error means that a table is not as we left it.
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB || m_code == SQLITE_ERROR;
}

bool Failure::isBusy() const
{
    return m_code == SQLITE_BUSY;
}

Database::Database(const QString& path, Access access) : m_path(path), m_handle(nullptr, sqlite3_close_v2)
{
    const int flags =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    // Owned before the check: a failed open usually still yields a handle, which must be closed
    // and which holds the message that check() reads.
    m_handle.reset(handle);
    check(code);
    sqlite3_busy_timeout(handle, lockWaitMilliseconds);
}

void Database::execute(const char* sql)
{
    check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr));
}

void Database::transact(const std::function<void()>& statements)
{
    // Takes the write lock at once, so a busy file fails here, before any of the statements has
    // run. SQLite does not nest BEGIN, so calls to this must not nest either.
    execute("BEGIN IMMEDIATE");
    try {
        statements();
        execute("COMMIT");
    } catch (...) {
        // Unchecked: after some failures, such as a full disk, SQLite has already rolled back.
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::checkIntegrity() const
{
    Statement verdict(*this, "PRAGMA integrity_check(1)");
    if (verdict.step() && verdict.text(0) != "ok")
        throw Failure::damage(m_path + ": " + verdict.text(0));
}

bool Database::isReadOnly() const
{
    return sqlite3_db_readonly(m_handle.get(), "main") == 1;
}

int Database::check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Failure(m_path + ": " + QString::fromUtf8(sqlite3_errmsg(m_handle.get())), code);
    // Returned so that step() can tell a row from the end.
    return code;
}

// Keeps a reference to the Database, which must stay where it is for as long as the statement is
// used.
Statement::Statement(const Database& database, const QString& sql)
    : m_database(database), m_handle(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* handle = nullptr;
    database.check(
        sqlite3_prepare_v2(database.m_handle.get(), sql.toUtf8().constData(), -1, &handle, nullptr));
    m_handle.reset(handle);
}

void Statement::run(std::initializer_list<QVariant> values)
{
    // Resets even after a failure, since SQLite refuses to bind to a statement that has been
    // stepped and not reset.
    const auto rewind = qScopeGuard([this] { sqlite3_reset(m_handle.get()); });
    int position = 1;
    for (const QVariant& value : values)
        m_database.check(bind(position++, value));
    step();
}

bool Statement::step()
{
    return m_database.check(sqlite3_step(m_handle.get())) == SQLITE_ROW;
}

int Statement::integer(int column) const
{
    return sqlite3_column_int(m_handle.get(), column);
}

QString Statement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_handle.get(), column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size. A NULL gives an empty string.
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_handle.get(), column));
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_handle.get(), column)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(m_handle.get(), column));
    case SQLITE_FLOAT: return sqlite3_column_double(m_handle.get(), column);
    case SQLITE_TEXT: return text(column);
    default: return {};
    }
}

int Statement::bind(int position, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return sqlite3_bind_int64(m_handle.get(), position, value.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(m_handle.get(), position, value.toDouble());
    default:
        const QByteArray text = value.toString().toUtf8();
        // SQLite has to copy the bytes, as the local array is gone when this returns.
        return sqlite3_bind_text(m_handle.get(), position, text.constData(), int(text.size()),
                                 SQLITE_TRANSIENT);
    }
}

} // namespace oskelund::sqlite
