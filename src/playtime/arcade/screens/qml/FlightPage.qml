import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// Sky flight: the bird over the ground, steered by holding or dragging anywhere on the play area, or by the
// arrow keys; the lives at the top left. The ring's number is the only score.
ArcadePage {
    id: page

    readonly property FlightScreen game: model as FlightScreen

    showScores: false

    FlightWorld {
        anchors.fill: parent
        game: page.game
    }

    overlay: Row {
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
    }
}
