import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The score and the best so far, in English as every arcade game shows them.
Rectangle {
    id: board

    required property ArcadeScreen model

    width: texts.width + 2 * Theme.gap
    height: texts.height + Theme.gap
    radius: Theme.radius
    color: "#e6fffdf9"
    border.color: Theme.line
    border.width: 2

    Column {
        id: texts
        anchors.centerIn: parent

        Text {
            objectName: "arcadeScore"
            text: board.model.scoreText
            color: Theme.accent
            font { family: Theme.fontFamily; pixelSize: Theme.headingText; weight: Font.Bold }
        }
        Text {
            objectName: "arcadeHighScore"
            text: board.model.highScoreText
            color: Theme.softInk
            font { family: Theme.fontFamily; pixelSize: Theme.smallText; weight: Font.DemiBold }
        }
    }
}
