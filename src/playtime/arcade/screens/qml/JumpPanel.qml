import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The panel of a game over: every arcade game's score and best, then the money. The way to the ball shop lies
// beside the play, in the page's corner.
GameOverPanel {
    id: panel

    required property JumpScreen jump

    objectName: "jumpGameOver"
    newBest: jump.newBest

    Money {
        anchors.horizontalCenter: parent.horizontalCenter
        amount: panel.jump.money
    }
}
