#pragma once

#include "playtime/arcade/basketball/Basketball.h"
#include "playtime/arcade/screens/Arcade3DScreen.h"
#include "playtime/arcade/screens/ArcadeList.h"

#include <QQuaternion>
#include <QUrl>
#include <QVector3D>

namespace oskelund {

// Basketball ("BasketBallShooting"): touch the ball and flick it towards the hoop. The screen hands the
// pointer to the rules in half view heights from the middle, so that their camera ray is the view's, and
// gives the view the camera, the hoop and every ball where the rules last put them.
class BasketballScreen : public oskelund::Arcade3DScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QVector3D hoopPosition READ hoopPosition CONSTANT)
    Q_PROPERTY(QVector3D ringCentre READ ringCentre CONSTANT)
    Q_PROPERTY(double ballRadius READ ballRadius CONSTANT)
    Q_PROPERTY(double courtTilt READ courtTilt CONSTANT)
    Q_PROPERTY(double fenceZ READ fenceZ CONSTANT)
    Q_PROPERTY(oskelund::ArcadeList* balls READ balls CONSTANT)
    Q_PROPERTY(QString powerText READ powerText NOTIFY ticked)
    Q_PROPERTY(QString directionText READ directionText NOTIFY ticked)
    Q_PROPERTY(int goals READ goals NOTIFY ticked)

public:
    static constexpr auto screen = u"BasketBallShooting";

    explicit BasketballScreen(Services& services);

    QVector3D cameraPosition() const override { return toQt(settings().camera.position); }
    QQuaternion cameraRotation() const override { return toQt(settings().camera.rotation); }
    double fieldOfView() const override { return settings().camera.fieldOfView; }
    QVector3D hoopPosition() const { return toQt(settings().hoop); }
    QVector3D ringCentre() const { return toQt(arcade::basketball::Basketball::ringCentre(settings())); }
    double ballRadius() const { return settings().ballRadius; }
    double courtTilt() const { return settings().courtTilt; }
    double fenceZ() const { return settings().fenceZ; }
    ArcadeList* balls() { return &m_balls; }
    QString powerText() const { return game().powerText(); }
    QString directionText() const { return game().directionText(); }
    int goals() const { return game().goals(); }

    const arcade::basketball::Basketball& game() const { return rules<arcade::basketball::Basketball>(); }

protected:
    arcade::Point toPlay(QPointF at, QSizeF area) const override;
    void afterStep() override;

private:
    const arcade::basketball::Settings& settings() const { return game().settings(); }

    ArcadeList m_balls;
};

} // namespace oskelund
