import QtQuick
import Oskelund.Ui

// The reload button, large and near the hand. It glows gold and beckons while the magazine is empty.
AbstractButton {
    id: button

    property bool empty: false
    property real pulse

    SequentialAnimation on pulse {
        running: button.empty
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 1.1; duration: 400; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutQuad }
    }

    implicitWidth: 92
    implicitHeight: 92
    text: qsTr("Reload")
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.accentWash : (button.empty ? Theme.gold : Theme.card)
        border.color: button.empty ? Theme.card : Theme.line
        border.width: 3
        scale: button.empty ? button.pulse : 1

        Image {
            anchors.centerIn: parent
            width: 64
            height: 64
            source: Theme.picture("images/playtime/gallery_reload.png")
            sourceSize.width: 128
        }
    }
}
