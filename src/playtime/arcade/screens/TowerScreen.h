#pragma once

#include "playtime/arcade/screens/Arcade3DScreen.h"
#include "playtime/arcade/screens/ArcadeList.h"
#include "playtime/arcade/tower/Stages.h"
#include "playtime/arcade/tower/TowerGame.h"

#include <QQuaternion>
#include <QUrl>
#include <QVariantMap>
#include <QVector3D>

namespace oskelund {

// Tower building on one of its nine stages. A tap or click on the play area, or the space bar, drops the
// block; the page's buttons never do. What the rules place, cut off and drop is drawn in 3D.
class TowerScreen : public oskelund::Arcade3DScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QUrl scenery READ scenery CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* blocks READ blocks CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* pieces READ pieces CONSTANT)
    Q_PROPERTY(QVariantMap moving READ moving NOTIFY ticked)
    Q_PROPERTY(double camera READ camera NOTIFY ticked)
    // The time of day of this round: the sky, and the colour and strength of the light.
    Q_PROPERTY(QString sky READ sky NOTIFY roundBegun)
    Q_PROPERTY(QString lightColour READ lightColour NOTIFY roundBegun)
    Q_PROPERTY(double lightBrightness READ lightBrightness NOTIFY roundBegun)
    // A perfect drop's glow round the block it placed, with sparks from the seventh in a row.
    Q_PROPERTY(QVariantMap glow READ glow NOTIFY glowed)
    // Counts the moments the score reached the best, which the mark greets.
    Q_PROPERTY(int bestReached READ bestReached NOTIFY bestReachedChanged)
    Q_PROPERTY(double highScoreMark READ highScoreMark NOTIFY roundBegun)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY ticked)
    Q_PROPERTY(bool newBest READ newBest NOTIFY ticked)

public:
    TowerScreen(Services& services, const arcade::tower::Stage& stage);

    // The stage's ground and scenery, as one model of the package.
    QUrl scenery() const;
    ArcadeList* blocks() { return &m_blocks; }
    ArcadeList* pieces() { return &m_pieces; }
    // The sliding block, or nothing once it has missed.
    QVariantMap moving() const;
    double camera() const { return game().camera(); }
    QVector3D cameraPosition() const override { return toQt(game().view().position); }
    QQuaternion cameraRotation() const override { return toQt(game().view().rotation); }
    double fieldOfView() const override { return game().view().fieldOfView; }
    QString sky() const;
    QString lightColour() const;
    double lightBrightness() const;
    QVariantMap glow() const { return m_glow; }
    int bestReached() const { return m_bestReached; }
    // The height of the best score's mark, or -1 while there is no best.
    double highScoreMark() const { return game().highScoreMark().value_or(-1); }
    bool panelShown() const { return game().phase() == arcade::tower::Phase::Panel; }
    // The round on the panel set a new best.
    bool newBest() const { return m_newBest; }
    const arcade::tower::TowerGame& game() const { return rules<arcade::tower::TowerGame>(); }

signals:
    void roundBegun();
    void glowed();
    void bestReachedChanged();

protected:
    void afterStep() override;

private:
    arcade::tower::TowerGame& playedGame() { return rules<arcade::tower::TowerGame>(); }
    void play(const std::vector<arcade::tower::Cue>& cues);
    void refreshBlocks();
    void refreshPieces();

    const arcade::tower::Stage& m_stage;
    ArcadeList m_blocks;
    ArcadeList m_pieces;
    int m_round = 0;
    std::size_t m_blocksShown = 0;
    bool m_newBest = false;
    QVariantMap m_glow;
    int m_bestReached = 0;
};

} // namespace oskelund
