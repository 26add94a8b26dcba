#pragma once

#include "playtime/BalloonThemes.h"
#include "playtime/PlayTimeScreen.h"

#include <QAbstractListModel>
#include <QVariantMap>

namespace oskelund {

// The objects in view, for the view to draw: a row each, whose place changes every tick.
class BalloonList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A balloon screen owns its list")

public:
    enum Role { Picture = Qt::UserRole, CentreX, CentreY, Radius, ScaleX, ScaleY, Depth };

    explicit BalloonList(const BalloonField& field) : m_field(field) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows in line with the field after a tick or a burst.
    void refresh(const std::vector<BalloonLook>& looks);

private:
    const BalloonField& m_field;
    std::vector<std::uint64_t> m_ids;
    std::vector<QString> m_pictures;
};

// Balloon popping in one theme. A tap or click bursts the nearest object under it.
class BalloonScreen : public PlayTimeScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString background READ background CONSTANT)
    Q_PROPERTY(QString burstPicture READ burstPicture CONSTANT)
    Q_PROPERTY(oskelund::BalloonList* balloons READ balloons CONSTANT)
    // Where the last burst was, as fractions of the view: x, y and radius.
    Q_PROPERTY(QVariantMap lastBurst READ lastBurst NOTIFY burst)

public:
    BalloonScreen(Services& services, BalloonTheme theme);

    void start() override;

    QString background() const { return m_theme.background; }
    QString burstPicture() const { return m_theme.burst; }
    BalloonList* balloons() { return &m_list; }
    QVariantMap lastBurst() const { return m_lastBurst; }
    const BalloonField& field() const { return m_field; }

signals:
    void burst();

protected:
    void step() override;
    void pressed(QPointF point, QSizeF window) override;

private:
    BalloonTheme m_theme;
    BalloonField m_field;
    BalloonList m_list;
    QVariantMap m_lastBurst;
};

} // namespace oskelund
