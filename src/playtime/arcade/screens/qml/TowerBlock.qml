import QtQuick
import QtQuick3D
import Oskelund.Arcade3D

// One block of the tower, or a piece of one, in the rules' units.
Model {
    id: block

    required property real centreX
    required property real centreY
    required property real centreZ
    required property real sizeX
    required property real sizeY
    required property real sizeZ
    required property color colour
    property Scene3D scene

    source: "#Cube"
    position: Qt.vector3d(centreX, centreY, centreZ)
    scale: Qt.vector3d(0.01 * sizeX, 0.01 * sizeY, 0.01 * sizeZ)
    materials: Matte { scene: block.scene; tint: block.colour }
}
