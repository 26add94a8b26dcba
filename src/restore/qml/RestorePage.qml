import QtQuick
import Oskelund.Restore
import Oskelund.Ui

// The e-mail of a backup, typed twice, the restore, and the way on, with or without a backup.
Page {
    id: page

    required property RestoreDataFromEmail model

    function verdictColor(verdict) {
        return verdict === RestoreDataFromEmail.Incorrect ? Theme.warning
             : verdict === RestoreDataFromEmail.Correct ? Theme.accent : Theme.ink
    }

    component Legend: Label {
        required property int verdict

        width: parent.width
        color: page.verdictColor(verdict)
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }

    component Address: TextField {
        id: address

        required property int mark

        width: parent.width
        rightPadding: 46
        refused: mark === RestoreDataFromEmail.Incorrect
        inputMethodHints: Qt.ImhEmailCharactersOnly

        Icon {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            name: address.mark === RestoreDataFromEmail.Incorrect ? "close"
                : address.mark === RestoreDataFromEmail.Correct ? "check" : ""
            color: page.verdictColor(address.mark)
        }
    }

    IconButton {
        objectName: "language"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        glyph: "globe"
        text: qsTr("Change Language")
        onClicked: page.model.changeLanguage()
    }

    // What the screen has to say changes with each answer. Its heading keeps the room of a title of two lines
    // and three lines beneath, the most that it says, or of a title of one line where the window has no more
    // room, so that the fields and buttons below stay where the hand left them; a longer heading shrinks into
    // that room.
    Item {
        id: headingRoom

        readonly property real least: titleLine.lineSpacing + 3 * bodyLine.lineSpacing + 2 * heading.spacing + 4
        // What the fields and the note beneath them leave above the buttons at the bottom, with a margin.
        readonly property real spare: page.height - y - column.height - help.height - help.anchors.bottomMargin
                                      - 2 * Theme.margin

        x: column.x
        y: 48
        width: column.width
        height: Math.max(least, Math.min(least + titleLine.lineSpacing, spare))

        FontMetrics {
            id: titleLine
            font: title.font
        }
        FontMetrics {
            id: bodyLine
            font: subtitle.font
        }

        Column {
            id: heading
            width: parent.width
            spacing: 14
            scale: Math.min(1, parent.height / Math.max(1, implicitHeight))
            transformOrigin: Item.Top

            Heading {
                id: title
                objectName: "title"
                width: parent.width
                text: page.model.title
                color: page.model.warning ? Theme.warning : Theme.accent
                font.pixelSize: Theme.titleText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                id: subtitle
                objectName: "subtitle"
                width: parent.width
                visible: text !== ""
                text: page.model.subtitle
                color: page.model.subtitleWarning ? Theme.warning : Theme.softInk
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: page.model.secondSubtitle
                color: Theme.softInk
                wrapMode: Text.Wrap
            }
        }
    }

    Column {
        id: column
        x: (page.width - width) / 2
        y: headingRoom.y + headingRoom.height
        width: 760
        spacing: 14
        enabled: !page.model.helpShown

        Item { width: 1; height: 6 }
        Legend {
            id: emailLegend
            verdict: page.model.emailLegend
            text: qsTr("Contact email. Your data backup will be associated with this email:")
            wrapMode: Text.Wrap
        }
        Address {
            objectName: "email"
            mark: page.model.emailMark
            text: page.model.email
            Accessible.name: qsTr("Contact email")
            onTextEdited: page.model.email = text
            onEditingFinished: page.model?.emailFinished()
        }
        Legend {
            verdict: page.model.confirmationLegend
            text: qsTr("Confirm Email:")
        }
        Address {
            objectName: "confirmation"
            mark: page.model.confirmationMark
            text: page.model.confirmation
            Accessible.name: qsTr("Confirm Email")
            onTextEdited: page.model.confirmation = text
            onEditingFinished: page.model?.confirmationFinished()
        }
        Item { width: 1; height: 6 }
        Button {
            objectName: "restore"
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "download"
            text: qsTr("Restore Data")
            enabled: !page.model.waiting
            onClicked: page.model.restoreData()
        }
        Label {
            width: parent.width
            visible: !page.model.restored
            text: qsTr("You can also restore data later:") + " " + qsTr("Parent's Corner") + " > " + qsTr("Settings") + " > " + qsTr("Switch to PlayTime Settings") + " > " + qsTr("Download Data and Evaluations")
            color: Theme.softInk
            font.pixelSize: Theme.smallText
            wrapMode: Text.Wrap
        }
    }

    Button {
        id: help
        objectName: "help"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 40; bottomMargin: 24 }
        primary: false
        glyph: "info"
        text: qsTr("Help")
        onClicked: page.model.showHelp(true)
    }
    Button {
        objectName: "next"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 24 }
        // On one line wherever the window leaves room beside Help.
        maximumWidth: page.width - help.width - 3 * 40
        glyph: "next"
        text: page.model.restored ? qsTr("Next") : qsTr("I do not have data to restore, Next")
        onClicked: page.model.next()
    }

    Dialog {
        visible: page.model.helpShown

        Heading {
            width: parent.width
            text: qsTr("If tapping the email field does not open the keyboard:")
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: qsTr("Open your device Settings. Change the navigation button setting from ‘gesture’ to 'keys/buttons.'")
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "closeHelp"
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "close"
            text: qsTr("Close")
            onClicked: page.model.showHelp(false)
        }
    }
}
