import QtQuick
import Oskelund.Ui

// Where a shot lands. Its ring is as large as the reach of a shot, so the player sees what will count.
Item {
    id: sight

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#1ffffdf9"
        border.color: Theme.card
        border.width: 7
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        color: "transparent"
        border.color: "#c0563d"
        border.width: 4
    }
    Repeater {
        model: 4

        Rectangle {
            required property int index

            readonly property bool across: index % 2 === 0
            width: across ? sight.width * 0.28 : 6
            height: across ? 6 : sight.height * 0.28
            radius: 3
            color: "#c0563d"
            border.color: Theme.card
            border.width: 1
            x: index === 0 ? -width * 0.35 : index === 2 ? sight.width - width * 0.65 : (sight.width - width) / 2
            y: index === 1 ? -height * 0.35 : index === 3 ? sight.height - height * 0.65 : (sight.height - height) / 2
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 12
        height: 12
        radius: 6
        color: "#c0563d"
        border.color: Theme.card
        border.width: 2
    }
}
