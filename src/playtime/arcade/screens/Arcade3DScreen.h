#pragma once

#include "playtime/arcade/screens/ArcadeScreen.h"
#include "playtime/arcade/screens/ViewSpace.h"

namespace oskelund {

// The host of an arcade game drawn in 3D. The camera is the rules': the page binds its eye to these
// read-outs, so that what the rules find under the pointer is what the user sees. The game's models are
// package files in a folder of their own. The 3D screens name this class with its namespace, without which
// qmllint does not find what they inherit.
class Arcade3DScreen : public ArcadeScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY ticked)
    Q_PROPERTY(QQuaternion cameraRotation READ cameraRotation NOTIFY ticked)
    Q_PROPERTY(double fieldOfView READ fieldOfView NOTIFY ticked)
    // The folder of the game's models, to which the view adds a model's file name.
    Q_PROPERTY(QUrl meshes READ meshes CONSTANT)
    // The view's width over its height, as the page lays it out: a game whose camera sees as much to either
    // side in a window narrower than 4:3 reads it (`arcade::fieldOfViewFor`).
    Q_PROPERTY(double viewAspect READ viewAspect WRITE setViewAspect NOTIFY ticked)

public:
    // `models` names the game's folder of models in the package; the rest as for every arcade screen.
    Arcade3DScreen(Services& services, const QString& name, const QString& view,
                   std::unique_ptr<arcade::Rules> rules, const QString& music, const QString& models);

    virtual QVector3D cameraPosition() const = 0;
    virtual QQuaternion cameraRotation() const = 0;
    // Vertical, in degrees.
    virtual double fieldOfView() const = 0;
    QUrl meshes() const { return m_meshes; }
    double viewAspect() const { return m_viewAspect; }
    void setViewAspect(double aspect);

    // The menus offer a screen of this class only where the window draws in 3D.
    static constexpr ScreenDrawing drawing = ScreenDrawing::In3D;

protected:
    // After the view's shape has changed, for rules that need it.
    virtual void viewShaped() {}

private:
    QUrl m_meshes;
    double m_viewAspect = 4.0 / 3;
};

} // namespace oskelund
