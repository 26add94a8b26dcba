import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// A burst of a few small things round the bird, which carries them along: golden sparkles when it flies
// through a ring, feathers when it is hurt. They fly out, drift down and are gone in a second.
Node {
    id: burst

    required property url mesh
    required property PaintedMatte look
    property int count: 10
    property real reach: 3
    property real fall: 0
    property real age: 1 // 0 to 1

    function show() {
        growing.restart()
    }

    visible: age < 1
    NumberAnimation {
        id: growing

        target: burst
        property: "age"
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.OutCubic
    }

    Repeater3D {
        model: burst.count
        Model {
            required property int index
            readonly property real angle: index * 2.4

            source: burst.mesh
            materials: [burst.look]
            position: Qt.vector3d(Math.cos(angle) * burst.reach * burst.age,
                                  Math.sin(angle) * burst.reach * burst.age - burst.fall * burst.age * burst.age,
                                  (index % 3 - 1) * burst.age)
            eulerRotation: Qt.vector3d(burst.age * 300 + index * 40, burst.age * 200, index * 30)
            scale: Qt.vector3d(1, 1, 1).times(1.2 * (1 - burst.age) + 0.2)
        }
    }
}
