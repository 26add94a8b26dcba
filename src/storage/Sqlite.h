#pragma once

#include "support/Error.h"

#include <QVariant>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Just enough of SQLite for our two databases: ownership, Qt's types, and failures as exceptions.
namespace oskelund::sqlite {

class Failure : public Error {
public:
    Failure(const QString& message, int code) : Error(message), m_code(code) {}
    static Failure damage(const QString& message);

    // The file's content is at fault, rather than the disk or the right to use it.
    bool isDamage() const;
    // Another program held the file's lock for longer than we wait.
    bool isBusy() const;

private:
    int m_code;
};

class Database {
public:
    enum class Access { ReadOnly, ReadWrite };

    // How long a statement waits for another program's lock, such as a backup tool's, before it fails.
    static constexpr int lockWaitMilliseconds = 5000;

    Database(const QString& path, Access access);

    void execute(const char* sql);
    void transact(const std::function<void()>& statements);
    // Reads the whole file, and throws a Failure if its structure is damaged.
    void checkIntegrity() const;
    bool isReadOnly() const;

private:
    friend class Statement;

    int check(int code) const;

    QString m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

class Statement {
public:
    Statement(const Database& database, const QString& sql);

    // Runs the statement once more, with these values for its placeholders.
    void run(std::initializer_list<QVariant> values);
    // Moves to the next row; false after the last.
    bool step();

    int integer(int column) const;
    QString text(int column) const;
    // A qlonglong, double or QString, as stored; invalid for anything else.
    QVariant value(int column) const;

private:
    int bind(int position, const QVariant& value);

    const Database& m_database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

} // namespace oskelund::sqlite
