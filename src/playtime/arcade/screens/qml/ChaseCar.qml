import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// One car of the chase: its body drifts, leans and pitches over the hills; the user's car's front wheels
// steer and all four spin (a chaser's wheels are part of its body, as there are several to draw); a chaser
// carries a little health bar that always faces the camera.
Node {
    id: car

    required property Scene3D scene
    required property url meshes
    required property Material paint
    required property int look
    property real drift
    property real lean
    property real pitch
    property real steer
    property real spin
    property bool user
    property real health: 1
    property bool wrecked
    property real facing // the camera's turn less the car's own, for the health bar

    // Where each body's wheels stand: half the track, the height of the axle, and half the wheelbase.
    readonly property var wheels: [[0.66, 0.36, 0.78], [0.7, 0.4, 0.92], [0.66, 0.36, 0.66],
                                   [0.72, 0.42, 0.82], [0.7, 0.34, 0.95], [0.67, 0.36, 0.8]][look]

    Node {
        eulerRotation: Qt.vector3d(car.pitch, car.drift, car.lean)

        Model {
            source: car.meshes + "car" + car.look + ".mesh"
            materials: [car.paint]
        }
        Repeater3D {
            model: car.user ? 4 : 0
            Model {
                required property int index
                readonly property bool front: index < 2
                source: car.meshes + "wheel.mesh"
                position: Qt.vector3d((index % 2 ? 1 : -1) * car.wheels[0], car.wheels[1],
                                      (front ? -1 : 1) * car.wheels[2])
                eulerRotation: Qt.vector3d(car.spin, front ? car.steer : 0, 0)
                materials: [car.paint]
            }
        }
    }
    Node {
        visible: !car.user && !car.wrecked
        y: 2.1
        eulerRotation.y: car.facing

        Model {
            source: "#Cube"
            scale: Qt.vector3d(0.012, 0.0016, 0.002)
            materials: Matte { scene: car.scene; tint: Palette3D.slate; glow: 0.6 }
        }
        Model {
            source: "#Cube"
            x: -0.6 * (1 - car.health)
            z: 0.01
            scale: Qt.vector3d(0.012 * car.health, 0.0011, 0.002)
            materials: Matte { scene: car.scene; tint: Palette3D.gold; glow: 0.8 }
        }
    }
}
