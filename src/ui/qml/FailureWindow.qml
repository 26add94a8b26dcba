import QtQuick
import QtQuick.Window

// Why the app cannot start, for someone who started it from a menu and would otherwise see nothing. It needs
// nothing of the package, which may be what is missing.
Window {
    id: window

    required property string message

    width: 640
    height: Math.max(280, column.height + 2 * Theme.margin)
    minimumWidth: 400
    minimumHeight: 240
    title: "Oskelund"
    color: Theme.paper
    visible: true

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 1.5 * Theme.gap

        Label {
            objectName: "message"
            width: parent.width
            text: window.message
        }
        Button {
            objectName: "close"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Close"
            focus: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: text
            onClicked: window.close()
            Keys.onReturnPressed: window.close()
            Keys.onEnterPressed: window.close()
            Keys.onEscapePressed: window.close()
        }
    }
}
