#pragma once

#include "puzzle/LivePuzzle.h"

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

// The pictures of a live puzzle as a view sees them: a background and one row for each pose.
class Stage : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen owns the stage")
    Q_PROPERTY(QString background MEMBER m_background NOTIFY shown)
    Q_PROPERTY(QColor surround MEMBER m_surround NOTIFY shown)
    Q_PROPERTY(bool moving MEMBER m_moving NOTIFY movingChanged)
    Q_PROPERTY(QSize backgroundPixels READ backgroundPixels CONSTANT)
    // Pictures drawn at the size they are made, or at half of it, need none: making mipmaps of each puzzle's
    // pictures was a third of the work of showing it, and most of it for twenty pieces that bounce in.
    Q_PROPERTY(bool mipmapped MEMBER m_mipmapped NOTIFY shown)

public:
    // The puzzle must stay until the next one is shown.
    void show(const LivePuzzle& puzzle, PictureShapes& pictures);
    // Catches up with the puzzle: after each event, and for each frame while it is moving.
    Q_INVOKABLE void refresh();

    const std::vector<Pose>& poses() const { return m_poses; }
    // The screen pixels that a picture covers when drawn over `box` of the stage, shown at half its size.
    // Each picture is made at that size, or at the largest that its entry scales it to: the same pixels as
    // the whole file drawn smaller, and a quarter of the texture to make for each puzzle.
    static QSize shownSize(QSizeF box);
    QSize backgroundPixels() const;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shown();
    void movingChanged();

private:
    const LivePuzzle* m_puzzle = nullptr;
    std::vector<Pose> m_poses;
    QString m_background;
    QColor m_surround = Qt::white;
    bool m_moving = false;
    double m_largestScale = 1;
    bool m_mipmapped = true;
};

} // namespace oskelund
