/*
 * Writes the table rows as one SQL script and lets SQLite run it in memory, so that the database
 * file comes back as bytes. The script also feeds the cache key: the same rows in the same order
 * give the same key. It is run when the output's `make` is called, not when the output is put
 * together.
 */
#include "package/Database.h"

#include "support/Error.h"

#include <sqlite3.h>

namespace oskelund::packager {
namespace {

QString createTable(PictureTable table)
{
    QString sql = "CREATE TABLE " + tableName(table) + " (filename TEXT, type INTEGER";
    for (int category = 0; category < categoryCount; ++category)
        sql += QStringLiteral(", category%1 INTEGER").arg(category);
    sql += ", width INTEGER, height INTEGER";
    if (table == PictureTable::Prep)
        sql += ", shadow TEXT, shadowwidth INTEGER, shadowheight INTEGER";
    return sql + ");";
}

QString quotedName(const QString& file)
{
    // Drops the first folder, so "images/a/b.png" is stored as 'a/b.png', and doubles single
    // quotes as SQL asks.
    return '\'' + file.section('/', 1).replace('\'', "''") + '\'';
}

QString insert(const DatabaseRow& row)
{
    const PictureRow& picture = row.picture;
    // The INSERT names no columns, so the values must stand in the order of createTable, with the
    // three for the shadow last.
    QStringList values{quotedName(picture.file), QString::number(picture.type)};
    for (int category : picture.categories)
        values << QString::number(category);
    values << QString::number(picture.size.width()) << QString::number(picture.size.height());
    if (row.table == PictureTable::Prep) {
        values << quotedName(picture.shadow) << QString::number(picture.shadowSize.width())
               << QString::number(picture.shadowSize.height());
    }
    return "INSERT INTO " + tableName(row.table) + " VALUES (" + values.join(',') + ");";
}

QByteArray databaseFrom(const QByteArray& script)
{
    sqlite3* connection = nullptr;
    sqlite3_open(":memory:", &connection);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(connection, sqlite3_close);
    if (sqlite3_exec(connection, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("images.sqlite: ") + sqlite3_errmsg(connection));

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(connection, "main", &size, 0), sqlite3_free);
    // Copies the bytes, since the serialized block is freed on return.
    return {reinterpret_cast<const char*>(bytes.get()), size};
}

} // namespace

Output databaseOutput(const std::vector<DatabaseRow>& rows)
{
    QByteArray script = "BEGIN;";
    // Relies on Tran being the last table of the enum; one placed after it would not be created
    // here.
    for (int table = 0; table <= int(PictureTable::Tran); ++table)
        script += createTable(PictureTable(table)).toUtf8();
    for (const DatabaseRow& row : rows)
        script += insert(row).toUtf8();
    script += "COMMIT;";
    return {"images.sqlite", keyOf("database", script), [script] { return databaseFrom(script); }};
}

} // namespace oskelund::packager
