#pragma once

#include "playtime/arcade/screens/ArcadeList.h"
#include "playtime/arcade/screens/ArcadeScreen.h"
#include "playtime/arcade/shooting/Gallery.h"

namespace oskelund {

// The shooting gallery on screen: the booth in the game's units (16 across, 12 down, centred), fitted into
// the play area; a click or tap shoots where it lands, which is where the crosshair is.
class GalleryScreen : public ArcadeScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    // For each rail, its height and the list of its targets.
    Q_PROPERTY(QVariantList rails READ rails CONSTANT)
    Q_PROPERTY(QVariantList targets READ targets CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* effects READ effects CONSTANT)
    Q_PROPERTY(double hitRadius READ hitRadius CONSTANT)
    Q_PROPERTY(double aimX READ aimX NOTIFY ticked)
    Q_PROPERTY(double aimY READ aimY NOTIFY ticked)
    Q_PROPERTY(int ammo READ ammo NOTIFY ticked)
    Q_PROPERTY(int ammoLeft READ ammoLeft NOTIFY ticked)
    Q_PROPERTY(QString clockText READ clockText NOTIFY ticked)
    Q_PROPERTY(int level READ level NOTIFY ticked)
    Q_PROPERTY(double levelProgress READ levelProgress NOTIFY ticked)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY ticked)
    Q_PROPERTY(bool victory READ victory NOTIFY ticked)
    Q_PROPERTY(bool newBest READ newBest NOTIFY ticked)

public:
    static constexpr QStringView screenName = u"SGTGame";

    explicit GalleryScreen(Services& services);

    QVariantList rails() const;
    QVariantList targets();
    ArcadeList* effects() { return &m_effects; }
    double hitRadius() const;
    double aimX() const { return game().aim().x; }
    double aimY() const { return game().aim().y; }
    int ammo() const { return game().ammo(); }
    int ammoLeft() const { return game().ammoLeft(); }
    QString clockText() const { return game().clockText(); }
    int level() const { return game().level() + 1; }
    double levelProgress() const { return game().levelProgress(); }
    bool panelShown() const { return game().panelShown(); }
    bool victory() const { return game().ending() == arcade::shooting::Ending::Victory; }
    bool newBest() const { return m_newBest; }

    const arcade::shooting::Gallery& game() const { return rules<arcade::shooting::Gallery>(); }

protected:
    arcade::Point toPlay(QPointF at, QSizeF area) const override;
    void afterStep() override;

private:
    void playSounds();
    void refreshTargets();
    void refreshEffects();

    std::array<ArcadeList, arcade::shooting::Gallery::railHeights.size()> m_targets;
    ArcadeList m_effects;
    std::vector<int> m_sinking; // ticks since each target dropped out of sight; -1 once it is down
    bool m_newBest = false;
};

} // namespace oskelund
