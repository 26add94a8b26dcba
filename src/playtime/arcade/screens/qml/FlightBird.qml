import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// The bird, looking along -z, with two wings in two parts each that bend with the steering and beat when it
// flaps. While a lost life's protection lasts it swells and shrinks slowly, never hidden and never flashing.
Node {
    id: bird

    required property url meshes
    required property PaintedMatte look
    property vector2d wings // degrees: the wings' roll and sweep with the steering
    property real beat: 0 // degrees: the wings' beat, animated by flap()
    property bool shielded: false
    property real swell: 1

    scale: Qt.vector3d(swell, swell, swell)

    function flap() {
        flapping.restart()
    }

    SequentialAnimation {
        id: flapping

        loops: 3
        NumberAnimation { target: bird; property: "beat"; to: 38; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: bird; property: "beat"; to: -26; duration: 160; easing.type: Easing.InOutQuad }
        NumberAnimation { target: bird; property: "beat"; to: 0; duration: 120; easing.type: Easing.InQuad }
    }

    SequentialAnimation {
        running: bird.shielded
        loops: Animation.Infinite
        onRunningChanged: if (!running) bird.swell = 1
        NumberAnimation { target: bird; property: "swell"; to: 1.3; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { target: bird; property: "swell"; to: 1; duration: 450; easing.type: Easing.InOutSine }
    }

    Model {
        source: bird.meshes + "bird.mesh"
        materials: [bird.look]
    }
    Repeater3D {
        model: 2
        Node {
            required property int index
            readonly property real side: index ? 1 : -1

            position: Qt.vector3d(0.36 * side, 0.12, -0.1)
            eulerRotation: Qt.vector3d(bird.wings.y, 0, side * (bird.beat + bird.wings.x + 8))
            scale.x: side
            Model {
                source: bird.meshes + "wing_inner.mesh"
                materials: [bird.look]
            }
            Node {
                x: 0.84
                eulerRotation.z: bird.beat * 0.6
                Model {
                    source: bird.meshes + "wing_outer.mesh"
                    materials: [bird.look]
                }
            }
        }
    }
}
