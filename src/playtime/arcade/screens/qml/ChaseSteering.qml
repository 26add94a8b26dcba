import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// Two large buttons in the lower corners that steer while they are held, for a hand that finds a button
// easier than half of the screen. The arrow keys and a finger held on either half steer too.
Item {
    id: steering

    required property ChaseScreen game

    Repeater {
        model: [-1, 1]

        Rectangle {
            id: button
            required property int modelData
            objectName: modelData < 0 ? "chaseSteerLeft" : "chaseSteerRight"
            anchors { bottom: parent.bottom; margins: 2 * Theme.gap }
            x: modelData < 0 ? 2 * Theme.gap : steering.width - width - 2 * Theme.gap
            width: 120
            height: 120
            radius: width / 2
            color: held.pressed ? "#f2eeab2b" : "#c8fffdf9"
            border.color: held.pressed ? Theme.card : Theme.line
            border.width: 3

            Accessible.role: Accessible.Button
            Accessible.name: modelData < 0 ? qsTr("Steer left") : qsTr("Steer right")

            Icon {
                anchors.centerIn: parent
                name: button.modelData < 0 ? "back" : "next"
                color: held.pressed ? Theme.card : Theme.accent
                size: 64
            }
            MouseArea {
                id: held
                anchors.fill: parent
                onPressed: steering.game.holdSteer(button.modelData)
                onReleased: steering.game.holdSteer(0)
                onCanceled: steering.game.holdSteer(0)
            }
        }
    }
}
