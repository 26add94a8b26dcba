/*
 * Serves rows of values to a Qt view, with role numbers counting up from Qt::UserRole in the order
 * of the names given at construction. An update changes the row count at the end alone and reports
 * the rows that stay as changed, so that a view can keep their items.
 */
#include "playtime/arcade/screens/ArcadeList.h"

namespace oskelund {

ArcadeList::ArcadeList(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

int ArcadeList::rowCount(const QModelIndex& parent) const
{
    // A flat list: its rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ArcadeList::data(const QModelIndex& index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || std::size_t(index.row()) >= m_rows.size())
        return {};
    const QVariantList& row = m_rows[std::size_t(index.row())];
    return column >= 0 && column < row.size() ? row[column] : QVariant();
}

QHash<int, QByteArray> ArcadeList::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names[Qt::UserRole + i] = m_roles[i];
    return names;
}

void ArcadeList::update(std::vector<QVariantList> rows)
{
    const int before = int(m_rows.size());
    const int after = int(rows.size());
    // From 5 rows to 3, rows 3 and 4 go; from 3 to 5, rows 3 and 4 are added.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_rows.resize(std::size_t(after));
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    std::move(rows.begin(), rows.begin() + kept, m_rows.begin());
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        std::move(rows.begin() + before, rows.end(), std::back_inserter(m_rows));
        endInsertRows();
    }
    // With no row kept, index(kept - 1) would be invalid.
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

} // namespace oskelund
