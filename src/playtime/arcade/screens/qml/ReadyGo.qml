import QtQuick
import Oskelund.Ui

// The start delay: a gold sign that plays is about to begin, and that bursts away when it does.
Item {
    id: sign

    property bool starting: false

    width: 150
    height: 150
    visible: opacity > 0
    opacity: starting ? 1 : 0
    scale: starting ? 1 : 1.6
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.gold
        border.color: Theme.card
        border.width: 6

        Icon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 6
            name: "play"
            color: Theme.card
            size: 80
        }
    }
}
