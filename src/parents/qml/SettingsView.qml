import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The Settings tab: the games of the daily session, or the play time after it.
Item {
    id: view

    required property ParentCorner corner

    Button {
        objectName: "newSession"
        anchors { right: parent.right; top: parent.top }
        maximumWidth: 380
        primary: view.corner.newSessionRequested
        glyph: view.corner.newSessionRequested ? "back" : "repeat"
        text: view.corner.newSessionRequested ? qsTr("Undo a New Daily Session Now")
                                              : qsTr("Start a New Daily Session Now")
        onClicked: view.corner.toggleNewSession()
    }
}
