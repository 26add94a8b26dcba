import QtQuick
import QtQuick3D

// One block of the tower, or a piece of one, in the rules' units.
Model {
    required property real centreX
    required property real centreY
    required property real centreZ
    required property real sizeX
    required property real sizeY
    required property real sizeZ
    required property color colour

    source: "#Cube"
    position: Qt.vector3d(100 * centreX, 100 * centreY, 100 * centreZ)
    scale: Qt.vector3d(sizeX, sizeY, sizeZ)
    materials: DefaultMaterial { diffuseColor: colour; specularAmount: 0 }
}
