#pragma once

#include "playtime/arcade/chase/ChaseGame.h"
#include "playtime/arcade/screens/Arcade3DScreen.h"
#include "playtime/arcade/screens/ArcadeList.h"

#include <QUrl>
#include <QVector3D>

namespace oskelund {

// The car chase on one of its three tracks. The page draws the cars, things and effects of these lists in
// 3D, the camera following the user's car, and over them the health, the steering buttons, the car shop
// before each game and the panel after it.
class ChaseScreen : public oskelund::Arcade3DScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(int phase READ phase NOTIFY ticked)
    Q_PROPERTY(int terrain READ terrain CONSTANT)
    Q_PROPERTY(double showroomHeight READ showroomHeight CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* cars READ cars CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* things READ things CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* effects READ effects CONSTANT)
    Q_PROPERTY(QVector3D camera READ camera NOTIFY ticked)
    Q_PROPERTY(double cameraHeading READ cameraHeading NOTIFY ticked)
    Q_PROPERTY(double ticks READ tickCount NOTIFY ticked)
    Q_PROPERTY(double health READ health NOTIFY ticked)
    Q_PROPERTY(double healthMax READ healthMax NOTIFY ticked)
    Q_PROPERTY(double steering READ steering NOTIFY ticked)
    Q_PROPERTY(int shopLook READ shopLook NOTIFY ticked)
    Q_PROPERTY(bool shopUnlocked READ shopUnlocked NOTIFY ticked)
    Q_PROPERTY(QString priceText READ priceText NOTIFY ticked)
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY ticked)
    Q_PROPERTY(QVariantList shopStats READ shopStats NOTIFY ticked)
    Q_PROPERTY(bool newBest READ newBest NOTIFY ticked)

public:
    ChaseScreen(Services& services, const arcade::chase::Track& track);

    // The shop's select button (the start button for a car the user has), its arrows, and the panel's
    // play-again button.
    Q_INVOKABLE void select();
    Q_INVOKABLE void changeCar(int step);
    Q_INVOKABLE void playAgain() { game().playAgain(); }
    // An on-screen steering button held down (-1 left, +1 right) or let go (0), as the arrow keys are.
    Q_INVOKABLE void holdSteer(int direction)
    {
        if (direction != 0)
            handPressed();
        holdHorizontal(direction < 0 ? -1 : direction > 0 ? 1 : 0);
    }

    int phase() const { return int(game().phase()); }
    int terrain() const { return int(game().track().terrain); }
    // The height of the ground where the shop shows its cars, before the start.
    double showroomHeight() const { return game().track().height({0, 6}); }
    ArcadeList* cars() { return &m_cars; }
    ArcadeList* things() { return &m_things; }
    ArcadeList* effects() { return &m_effects; }
    QVector3D camera() const;
    double cameraHeading() const { return game().cameraHeading(); }
    // The camera: behind and above the car on its rig, turning after it, looking at the road just ahead of
    // the car and shaken by a knock; or, in the shop, low in front of the car shown.
    QVector3D cameraPosition() const override;
    QQuaternion cameraRotation() const override;
    double fieldOfView() const override { return game().fieldOfView(); }
    // Steps so far, for what turns and bobs in time with the game.
    double tickCount() const { return double(ticks()); }
    double health() const { return game().health(); }
    double healthMax() const { return game().healthMax(); }
    double steering() const { return game().steering(); }
    int shopLook() const { return game().garage().car().look; }
    bool shopUnlocked() const { return game().garage().unlocked(game().garage().shown()); }
    QString priceText() const { return game().garage().priceText(); }
    QString moneyText() const { return game().garage().moneyText(); }
    // The shown car's speed, turning, health and knock, each as a share of the shop's best and as a figure.
    QVariantList shopStats() const;
    bool newBest() const { return m_newBest; }
    // The rules as they stand, to read (the screen alone changes them).
    const arcade::chase::ChaseGame& game() const { return rules<arcade::chase::ChaseGame>(); }

protected:
    void afterStep() override;
    // The camera's aim keeps the car inside the view of this shape.
    void viewShaped() override { game().setViewAspect(viewAspect()); }

private:
    arcade::chase::ChaseGame& game() { return rules<arcade::chase::ChaseGame>(); }
    // Stores what the rules hand on: a change of the garage's, a game over.
    void keep();
    void playSounds();
    void updateLists();

    ArcadeList m_cars, m_things, m_effects;
    std::vector<QVariantList> m_shownThings; // things stand still: their rows change only as they come and go
    int m_bestBefore = 0;
    bool m_newBest = false;
};

} // namespace oskelund
