import QtQuick
import QtQuick3D
import Oskelund.Ui

// A perfect drop's glow on the block it placed, and from the seventh in a row a burst of sparks. Hidden
// between drops; show() plays it once. In the rules' units.
Node {
    id: glow

    property var box: ({centreX: 0, centreY: 0, centreZ: 0, sizeX: 1, sizeY: 1, sizeZ: 1})
    property bool sparkles: false
    property real age: 1

    function show(block) {
        box = block
        sparkles = block.sparkles
        fade.restart()
    }

    visible: age < 1
    position: Qt.vector3d(box.centreX, box.centreY + box.sizeY / 2, box.centreZ)

    NumberAnimation { id: fade; target: glow; property: "age"; from: 0; to: 1; duration: 700 }

    Model {
        source: "#Cube"
        scale: Qt.vector3d(0.01 * (glow.box.sizeX + 0.1 + 0.3 * glow.age), 0.0002,
                           0.01 * (glow.box.sizeZ + 0.1 + 0.3 * glow.age))
        materials: DefaultMaterial {
            diffuseColor: "#fffbe8"
            emissiveFactor: Qt.vector3d(0.8, 0.8, 0.7)
            opacity: 0.85 * (1 - glow.age)
            specularAmount: 0
        }
    }
    Repeater3D {
        model: 10

        Model {
            required property int index
            readonly property real angle: index * Math.PI / 5

            visible: glow.sparkles
            source: "#Cube"
            position: Qt.vector3d(Math.cos(angle) * (0.6 + 0.9 * glow.age), 0.6 * glow.age - 0.4 * glow.age * glow.age,
                                  Math.sin(angle) * (0.6 + 0.9 * glow.age))
            eulerRotation: Qt.vector3d(45, 45 + 300 * glow.age, 0)
            scale: Qt.vector3d(0.0008, 0.0008, 0.0008)
            materials: DefaultMaterial {
                diffuseColor: Theme.gold
                emissiveFactor: Qt.vector3d(0.5, 0.35, 0.1)
                opacity: 1 - glow.age
                specularAmount: 0
            }
        }
    }
}
