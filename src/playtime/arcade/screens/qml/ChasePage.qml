import QtQuick
import QtQuick3D
import Oskelund.Ui
import Oskelund.Arcade
import Oskelund.Arcade3D

// The car chase: the track round the user's car in 3D, seen from behind and above, the camera turning after
// the car. Before each game the shop shows its cars one at a time with their figures and the start button;
// while driving the health and two steering buttons show; after a crash the score and the play-again button.
ArcadePage {
    id: page

    readonly property ChaseScreen game: model as ChaseScreen
    // The phases of the rules.
    readonly property bool choosing: game.phase === 0
    readonly property bool over: game.phase === 4
    readonly property real tileSize: [192, 192, 200][game.terrain]
    readonly property string tileMesh: ["meadow", "hills", "city"][game.terrain]

    Arcade3DView {
        id: view
        anchors.fill: parent
        screen: page.game
        fogStart: 45
        fogEnd: 100

        PaintedMatte { id: painted; scene: view }
        PaintedMatte { id: paintedCopies; scene: view; copies: true }
        // A car that rammed another shows darker now and then; a car not yet bought shows as a dark shape.
        PaintedMatte { id: darkened; scene: view; tint: "#8a8a8a" }
        PaintedMatte { id: silhouette; scene: view; tint: "#1e2226" }

        // Nine tiles of the ground round the car, one model drawn nine times, so that the ground always
        // reaches the fog.
        Model {
            readonly property int column: Math.floor(page.game.camera.x / page.tileSize)
            readonly property int row: Math.floor(-page.game.camera.z / page.tileSize)
            source: page.game.meshes + page.tileMesh + ".mesh"
            position: Qt.vector3d(column * page.tileSize, 0, -row * page.tileSize)
            materials: [paintedCopies]
            instancing: InstanceList {
                instances: [
                    InstanceListEntry { position: Qt.vector3d(-page.tileSize, 0, page.tileSize) },
                    InstanceListEntry { position: Qt.vector3d(0, 0, page.tileSize) },
                    InstanceListEntry { position: Qt.vector3d(page.tileSize, 0, page.tileSize) },
                    InstanceListEntry { position: Qt.vector3d(-page.tileSize, 0, 0) },
                    InstanceListEntry { position: Qt.vector3d(0, 0, 0) },
                    InstanceListEntry { position: Qt.vector3d(page.tileSize, 0, 0) },
                    InstanceListEntry { position: Qt.vector3d(-page.tileSize, 0, -page.tileSize) },
                    InstanceListEntry { position: Qt.vector3d(0, 0, -page.tileSize) },
                    InstanceListEntry { position: Qt.vector3d(page.tileSize, 0, -page.tileSize) }
                ]
            }
        }

        Repeater3D {
            model: page.game.things
            Model {
                id: thing
                required property vector3d place
                required property int kind
                required property real turn
                readonly property bool item: kind >= 4
                // Far off a thing is drawn larger, up to nearly twice its size, so that it is seen in time to
                // steer; near the car, where it counts, it has its own size.
                readonly property real away: Math.hypot(place.x - page.game.camera.x, place.z - page.game.camera.z)
                readonly property real enlarged: 1 + 0.9 * Math.min(1, Math.max(0, (away - 8) / 18))
                scale: Qt.vector3d(enlarged, enlarged, enlarged)
                source: page.game.meshes + ["cone", "barrel", "rock", "barrier", "coin", "toolbox"][kind] + ".mesh"
                // Items turn and bob, so that they are seen as worth having.
                position: Qt.vector3d(thing.place.x,
                                      thing.place.y + (item ? 0.2 + 0.2 * Math.sin(page.game.ticks * 0.08) : 0),
                                      thing.place.z)
                eulerRotation.y: turn + (item ? page.game.ticks * 2 : 0)
                materials: [painted]
            }
        }

        Repeater3D {
            model: page.game.cars
            Node {
                id: driven
                required property vector3d place
                required property real heading
                required property real drift
                required property real lean
                required property real pitch
                required property real steer
                required property real spin
                required property int look
                required property bool flash
                required property bool user
                required property real health
                required property bool wrecked
                position: driven.place
                eulerRotation.y: heading

                ChaseCar {
                    scene: view
                    meshes: page.game.meshes
                    paint: driven.flash ? darkened : painted
                    look: driven.look
                    drift: driven.drift
                    lean: driven.lean
                    pitch: driven.pitch
                    steer: driven.steer
                    spin: driven.spin
                    user: driven.user
                    health: driven.health
                    wrecked: driven.wrecked
                    facing: -page.game.cameraHeading - driven.heading
                }
            }
        }

        Repeater3D {
            model: page.game.effects
            ChaseBurst {
                required property vector3d place
                scene: view
                position: place
            }
        }

        // The shop's car, turning on the spot.
        ChaseCar {
            visible: page.choosing
            scene: view
            meshes: page.game.meshes
            paint: page.game.shopUnlocked ? painted : silhouette
            look: page.game.shopLook
            user: true
            y: page.game.showroomHeight
            z: -6
            eulerRotation.y: page.game.ticks * 2
        }
    }

    overlay: [
        ChaseHealth {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            visible: !page.choosing
            health: page.game.health
            healthMax: page.game.healthMax
        },
        ChaseSteering {
            anchors.fill: parent
            visible: page.game.phase === 1 || page.game.phase === 2
            game: page.game
        },
        ChaseShop {
            anchors.fill: parent
            visible: page.choosing
            game: page.game
            rested: page.model.rested
        },
        GameOverPanel {
            id: panel
            visible: page.over
            model: page.model
            newBest: page.game.newBest
            anchors.verticalCenterOffset: -50
        },
        Button {
            objectName: "chasePlayAgain"
            anchors { horizontalCenter: parent.horizontalCenter; top: panel.bottom; topMargin: Theme.gap }
            visible: page.over
            // Not under a finger that is still steering: it wakes once the hand has rested.
            enabled: page.model.rested
            glyph: "play"
            text: qsTr("Play again")
            onClicked: page.game.playAgain()
        }
    ]
}
