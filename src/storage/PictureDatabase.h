#pragma once

#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace oskelund {

// The tables of "images.sqlite". A query can name no other.
enum class PictureTable { Cars, Hous, Bugs, Wood, Lang, Prep, Toys, Otop, TlR, Elph, Butr, Tran };

QString tableName(PictureTable table);
std::optional<PictureTable> pictureTableNamed(QStringView name);

// Every table has the columns filename, type, category0 to category9, width and height.
constexpr int categoryCount = 10;

struct PictureRow {
    QString file; // relative to the package: "images/" and the filename column
    int type = 0;
    std::array<int, categoryCount> categories{};
    QSize size; // logical

    // Only "prep" has the columns shadow, shadowwidth and shadowheight.
    QString shadow;
    QSize shadowSize;
};

struct PictureCondition {
    enum Comparison { Equal, Different, AtMost, AtLeast };
    static constexpr int typeColumn = -1;

    int column; // a category number, or typeColumn
    Comparison comparison;
    int value;
};

// The read-only catalogue of pictures with attributes. Failures throw Error.
class PictureDatabase {
public:
    explicit PictureDatabase(const QString& path);
    ~PictureDatabase();

    // The rows that meet all conditions, in table order.
    std::vector<PictureRow> select(PictureTable table, const std::vector<PictureCondition>& conditions) const;
    // `file` is relative to the package, as in PictureRow.
    std::optional<QSize> size(PictureTable table, const QString& file) const;

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

// Brings the data folder's copy of "images.sqlite" up to date and returns its path. A package whose
// database is missing or malformed throws Error and leaves the earlier copy alone.
QString installPictureDatabase(const QString& packageDir, const QString& dataDir);

} // namespace oskelund
