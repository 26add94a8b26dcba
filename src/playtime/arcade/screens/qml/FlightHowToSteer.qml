import QtQuick
import Oskelund.Ui

// How to steer, without a word: a fingertip, and round it the four ways that a held finger moves the bird.
// It breathes slowly, so that it is noticed and never flashes.
Item {
    id: hint

    width: 300
    height: 300

    Rectangle {
        anchors.centerIn: parent
        width: 74
        height: 74
        radius: width / 2
        color: "#d9fffdf9"
        border.color: Theme.accent
        border.width: 5

        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: hint.visible
            NumberAnimation { to: 0.85; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    Repeater {
        // Right, down, left and up.
        model: [0, 90, 180, 270]

        Item {
            required property int modelData

            anchors.centerIn: parent
            width: hint.width
            height: hint.height
            rotation: modelData

            // On a pale disc of its own, so that it reads over the bird, the ground and the sky alike.
            Rectangle {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 66
                height: 66
                radius: width / 2
                color: "#d9fffdf9"

                Icon {
                    anchors.centerIn: parent
                    name: "next"
                    color: Theme.accent
                    size: 48
                }
            }
        }
    }
}
