import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The panel of a game over: the round's score, the best (marked when the round set it), the money, and the
// way to the ball shop.
Rectangle {
    id: panel

    // One screen under two names: its score texts are those of every arcade game.
    required property ArcadeScreen model
    required property JumpScreen jump

    anchors.centerIn: parent
    width: 440
    height: column.height + 2 * Theme.margin
    radius: 2 * Theme.radius
    color: Theme.card
    border.color: Theme.gold
    border.width: 6
    scale: visible ? 1 : 0.6
    Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }

    // Taps on the panel are not jumps, and the rules take none while it is shown.
    MouseArea { anchors.fill: parent }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gap

        Text {
            objectName: "jumpPanelScore"
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.model.scoreText
            color: Theme.accent
            font { family: Theme.fontFamily; pixelSize: Theme.titleText; weight: Font.Bold }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap / 2

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.jump.newBest
                name: "star"
                color: Theme.gold
                size: 34
            }
            Text {
                objectName: "jumpPanelHighScore"
                anchors.verticalCenter: parent.verticalCenter
                text: panel.model.highScoreText
                color: panel.jump.newBest ? Theme.ink : Theme.softInk
                font { family: Theme.fontFamily; pixelSize: Theme.largeText; weight: Font.DemiBold }
            }
        }
        Money {
            anchors.horizontalCenter: parent.horizontalCenter
            amount: panel.jump.money
        }
        Button {
            objectName: "jumpOpenShop"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.jump.canOpenShop
            text: qsTr("Ball shop")
            glyph: "sparkle"
            onClicked: panel.jump.openShop()
        }
    }
}
