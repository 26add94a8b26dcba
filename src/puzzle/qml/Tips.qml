import QtQuick
import Oskelund.Ui

Card {
    id: tips
    objectName: "tips"

    signal closed

    width: 660

    Label {
        anchors { left: parent.left; right: button.left; top: parent.top; bottom: parent.bottom; margins: 4 }
        leftPadding: 12
        rightPadding: 8
        text: qsTr("Drag each picture to its place. To leave the game, use the round menu button in the corner.")
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 18
        fontSizeMode: Text.Fit
    }

    Button {
        id: button
        objectName: "closeTips"
        anchors { right: parent.right; rightMargin: 9; verticalCenter: parent.verticalCenter }
        height: 48
        maximumWidth: 200
        text: qsTr("OK, got it!")
        onClicked: tips.closed()
    }
}
