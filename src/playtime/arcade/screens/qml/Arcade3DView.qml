import QtQuick
import Oskelund.Arcade
import Oskelund.Arcade3D

// The 3D view of an arcade page, on the camera of its screen's rules: the eye follows the screen's read-outs,
// and the screen hears of the view's shape, by which a window narrower than 4:3 sees as much to either side.
Scene3D {
    id: view

    required property Arcade3DScreen screen

    eye.position: screen.cameraPosition
    eye.rotation: screen.cameraRotation
    eye.fieldOfView: screen.fieldOfView

    readonly property real aspect: height > 0 ? width / height : 4 / 3
    onAspectChanged: screen.viewAspect = aspect
    Component.onCompleted: screen.viewAspect = aspect
}
