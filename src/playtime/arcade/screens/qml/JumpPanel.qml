import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The panel of a game over: every arcade game's score and best, then the money and the way to the ball shop.
GameOverPanel {
    id: panel

    required property JumpScreen jump

    objectName: "jumpGameOver"
    newBest: jump.newBest

    Money {
        anchors.horizontalCenter: parent.horizontalCenter
        amount: panel.jump.money
    }
    Button {
        objectName: "jumpOpenShop"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: panel.jump.canOpenShop
        // A finger still tapping to jump must not open the shop: the button wakes once the hand has rested.
        enabled: panel.model.rested
        text: qsTr("Ball shop")
        glyph: "sparkle"
        onClicked: panel.jump.openShop()
    }
}
