import QtQuick
import QtQuick3D
import Oskelund.Arcade
import Oskelund.Arcade3D
import Oskelund.Ui

// Tower building: the stage's scenery, the tower, the sliding block and the loose pieces in 3D, seen from a
// corner above the top of the tower, in the frame of every 3D page and under that of every arcade page.
ArcadePage {
    id: page

    readonly property TowerScreen tower: model as TowerScreen


    Arcade3DView {
        id: view
        objectName: "towerView"
        anchors.fill: parent
        screen: page.tower
        sky: page.tower.sky
        // The far ground lies 120 units out and melts into the sky there.
        fogStart: 50
        fogEnd: 125
        sun.eulerRotation: Qt.vector3d(-55, 20, 0)
        sun.color: page.tower.lightColour
        sun.brightness: page.tower.lightBrightness

        Matte { id: gold; scene: view; tint: Theme.gold }

        // The stage's ground and scenery, one model made by the package.
        Model {
            source: page.tower.scenery
            materials: PaintedMatte { scene: view }
        }

        Repeater3D {
            model: page.tower.blocks

            // Those far below the top are out of sight, and cost nothing when they are not drawn.
            TowerBlock {
                scene: view
                visible: centreY > page.tower.camera - 6
            }
        }

        TowerBlock {
            objectName: "movingBlock"
            scene: view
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
                scene: view
                rotation: Qt.quaternion(turn[0], turn[1], turn[2], turn[3])
            }
        }

        // The best score's mark: a gold frame round the tower at the height the best reached.
        Node {
            id: mark
            visible: page.tower.highScoreMark >= 0
            position: Qt.vector3d(0, Math.max(0, page.tower.highScoreMark - 0.125), 0)

            Repeater3D {
                model: 4

                Model {
                    required property int index
                    source: "#Cube"
                    eulerRotation.y: 90 * index
                    position: Qt.vector3d(index % 2 ? 0 : (index ? -0.72 : 0.72), 0, index % 2 ? (index === 1 ? -0.72 : 0.72) : 0)
                    scale: Qt.vector3d(0.0005, 0.0004, 0.015)
                    materials: gold
                }
            }
            SequentialAnimation on scale {
                id: greet
                running: false
                PropertyAnimation { to: Qt.vector3d(1.25, 3, 1.25); duration: 200; easing.type: Easing.OutQuad }
                PropertyAnimation { to: Qt.vector3d(1, 1, 1); duration: 500; easing.type: Easing.OutBounce }
            }
        }

        // Two glows in turn, so that one may still fade while the next drop is made.
        TowerGlow { id: firstGlow }
        TowerGlow { id: secondGlow }
    }

    property bool glowTurn: false
    readonly property var glow: page.tower.glow
    onGlowChanged: {
        if (glow.sizeX === undefined)
            return
        (glowTurn ? secondGlow : firstGlow).show(glow)
        glowTurn = !glowTurn
    }
    readonly property int bestReached: page.tower.bestReached
    onBestReachedChanged: greet.restart()

    // The best, beside its mark.
    Text {
        // Follows the camera as it rises.
        readonly property vector3d at: mark.visible && view.camera && page.tower.camera >= 0
                                       ? view.mapFrom3DScene(Qt.vector3d(-0.8, page.tower.highScoreMark - 0.125, 0.8))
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
