/*
 * Answers questions about the picture tables from memory. The connection opens the database
 * read-only and loads a table when it is first asked for; select() and size() then search those
 * rows. Installing opens the package's database in the same way as a test before the data folder's
 * copy is replaced.
 */
#include "storage/PictureDatabase.h"

#include "storage/Files.h"
#include "storage/Sqlite.h"

#include <QFile>

#include <algorithm>
#include <mutex>

namespace oskelund {
namespace {

// In the order of PictureTable.
constexpr std::array tableNames = {"cars", "hous", "bugs", "wood", "lang", "prep",
                                   "toys", "otop", "tl_r", "elph", "butr", "tran"};

std::vector<PictureRow> readTable(const sqlite::Database& database, PictureTable table)
{
    QString columns = "filename, type, width, height";
    // The position of category0 in the SELECT, after the four columns above. Whoever adds a column
    // there must move this and the indices below.
    const int firstCategory = 4;
    for (int category = 0; category < categoryCount; ++category)
        columns += ", category" + QString::number(category);
    // With ten categories in columns 4 to 13, the shadow columns are 14 to 16.
    const int shadow = firstCategory + categoryCount;
    if (table == PictureTable::Prep)
        columns += ", shadow, shadowwidth, shadowheight";

    std::vector<PictureRow> rows;
    // A table's name cannot be bound as a parameter; this one comes from the fixed list above. The
    // rowid gives the table order that select() promises.
    sqlite::Statement query(database,
                            QString("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, tableName(table)));
    while (query.step()) {
        PictureRow& row = rows.emplace_back();
        row.file = "images/" + query.text(0);
        row.type = query.integer(1);
        row.size = {query.integer(2), query.integer(3)};
        for (int category = 0; category < categoryCount; ++category)
            row.categories[category] = query.integer(firstCategory + category);
        if (table == PictureTable::Prep) {
            row.shadow = "images/" + query.text(shadow);
            row.shadowSize = {query.integer(shadow + 1), query.integer(shadow + 2)};
        }
    }
    return rows;
}

bool meets(const PictureRow& row, const PictureCondition& condition)
{
    // typeColumn is -1 and must be told apart before the array is indexed; any other column has to
    // be from 0 to 9. A condition {3, AtLeast, 2} is met by a row whose category3 is 2 or more.
    const int value =
        condition.column == PictureCondition::typeColumn ? row.type : row.categories[condition.column];
    switch (condition.comparison) {
    case PictureCondition::Equal: return value == condition.value;
    case PictureCondition::Different: return value != condition.value;
    case PictureCondition::AtMost: return value <= condition.value;
    case PictureCondition::AtLeast: return value >= condition.value;
    }
    // Reached only by a number that is none of the enumerators.
    return false;
}

} // namespace

QString tableName(PictureTable table)
{
    return tableNames[size_t(table)];
}

std::optional<PictureTable> pictureTableNamed(QStringView name)
{
    // The match is exact and minds case: "cars" is found, "Cars" is not.
    for (size_t index = 0; index < tableNames.size(); ++index) {
        if (name == QLatin1String(tableNames[index]))
            return PictureTable(index);
    }
    return std::nullopt;
}

// A puzzle asks many questions of one small table, so each table is read once and searched in memory.
struct PictureDatabase::Connection {
    explicit Connection(const QString& path) : database(path, sqlite::Database::Access::ReadOnly)
    {
        // Opening reads nothing: without this, a bad file would go unnoticed until the first puzzle.
        if (!sqlite::Statement(database, "SELECT name FROM sqlite_schema").step())
            throw Error(path + " holds no tables");
    }

    const std::vector<PictureRow>& rows(PictureTable table)
    {
        // Held while the table is read, so that two threads asking for it at once read it only
        // once.
        const std::scoped_lock lock(mutex);
        // The optional tells a table not yet read from one without rows. If reading throws it
        // stays unset, and the next call tries again.
        auto& rows = tables[size_t(table)];
        if (!rows)
            rows = readTable(database, table);
        // The reference outlives the lock: once filled, a table is not changed or moved until the
        // connection goes.
        return *rows;
    }

    sqlite::Database database;
    std::mutex mutex;
    std::array<std::optional<std::vector<PictureRow>>, tableNames.size()> tables;
};

PictureDatabase::PictureDatabase(const QString& path) : m_connection(std::make_unique<Connection>(path)) {}

// Defined here, where Connection is complete, as the unique_ptr needs in order to delete it.
PictureDatabase::~PictureDatabase() = default;

std::vector<PictureRow> PictureDatabase::select(PictureTable table,
                                                const std::vector<PictureCondition>& conditions) const
{
    std::vector<PictureRow> selected;
    for (const PictureRow& row : m_connection->rows(table)) {
        // No conditions at all select every row. The rows are copied, so the caller may keep them.
        if (std::ranges::all_of(conditions, [&](const auto& condition) { return meets(row, condition); }))
            selected.push_back(row);
    }
    return selected;
}

std::optional<QSize> PictureDatabase::size(PictureTable table, const QString& file) const
{
    const auto& rows = m_connection->rows(table);
    // The comparison includes the "images/" prefix that readTable() put in front. If a file is
    // listed twice, its first row counts.
    const auto row = std::ranges::find(rows, file, &PictureRow::file);
    return row == rows.end() ? std::nullopt : std::optional(row->size);
}

QString installPictureDatabase(const QString& packageDir, const QString& dataDir)
{
    const QString original = packageDir + "/images.sqlite";
    const QString copy = dataDir + "/images.sqlite";

    const QByteArray content = readFile(original);
    // Built only for the checks in its constructor, which throws on a bad database before the copy
    // is touched.
    const PictureDatabase opensWell(original);

    QFile earlier(copy);
    // A copy that is missing or unreadable, or whose bytes differ, is written anew; an equal one
    // is left as it is.
    if (!earlier.open(QIODevice::ReadOnly) || earlier.readAll() != content)
        writeFileAtomically(copy, content);
    return copy;
}

} // namespace oskelund
