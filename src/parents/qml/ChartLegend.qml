import QtQuick
import Oskelund.Ui

// What the charts show, and which line is which.
Row {
    spacing: 18

    Label {
        width: parent.width - key.width - parent.spacing
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.smallText - 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        color: Theme.softInk
        text: qsTr("Markers show daily maximum level reached for each game. Increase in levels indicates cognitive improvement.")
    }

    Column {
        id: key
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Row {
            spacing: 8
            Rectangle { width: 30; height: 4; radius: 2; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
            Label { font.pixelSize: Theme.smallText - 2; text: qsTr("Level") }
        }
        Row {
            spacing: 8
            Row {
                spacing: 3
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: 4
                    Rectangle { width: 6; height: 2; color: Theme.gold }
                }
            }
            Label { font.pixelSize: Theme.smallText - 2; text: qsTr("Success Rate") }
        }
    }
}
