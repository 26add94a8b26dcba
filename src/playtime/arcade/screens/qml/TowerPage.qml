import QtQuick
import QtQuick3D
import Oskelund.Arcade
import Oskelund.Ui

// Tower building: the stage's scenery, the tower, the sliding block and the loose pieces in 3D, seen from a
// corner above the top of the tower, under the frame that every arcade page shares. A unit of the rules is
// a hundred of the scene's, the size of Quick 3D's own shapes.
ArcadePage {
    id: page

    readonly property TowerScreen tower: model as TowerScreen

    function place(x, y, z) { return Qt.vector3d(100 * x, 100 * y, 100 * z) }

    View3D {
        id: view
        objectName: "towerView"
        anchors.fill: parent
        camera: camera

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: page.tower.sky
            antialiasingMode: SceneEnvironment.NoAA
        }

        Node {
            position: Qt.vector3d(0, 100 * page.tower.camera, 0)

            PerspectiveCamera {
                id: camera
                position: Qt.vector3d(354, 180, 354)
                eulerRotation: Qt.vector3d(-14, 45, 0)
                fieldOfView: 50
                clipNear: 20
                clipFar: 14000
            }
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-55, 20, 0)
            color: page.tower.lightColour
            brightness: page.tower.lightBrightness
            ambientColor: Qt.rgba(0.42, 0.42, 0.45, 1)
        }

        // The stage's ground and scenery, one model made by the package.
        Model {
            source: page.tower.scenery
            scale: Qt.vector3d(100, 100, 100)
            materials: DefaultMaterial { vertexColorsEnabled: true; specularAmount: 0 }
        }

        Repeater3D {
            model: page.tower.blocks

            TowerBlock {}
        }

        TowerBlock {
            objectName: "movingBlock"
            readonly property var box: page.tower.moving
            visible: box.colour !== undefined
            centreX: box.centreX ?? 0
            centreY: box.centreY ?? 0
            centreZ: box.centreZ ?? 0
            sizeX: box.sizeX ?? 1
            sizeY: box.sizeY ?? 1
            sizeZ: box.sizeZ ?? 1
            colour: box.colour ?? "white"
        }

        Repeater3D {
            model: page.tower.pieces

            TowerBlock {
                required property var turn
                rotation: Qt.quaternion(turn[0], turn[1], turn[2], turn[3])
            }
        }

        // The best score's mark: a gold frame round the tower at the height the best reached.
        Node {
            id: mark
            visible: page.tower.highScoreMark >= 0
            position: page.place(0, Math.max(0, page.tower.highScoreMark - 0.125), 0)

            Repeater3D {
                model: 4

                Model {
                    required property int index
                    source: "#Cube"
                    eulerRotation.y: 90 * index
                    position: Qt.vector3d(index % 2 ? 0 : (index ? -72 : 72), 0, index % 2 ? (index === 1 ? -72 : 72) : 0)
                    scale: Qt.vector3d(0.05, 0.04, 1.5)
                    materials: DefaultMaterial { diffuseColor: Theme.gold; specularAmount: 0 }
                }
            }
            SequentialAnimation on scale {
                id: greet
                running: false
                PropertyAnimation { to: Qt.vector3d(1.25, 3, 1.25); duration: 200; easing.type: Easing.OutQuad }
                PropertyAnimation { to: Qt.vector3d(1, 1, 1); duration: 500; easing.type: Easing.OutBounce }
            }
        }

        Node { id: effects }
    }

    // A perfect drop's glow, and from the seventh in a row a burst of sparks.
    Component {
        id: glowEffect

        Node {
            id: glow
            property var box
            property bool sparkles
            property real age

            position: page.place(box.centreX, box.centreY + box.sizeY / 2, box.centreZ)
            NumberAnimation on age { from: 0; to: 1; duration: 700; onFinished: glow.destroy() }

            Model {
                source: "#Cube"
                scale: Qt.vector3d(glow.box.sizeX + 0.1 + 0.3 * glow.age, 0.02, glow.box.sizeZ + 0.1 + 0.3 * glow.age)
                materials: DefaultMaterial {
                    diffuseColor: "#fffbe8"
                    emissiveFactor: Qt.vector3d(0.8, 0.8, 0.7)
                    opacity: 0.85 * (1 - glow.age)
                    specularAmount: 0
                }
            }
            Repeater3D {
                model: glow.sparkles ? 10 : 0

                Model {
                    required property int index
                    readonly property real angle: index * Math.PI / 5
                    source: "#Cube"
                    position: Qt.vector3d(Math.cos(angle) * (60 + 90 * glow.age), 60 * glow.age - 40 * glow.age * glow.age,
                                          Math.sin(angle) * (60 + 90 * glow.age))
                    eulerRotation: Qt.vector3d(45, 45 + 300 * glow.age, 0)
                    scale: Qt.vector3d(0.08, 0.08, 0.08)
                    materials: DefaultMaterial {
                        diffuseColor: Theme.gold
                        emissiveFactor: Qt.vector3d(0.5, 0.35, 0.1)
                        opacity: 1 - glow.age
                        specularAmount: 0
                    }
                }
            }
        }
    }

    readonly property var glow: page.tower.glow
    onGlowChanged: if (glow.sizeX !== undefined) glowEffect.createObject(effects, {box: glow, sparkles: glow.sparkles})
    readonly property int bestReached: page.tower.bestReached
    onBestReachedChanged: greet.restart()

    // The best, beside its mark.
    Text {
        // Follows the camera as it rises.
        readonly property vector3d at: mark.visible && view.camera && page.tower.camera >= 0
                                       ? view.mapFrom3DScene(page.place(-0.8, page.tower.highScoreMark - 0.125, 0.8))
                                       : Qt.vector3d(0, 0, -1)
        visible: mark.visible && !page.tower.panelShown && at.z > 0
        x: at.x - width - 8
        y: at.y - height / 2
        text: page.model.highScore
        font.family: Theme.fontFamily
        font.pixelSize: 30
        font.bold: true
        color: Theme.gold
        style: Text.Outline
        styleColor: Qt.alpha(Theme.ink, 0.6)
    }

    overlay: GameOverPanel {
        model: page.model
        visible: page.tower.panelShown
        newBest: page.tower.newBest
        picture: "images/playtime/tile_towers.png"
    }
}
