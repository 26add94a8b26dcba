import QtQuick
import QtQuick3D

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

    source: "#Cube"
    position: Qt.vector3d(centreX, centreY, centreZ)
    scale: Qt.vector3d(0.01 * sizeX, 0.01 * sizeY, 0.01 * sizeZ)
    // Quick 3D's own material: the shared matte one drew every block white here. Near things need no fog.
    materials: DefaultMaterial { diffuseColor: block.colour; specularAmount: 0 }
}
