import QtQuick
import Oskelund.Ui

// Small print that stays readable on any background.
Rectangle {
    property alias text: label.text
    property real maximumWidth: 720

    width: label.width + 20
    height: label.height + 4
    radius: 11
    color: Qt.alpha(Theme.card, 0.82)
    visible: text !== ""

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.maximumWidth)
        color: Theme.softInk
        font.pixelSize: 14
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
