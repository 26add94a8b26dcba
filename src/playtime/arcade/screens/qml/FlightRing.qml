import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// The ring, as wide as the bird may pass through, spinning about its own axis. It flashes and shakes when
// it is missed.
Node {
    id: ring

    required property url meshes
    required property PaintedMatte look
    property real radius: 3
    property real spin: 0
    property real flash: 0 // 0 to 1: how red it shows after a miss

    function missed() {
        missing.restart()
    }

    SequentialAnimation {
        id: missing

        NumberAnimation { target: ring; property: "flash"; to: 1; duration: 80 }
        NumberAnimation { target: ring; property: "flash"; to: 0; duration: 900 }
    }

    Model {
        source: ring.meshes + "ring.mesh"
        eulerRotation.z: ring.spin
        x: Math.sin(ring.flash * 40) * ring.flash * 0.5
        scale: Qt.vector3d(ring.radius, ring.radius, ring.radius)
        materials: PaintedMatte {
            scene: ring.look.scene
            tint: Qt.tint("white", Qt.rgba(0.78, 0.3, 0.2, ring.flash))
        }
    }
}
