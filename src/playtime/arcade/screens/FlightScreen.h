#pragma once

#include "playtime/arcade/flight/FlightGame.h"
#include "playtime/arcade/screens/Arcade3DScreen.h"

#include <QColor>
#include <QQuaternion>
#include <QUrl>
#include <QVariantList>
#include <QVector2D>
#include <QVector3D>

namespace oskelund {

// Sky flight ("SFGGame"): the bird, its ring and the ground that repeats, in the scene's own coordinates,
// where the bird flies along -z. The view draws them; the screen plays the game's sounds and tells the view
// of the moments it shows with an effect.
class FlightScreen final : public oskelund::Arcade3DScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QVector3D birdAt READ birdAt NOTIFY ticked)
    Q_PROPERTY(QVector3D birdTurn READ birdTurn NOTIFY ticked)
    Q_PROPERTY(QVector2D wings READ wings NOTIFY ticked)
    Q_PROPERTY(bool birdShown READ birdShown NOTIFY ticked)
    Q_PROPERTY(bool birdShielded READ birdShielded NOTIFY ticked)
    Q_PROPERTY(QVector3D ringAt READ ringAt NOTIFY ticked)
    Q_PROPERTY(double ringSpin READ ringSpin NOTIFY ticked)
    Q_PROPERTY(double ringRadius READ ringRadius CONSTANT)
    Q_PROPERTY(int ringNumber READ score NOTIFY ticked)
    Q_PROPERTY(int lives READ lives NOTIFY ticked)
    Q_PROPERTY(bool over READ over NOTIFY ticked)
    // Before the first ring is reached and while nothing has steered yet: the picture of how to steer.
    Q_PROPERTY(bool showHowToSteer READ showHowToSteer NOTIFY ticked)
    Q_PROPERTY(int mostLives READ mostLives CONSTANT)
    Q_PROPERTY(QVariantList pieces READ pieces NOTIFY piecesMoved)
    Q_PROPERTY(QVariantList scenery READ scenery CONSTANT)
    Q_PROPERTY(QColor sky READ sky CONSTANT)
    Q_PROPERTY(QColor sun READ sun CONSTANT)
    Q_PROPERTY(QColor shade READ shade CONSTANT)
    Q_PROPERTY(QVector3D sunTurn READ sunTurn CONSTANT)

public:
    explicit FlightScreen(Services& services);

    const arcade::flight::FlightGame& flight() const { return rules<arcade::flight::FlightGame>(); }

    QVector3D birdAt() const { return scene(flight().bird().position); }
    // Degrees about x (nose up), y and z (roll to the left), as the scene turns a node.
    QVector3D birdTurn() const;
    // The wings' roll and sweep with the steering, in degrees.
    QVector2D wings() const;
    // Gone a while after its death, and drawn until then.
    bool birdShown() const { return !flight().bird().gone; }
    // While a lost life's protection lasts: the view shows it by a slow swell of the bird, which never leaves
    // the view nor flashes.
    bool birdShielded() const;
    // The camera follows from behind and above, turning a little with the steering.
    QVector3D cameraPosition() const override;
    QQuaternion cameraRotation() const override;
    // Vertical, in degrees: as much to either side as a window of 4:3 shows, however narrow the window, so
    // that a ring off to one side is seen as in the window the rings were placed for; and never less upward.
    double fieldOfView() const override;
    QVector3D ringAt() const { return scene(flight().ring().position); }
    double ringSpin() const { return flight().ring().spin; }
    double ringRadius() const { return flight().settings().ringSize; }
    int lives() const { return flight().bird().lives; }
    bool over() const { return flight().over(); }
    bool showHowToSteer() const { return flight().score() == 1 && !m_steered && !over(); }
    int mostLives() const { return flight().settings().lives; }
    QVariantList pieces() const;
    QVariantList scenery() const;
    QColor sky() const { return m_light.sky; }
    QColor sun() const { return m_light.sun; }
    QColor shade() const { return m_light.shade; }
    QVector3D sunTurn() const { return m_light.turn; }

    // The lights of the times of day, one after the other at each flight while the app runs.
    struct Light {
        QColor sky, sun, shade;
        QVector3D turn; // of the sun, in degrees, as the scene turns a node
    };
    static const std::vector<Light>& timesOfDay();

signals:
    void passed();
    void missed();
    void hurt();
    void died();
    void flapped();
    // A piece of the ground was moved to the front: seldom, so the view reads the pieces only then.
    void piecesMoved();

protected:
    void afterStep() override;
    // A long sideways drag steers the bird; only the exit button and the back key leave.
    bool swipeLeaves() const override { return false; }

private:
    static QVector3D scene(arcade::flight::Vec3 at) { return {float(at.x), float(at.y), float(-at.z)}; }
    arcade::flight::FlightGame& game() { return rules<arcade::flight::FlightGame>(); }

    Light m_light;
    bool m_steered = false;
    std::vector<double> m_pieces; // as the view last read them
};

} // namespace oskelund
