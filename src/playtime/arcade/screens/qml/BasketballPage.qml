import QtQuick
import QtQuick3D
import Oskelund.Ui
import Oskelund.Arcade
import Oskelund.Arcade3D

// Basketball: the court seen from behind the ball, the hoop ahead. Every press and drag goes to the rules,
// which find the ball under the pointer with the same camera that draws it. The read-outs, the reset button
// and the star of a goal lie above the play area.
ArcadePage {
    id: page

    readonly property BasketballScreen game: model as BasketballScreen

    showScores: false

    Arcade3DView {
        id: scene
        objectName: "basketballScene"
        anchors.fill: parent
        screen: page.game
        fogStart: 18
        fogEnd: 50

        Matte { id: coloured; scene: scene; tint: "white" }

        // The ground tilts as the rules' floor does, down towards the hoop.
        Model {
            source: page.game.meshes + "court.mesh"
            eulerRotation.x: -page.game.courtTilt
            materials: [coloured]
        }
        Model {
            source: page.game.meshes + "fence.mesh"
            z: page.game.fenceZ
            materials: [coloured]
        }
        Node {
            position: page.game.hoopPosition

            Model { source: page.game.meshes + "hoop.mesh"; materials: [coloured] }
            Model { source: page.game.meshes + "rim.mesh"; materials: [coloured] }
            Model {
                id: net
                source: page.game.meshes + "net.mesh"
                materials: [coloured]
                // The net swings as a ball drops through it.
                pivot: Qt.vector3d(0.088, 2.874, 1.109)
                position: pivot
                SequentialAnimation {
                    id: swish
                    NumberAnimation { target: net; property: "scale.y"; to: 1.18; duration: 140; easing.type: Easing.OutQuad }
                    NumberAnimation { target: net; property: "scale.y"; to: 1; duration: 420; easing.type: Easing.OutBack }
                }
            }
        }
        Model {
            source: page.game.meshes + "tree.mesh"
            materials: [coloured]
            instancing: InstanceList {
                instances: [
                    InstanceListEntry { position: Qt.vector3d(-7, 0, -11); scale: Qt.vector3d(1.2, 1.3, 1.2) },
                    InstanceListEntry { position: Qt.vector3d(-2.5, 0, -12.5); scale: Qt.vector3d(1, 1.1, 1) },
                    InstanceListEntry { position: Qt.vector3d(3.5, 0, -11.5); scale: Qt.vector3d(1.3, 1.5, 1.3) },
                    InstanceListEntry { position: Qt.vector3d(8.5, 0, -12); scale: Qt.vector3d(1, 1.2, 1) },
                    InstanceListEntry { position: Qt.vector3d(-11, 0, -6); scale: Qt.vector3d(1.4, 1.4, 1.4) },
                    InstanceListEntry { position: Qt.vector3d(11.5, 0, -4); scale: Qt.vector3d(1.2, 1.3, 1.2) },
                    InstanceListEntry { position: Qt.vector3d(-10, 0, 1); scale: Qt.vector3d(1.1, 1.2, 1.1) },
                    InstanceListEntry { position: Qt.vector3d(10, 0, 2); scale: Qt.vector3d(1.3, 1.2, 1.3) },
                    InstanceListEntry { position: Qt.vector3d(-14, 0, -16); scale: Qt.vector3d(1.6, 1.8, 1.6) },
                    InstanceListEntry { position: Qt.vector3d(0.5, 0, -20); scale: Qt.vector3d(1.8, 2, 1.8) },
                    InstanceListEntry { position: Qt.vector3d(15, 0, -17); scale: Qt.vector3d(1.5, 1.7, 1.5) },
                    InstanceListEntry { position: Qt.vector3d(-6, 0, -26); scale: Qt.vector3d(2, 2.2, 2) },
                    InstanceListEntry { position: Qt.vector3d(8, 0, -28); scale: Qt.vector3d(2, 2.3, 2) }
                ]
            }
        }
        Repeater3D {
            model: page.game.balls

            Model {
                required property real bx
                required property real by
                required property real bz
                required property quaternion turn

                source: page.game.meshes + "ball.mesh"
                position: Qt.vector3d(bx, by, bz)
                rotation: turn
                scale: Qt.vector3d(page.game.ballRadius, page.game.ballRadius, page.game.ballRadius)
                materials: [coloured]
            }
        }
    }

    readonly property int goals: page.game.goals
    onGoalsChanged: {
        swish.restart()
        const ring = scene.mapFrom3DScene(page.game.ringCentre)
        burst.x = ring.x
        burst.y = ring.y
        burstMotion.restart()
    }

    // Gold stars that burst from the ring at a goal: made once, so that a goal costs the tick nothing.
    Item {
        id: burst

        property real progress: 1

        visible: progress < 1

        Repeater {
            model: 6

            Icon {
                required property int index
                readonly property real angle: index * Math.PI / 3 - Math.PI / 2
                name: "star"
                size: 36
                color: Theme.gold
                x: -size / 2 + Math.cos(angle) * 70 * burst.progress
                y: -size / 2 + Math.sin(angle) * 70 * burst.progress
                opacity: 1 - burst.progress
            }
        }
        NumberAnimation {
            id: burstMotion
            target: burst
            property: "progress"
            from: 0
            to: 1
            duration: 800
            easing.type: Easing.OutCubic
        }
    }

    overlay: [
        Rectangle {
            objectName: "basketballReadOuts"
            x: Theme.gap
            y: Theme.gap
            width: readOuts.width + 2 * Theme.gap
            height: readOuts.height + Theme.gap
            radius: Theme.radius
            color: "#e6fffdf9"
            border.color: Theme.line
            border.width: 2

            Column {
                id: readOuts
                anchors.centerIn: parent

                Text {
                    objectName: "basketballScore"
                    text: page.model.scoreText
                    color: Theme.accent
                    font { family: Theme.fontFamily; pixelSize: Theme.headingText; weight: Font.Bold }
                }
                Text {
                    objectName: "basketballPower"
                    text: qsTr("Power") + "  " + page.game.powerText
                    color: Theme.softInk
                    font { family: Theme.fontFamily; pixelSize: Theme.smallText; weight: Font.DemiBold }
                }
                Text {
                    objectName: "basketballDirection"
                    text: qsTr("Direction") + "  " + page.game.directionText
                    color: Theme.softInk
                    font { family: Theme.fontFamily; pixelSize: Theme.smallText; weight: Font.DemiBold }
                }
            }
        },
        ArcadeButton {
            objectName: "basketballReset"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
            glyph: "home"
            text: qsTr("Home")
            onClicked: page.model.pressControl("Cancel")
        }
    ]
}
