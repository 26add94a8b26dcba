import QtQuick
import Oskelund.Ui

Card {
    property alias text: body.text

    width: 620
    height: column.height + 2 * Theme.margin

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.gentle }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "star"
            size: 72
            color: Theme.gold
        }
        Heading {
            width: parent.width
            text: qsTr("CONGRATULATIONS!")
            font.pixelSize: Theme.titleText
        }
        Label {
            id: body
            width: parent.width
            font.pixelSize: Theme.headingText
        }
    }
}
