import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// Sky flight: the bird over the ground, steered by holding or dragging anywhere on the play area, or by the
// arrow keys; the lives at the top left, and a lost one shown as it goes. The ring's number is the only
// score, shown on the panel at the end with the way to fly again.
ArcadePage {
    id: page

    readonly property FlightScreen game: model as FlightScreen

    showScores: false

    FlightWorld {
        id: world
        anchors.fill: parent
        game: page.game
    }

    overlay: [
        Row {
            objectName: "flightLives"
            x: Theme.gap
            y: Theme.gap
            spacing: 6

            Repeater {
                model: page.game.mostLives
                Text {
                    required property int index

                    text: "\u2665"
                    color: index < page.game.lives ? "#c8643b" : "#d8cfc4"
                    style: Text.Outline
                    styleColor: "#faf5ec"
                    font.pixelSize: 44
                }
            }
        },
        // A life lost is shown as it happens: one large heart that swells and fades in the middle of the view.
        Text {
            id: lostLife
            objectName: "flightLifeLost"
            anchors.centerIn: parent
            opacity: 0
            text: "\u2665"
            color: "#c8643b"
            style: Text.Outline
            styleColor: "#faf5ec"
            font.pixelSize: 160

            SequentialAnimation {
                id: loseLife
                ParallelAnimation {
                    NumberAnimation { target: lostLife; property: "opacity"; from: 0; to: 0.9; duration: 150 }
                    NumberAnimation { target: lostLife; property: "scale"; from: 0.6; to: 1.2; duration: 450 }
                }
                NumberAnimation { target: lostLife; property: "opacity"; to: 0; duration: 650 }
            }
        },
        // Beside the bird, on its right where there is room, so that it never hides the bird it tells of.
        FlightHowToSteer {
            objectName: "flightHowToSteer"

            readonly property rect bird: visible ? world.birdBox() : Qt.rect(0, 0, 0, 0)
            readonly property bool roomOnTheRight: bird.x + bird.width + Theme.gap + width <= parent.width

            x: roomOnTheRight ? bird.x + bird.width + Theme.gap : bird.x - Theme.gap - width
            y: Math.max(0, Math.min(parent.height - height, bird.y + bird.height / 2 - height / 2))
            visible: page.game.showHowToSteer && page.model.drawable
        },
        GameOverPanel {
            id: panel
            objectName: "flightGameOver"
            visible: page.game.over
            model: page.model
            showBest: false
            anchors.verticalCenterOffset: -50
        },
        Button {
            objectName: "flightPlayAgain"
            anchors { horizontalCenter: parent.horizontalCenter; top: panel.bottom; topMargin: Theme.gap }
            visible: page.game.over
            enabled: page.model.rested
            glyph: "play"
            text: qsTr("Play again")
            onClicked: page.model.pressControl("Submit")
        }
    ]

    Component.onCompleted: {
        // The last life's loss shows the panel instead.
        game.missed.connect(() => { if (!game.over) loseLife.restart() })
        game.hurt.connect(() => { if (!game.over) loseLife.restart() })
    }
}
