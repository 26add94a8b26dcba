import QtQuick
import Oskelund.Home
import Oskelund.Ui

Item {
    id: header

    required property HomeScreen model
    readonly property Button tourButton: tour
    readonly property Button settingsButton: settings

    height: Theme.controlHeight

    Column {
        anchors { left: parent.left; leftMargin: 8; right: buttons.left; rightMargin: Theme.gap }
        anchors.verticalCenter: parent.verticalCenter
        spacing: -6

        Heading {
            id: title
            text: "Oskelund"
            font.pixelSize: Theme.titleText
        }
        Label {
            id: studentLine
            objectName: "studentLine"
            width: parent.width
            visible: text !== ""
            text: header.model.studentLine
            font.pixelSize: 18
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        spacing: 12

        IconButton {
            id: developer
            objectName: "developer"
            visible: header.model.developerPanel !== null
            glyph: "code"
            text: "Developer panel"
            onClicked: header.model.developerPanel.isOpen = true
        }
        Button {
            id: tour
            objectName: "tour"
            visible: header.model.hasTour
            primary: false
            // All the room that the title and the other buttons leave, so that a long caption keeps one line.
            maximumWidth: Math.max(270, header.width - 8 - Theme.gap
                                        - Math.max(title.implicitWidth, studentLine.visible ? studentLine.implicitWidth : 0)
                                        - (developer.visible ? developer.width + buttons.spacing : 0)
                                        - (settings.visible ? settings.width + buttons.spacing : 0)
                                        - (toggleSound.visible ? toggleSound.width + buttons.spacing : 0)
                                        - (exit.visible ? exit.width + buttons.spacing : 0))
            glyph: "compass"
            text: qsTr("Tour All Games")
            onClicked: header.model.openTour()
        }
        Button {
            id: settings
            objectName: "settings"
            visible: header.model.hasSettings
            primary: false
            maximumWidth: 240
            glyph: "settings"
            text: qsTr("Settings")
            onClicked: header.model.openSettings()
        }
        IconButton {
            id: toggleSound
            objectName: "toggleSound"
            visible: header.model.hasSoundButton
            glyph: header.model.soundOn ? "note" : "note_off"
            text: header.model.soundOn ? qsTr("Turn sound effects off") : qsTr("Turn sound effects on")
            onClicked: header.model.toggleSound()
        }
        IconButton {
            id: exit
            objectName: "exit"
            visible: header.model.hasExitButton
            primary: header.model.exitConfirmation.asking
            glyph: "power"
            text: header.model.exitConfirmation.asking ? qsTr("Tap to Confirm") : qsTr("Exit")
            onDownChanged: header.model.exitConfirmation.hold(down)
            onClicked: header.model.tapExit()
        }
    }

    // Beneath the others, which leave no room for it in some languages.
    Button {
        objectName: "evaluation"
        anchors { right: parent.right; top: parent.bottom; topMargin: 8 }
        height: 48
        visible: header.model.hasEvaluation && !header.model.exitConfirmation.asking
        primary: false
        maximumWidth: 260
        glyph: "check"
        text: qsTr("Evaluation")
        onClicked: header.model.openEvaluation()
    }
    Button {
        objectName: "exitConfirm"
        anchors { right: parent.right; top: parent.bottom; topMargin: 8 }
        height: 48
        visible: header.model.exitConfirmation.asking
        text: qsTr("Tap to Confirm")
        onDownChanged: header.model.exitConfirmation.hold(down)
        onClicked: header.model.tapExit()
    }
}
