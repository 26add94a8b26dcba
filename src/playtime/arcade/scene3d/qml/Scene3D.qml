import QtQuick
import QtQuick3D

// The frame of every 3D arcade page: a view with one camera, one sun and the sky as its clear colour. Far
// things fade into the sky, in every material made with `Matte { scene: ... }`: from `fogStart` on they
// take on the sky's colour, and at `fogEnd` they are sky, which is where the camera stops seeing. A game
// removes what lies beyond `fogEnd` (`inSight`), so nothing is drawn that cannot be seen and nothing pops.
//
// No shadows, no image lighting, no antialiasing: each costs the software renderer as much as the whole
// scene again.
View3D {
    id: scene

    property color sky: Palette3D.sky
    property real fogStart: 40
    property real fogEnd: 80
    // Where the camera stands and looks, and its vertical field of view in degrees.
    property alias eye: eye
    // The sun, whose direction a page may turn.
    property alias sun: sun

    // Whether a place is near enough to be seen at all.
    function inSight(place: vector3d): bool {
        return place.minus(eye.position).length() < fogEnd
    }

    // Drawn straight into the window's scene rather than into a texture of its own that is then copied:
    // a third to a half quicker on the software renderer (measured), and nothing here needs the texture.
    renderMode: View3D.Inline
    camera: eye
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: scene.sky
        antialiasingMode: SceneEnvironment.NoAA
    }

    // Drawn inline, the view clears nothing: the sky behind it is this.
    Rectangle {
        anchors.fill: parent
        z: -1
        color: scene.sky
    }

    PerspectiveCamera {
        id: eye
        fieldOfView: 50
        clipNear: 0.1
        clipFar: scene.fogEnd * 1.05
    }

    DirectionalLight {
        id: sun
        eulerRotation: Qt.vector3d(-40, -30, 0)
        color: Palette3D.sunlight
        ambientColor: Palette3D.shade
        brightness: 1
        castsShadow: false
    }
}
