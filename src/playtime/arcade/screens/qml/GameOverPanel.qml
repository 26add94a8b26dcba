import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The panel at a game's end: the game's picture for how it ended, the score, and the best, marked when this
// game has just set it. What a game puts inside it comes below the best.
Rectangle {
    id: panel

    required property ArcadeScreen model
    property string picture
    property bool newBest: false
    // A game that keeps no best shows only the score.
    property bool showBest: true
    default property alias content: column.data

    objectName: "arcadeGameOver"
    anchors.centerIn: parent
    width: 460
    height: column.height + 2 * Theme.margin
    radius: 2 * Theme.radius
    color: Theme.card
    border.color: Theme.gold
    border.width: 6
    scale: visible ? 1 : 0.6
    Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gap

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.picture !== ""
            source: panel.picture ? Theme.picture(panel.picture) : ""
            width: 180
            height: 180
            sourceSize.width: 360
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "arcadePanelScore"
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.model.scoreText
            color: Theme.accent
            font { family: Theme.fontFamily; pixelSize: Theme.titleText; weight: Font.Bold }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.showBest
            spacing: Theme.gap / 2

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.newBest
                name: "star"
                color: Theme.gold
                size: 34
            }
            Text {
                objectName: "arcadePanelHighScore"
                anchors.verticalCenter: parent.verticalCenter
                text: panel.model.highScoreText
                color: panel.newBest ? Theme.ink : Theme.softInk
                font { family: Theme.fontFamily; pixelSize: Theme.largeText; weight: Font.DemiBold }
            }
        }
    }
}
