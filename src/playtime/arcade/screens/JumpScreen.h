#pragma once

#include "playtime/arcade/jump/JumpGame.h"
#include "playtime/arcade/jump/Scene.h"
#include "playtime/arcade/jump/Shop.h"
#include "playtime/arcade/screens/ArcadeList.h"
#include "playtime/arcade/screens/ArcadeScreen.h"

#include <QVariantList>

namespace oskelund {

// Jump by colour ("CSGGame"): a tap anywhere that is not a button makes the ball jump. Each game over keeps
// the score, the best, the money and the count of game overs before the next round; the panel that shows
// them opens the ball shop, and the next round waits while the shop is open.
class JumpScreen : public ArcadeScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(oskelund::ArcadeList* sprites READ sprites CONSTANT)
    Q_PROPERTY(double scroll READ scroll NOTIFY ticked)
    // The ball was just lost: the view shakes a little.
    Q_PROPERTY(bool dying READ dying NOTIFY ticked)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY ticked)
    Q_PROPERTY(bool newBest READ newBest NOTIFY ticked)
    Q_PROPERTY(bool canOpenShop READ canOpenShop NOTIFY ticked)
    Q_PROPERTY(bool shopOpen READ shopOpen NOTIFY ticked)
    Q_PROPERTY(int money READ money NOTIFY shopChanged)
    // A row per look of the shop: its picture, price, whether it is bought, and whether the ball wears it.
    Q_PROPERTY(QVariantList looks READ looks NOTIFY shopChanged)

public:
    static constexpr auto screen = u"CSGGame";

    explicit JumpScreen(Services& services);

    ArcadeList* sprites() { return &m_sprites; }
    double scroll() const { return game().camera(); }
    bool dying() const { return game().phase() == arcade::jump::Phase::Dying; }
    bool panelShown() const { return game().phase() == arcade::jump::Phase::Panel; }
    bool newBest() const { return m_newBest; }
    bool canOpenShop() const { return game().canOpenShop(); }
    bool shopOpen() const { return game().phase() == arcade::jump::Phase::Shop; }
    int money() const { return m_shop.money(); }
    QVariantList looks() const;

    Q_INVOKABLE void openShop();
    Q_INVOKABLE void closeShop();
    // Any touch in the open shop, which keeps it open.
    Q_INVOKABLE void touchShop() { rules<arcade::jump::JumpGame>().touchShop(); }
    // Wears a bought look, or buys one; false when the money does not reach.
    Q_INVOKABLE bool chooseLook(int look);

    const arcade::jump::JumpGame& game() const { return rules<arcade::jump::JumpGame>(); }

signals:
    void shopChanged();

protected:
    void afterStep() override;

private:
    arcade::jump::Shop m_shop;
    arcade::jump::Scene m_scene;
    arcade::jump::SpriteRows m_rows;
    ArcadeList m_sprites;
    bool m_newBest = false;
    bool m_shopWasOpen = false;
};

} // namespace oskelund
