import QtQuick
import Oskelund.Ui

// Repeats what the user has chosen before it takes effect.
Dialog {
    id: dialog

    property alias question: questionLabel.text
    property alias answer: answerLabel.text
    property alias note: noteLabel.text
    property alias confirmText: confirmButton.text

    signal confirmed
    signal declined

    cardWidth: 700

    Label {
        id: questionLabel
        width: parent.width
        font.pixelSize: Theme.largeText
    }
    Heading {
        id: answerLabel
        width: parent.width
    }
    Label {
        id: noteLabel
        width: parent.width
        visible: text !== ""
        color: Theme.softInk
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            objectName: "back"
            maximumWidth: 260
            primary: false
            glyph: "back"
            text: qsTr("Back")
            onClicked: dialog.declined()
        }
        Button {
            id: confirmButton
            objectName: "confirm"
            maximumWidth: 360
            glyph: "check"
            text: qsTr("Confirm")
            onClicked: dialog.confirmed()
        }
    }
}
