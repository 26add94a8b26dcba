import QtQuick
import Oskelund.Ui

// Shows a screen's short message. Only its close button takes the pointer.
Rectangle {
    id: bar

    required property ShortMessage message
    property real maximumWidth: 760

    width: Math.min(bar.maximumWidth, words.implicitWidth + 24 + closeButton.width + 2 * Theme.gap)
    height: Math.max(Theme.controlHeight, words.height + Theme.gap)
    radius: Theme.radius
    color: Theme.ink
    visible: message.text !== ""
    opacity: message.fading ? 0 : 0.94

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    Behavior on opacity {
        id: fade
        NumberAnimation { duration: fade.targetValue === 0 ? 1000 : 0 }
    }

    Label {
        id: words
        x: 24
        width: Math.min(implicitWidth, bar.maximumWidth - x - closeButton.width - 2 * Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        text: bar.message.text
        color: Theme.paper
        horizontalAlignment: Text.AlignLeft
    }

    IconButton {
        id: closeButton
        anchors { right: parent.right; rightMargin: Theme.gap / 2; verticalCenter: parent.verticalCenter }
        size: 44
        glyph: "close"
        text: qsTr("Close")
        onClicked: bar.message.close()
    }
}
