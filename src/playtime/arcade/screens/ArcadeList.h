#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace oskelund {

// Things an arcade page draws many of (targets, coins, blocks), for a Repeater: one row each, with the
// values of its roles in their order. A game sets every row after each tick; rows come and go at the end.
class ArcadeList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game's screen owns its lists")

public:
    explicit ArcadeList(QList<QByteArray> roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void update(std::vector<QVariantList> rows);

private:
    QList<QByteArray> m_roles;
    std::vector<QVariantList> m_rows;
};

} // namespace oskelund
