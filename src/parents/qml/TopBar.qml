import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The title, and the buttons that lead out of the parents' area. The buttons are as wide as their captions,
// and the title shrinks into what they leave.
Item {
    id: bar

    required property ParentCorner model

    height: Theme.controlHeight

    Heading {
        anchors { left: parent.left; leftMargin: 8; right: buttons.left; rightMargin: Theme.gap }
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Tools & Settings")
        font.pixelSize: Theme.titleText
        horizontalAlignment: Text.AlignLeft
        // On one line, smaller rather than broken after its first word.
        wrapMode: Text.NoWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 18
        maximumLineCount: 1
    }

    Row {
        id: buttons
        anchors.right: parent.right
        spacing: 12

        Button {
            objectName: "changeLanguage"
            primary: false
            glyph: "globe"
            text: qsTr("Change Language")
            onClicked: bar.model.changeLanguage()
        }
        Button {
            objectName: "contactUs"
            visible: bar.model.hasContact
            primary: false
            glyph: "mail"
            text: qsTr("Contact Us")
            onClicked: bar.model.contactUs()
        }
        Button {
            objectName: "home"
            glyph: "home"
            text: qsTr("Home")
            onClicked: bar.model.goHome()
        }
    }
}
