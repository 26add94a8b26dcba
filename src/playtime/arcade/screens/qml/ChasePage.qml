import QtQuick
import QtQuick3D
import Oskelund.Ui
import Oskelund.Arcade

// The car chase: the track round the user's car in 3D, seen from behind and above, the camera turning after
// the car. Before each game the shop shows its cars one at a time with their figures and the start button;
// while driving the health and two steering buttons show; after a crash the score and the play-again button.
ArcadePage {
    id: page

    readonly property ChaseScreen game: model as ChaseScreen
    // The phases of the rules.
    readonly property bool choosing: game.phase === 0
    readonly property bool over: game.phase === 4
    readonly property color sky: "#bfe3f2"
    readonly property real tileSize: [192, 192, 200][game.terrain]
    readonly property string tileMesh: ["meadow", "hills", "city"][game.terrain]
    property real spin

    NumberAnimation on spin { from: 0; to: 360; duration: 3600; loops: Animation.Infinite }

    View3D {
        id: view
        anchors.fill: parent
        camera: page.choosing ? showroomCamera : chaseCamera
        environment: SceneEnvironment {
            clearColor: page.sky
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.NoAA
        }

        DirectionalLight {
            eulerRotation: Qt.vector3d(-55, -35, 0)
            ambientColor: "#8c8c8c"
            brightness: 1
        }
        DefaultMaterial { id: vertexPaint; vertexColorsEnabled: true; specularAmount: 0 }
        DefaultMaterial { id: vertexGlow; vertexColorsEnabled: true; specularAmount: 0; emissiveFactor: Qt.vector3d(0.45, 0.45, 0.45) }
        DefaultMaterial { id: silhouette; diffuseColor: "#20252b"; specularAmount: 0 }

        // The camera rig stays on the car and turns after it; a knock shakes it for a moment.
        Node {
            position: page.game.camera
            eulerRotation.y: -page.game.cameraHeading

            PerspectiveCamera {
                id: chaseCamera
                position: Qt.vector3d(Math.sin(page.spin * 40) * page.game.shake, 6.4, 9.6)
                eulerRotation.x: -21
                fieldOfView: 55
                clipNear: 0.5
                clipFar: 150
            }
        }
        PerspectiveCamera {
            id: showroomCamera
            position: Qt.vector3d(0, page.game.showroomHeight + 2.6, 0.5)
            eulerRotation.x: -14
            fieldOfView: 45
            clipNear: 0.5
            clipFar: 150
        }

        // Nine tiles of the ground round the car, so that the ground reaches beyond what the camera sees.
        Repeater3D {
            model: 9
            Model {
                required property int index
                readonly property int column: Math.floor(page.game.camera.x / page.tileSize) + index % 3 - 1
                readonly property int row: Math.floor(-page.game.camera.z / page.tileSize) + Math.floor(index / 3) - 1
                source: page.game.meshes + page.tileMesh + ".mesh"
                position: Qt.vector3d(column * page.tileSize, 0, -row * page.tileSize)
                materials: [vertexPaint]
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
                opacity: 1 - Math.max(0, Math.min(1, (thing.place.minus(page.game.camera).length() - 55) / 15))
                source: page.game.meshes + ["cone", "barrel", "rock", "barrier", "coin", "toolbox"][kind] + ".mesh"
                // Items turn and bob, so that they are seen as worth having.
                position: Qt.vector3d(thing.place.x,
                                      thing.place.y + (item ? 0.2 + 0.2 * Math.sin(page.spin * Math.PI / 90) : 0),
                                      thing.place.z)
                eulerRotation.y: turn + (item ? page.spin * 2 : 0)
                materials: [vertexPaint]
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
                // Far off, a car fades into the haze before it goes.
                opacity: 1 - Math.max(0, Math.min(1, (driven.place.minus(page.game.camera).length() - 55) / 15))

                ChaseCar {
                    meshes: page.game.meshes
                    paint: vertexPaint
                    glow: vertexGlow
                    look: driven.look
                    drift: driven.drift
                    lean: driven.lean
                    pitch: driven.pitch
                    steer: driven.steer
                    spin: driven.spin
                    flash: driven.flash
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
                position: place
            }
        }

        // The shop's car, turning on the spot; a car not yet bought shows as a dark shape.
        ChaseCar {
            visible: page.choosing
            meshes: page.game.meshes
            paint: page.game.shopUnlocked ? vertexPaint : silhouette
            glow: vertexGlow
            look: page.game.shopLook
            user: true
            y: page.game.showroomHeight
            z: -6
            eulerRotation.y: page.spin * 100 / 36
        }
    }

    // Far off, the ground melts into the sky, as haze would hide it.
    Rectangle {
        anchors { left: parent.left; right: parent.right }
        visible: !page.choosing && page.game.terrain !== 2 // in the city the buildings close the view
        y: parent.height * 0.2 - height * 0.6
        height: parent.height * 0.22
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(page.sky, 0) }
            GradientStop { position: 0.55; color: Qt.alpha(page.sky, 0.9) }
            GradientStop { position: 0.7; color: Qt.alpha(page.sky, 0.55) }
            GradientStop { position: 1; color: Qt.alpha(page.sky, 0) }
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
            glyph: "repeat"
            text: qsTr("Play again")
            onClicked: page.game.playAgain()
        }
    ]
}
