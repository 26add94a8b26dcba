import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property ContactScreen model

    component Legend: Label {
        required property int verdict

        width: 760
        color: verdict === ContactScreen.Refused ? Theme.warning
             : verdict === ContactScreen.Accepted ? Theme.accent : Theme.ink
        font.bold: true
        horizontalAlignment: Text.AlignLeft
    }

    component Address: TextField {
        id: address

        required property int verdict

        width: 368
        rightPadding: 46
        refused: verdict === ContactScreen.Refused
        inputMethodHints: Qt.ImhEmailCharactersOnly

        Icon {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            name: address.refused ? "close" : address.verdict === ContactScreen.Accepted ? "check" : ""
            color: address.refused ? Theme.warning : Theme.accent
        }
    }

    component Group: Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
    }

    refusing: model.refusal !== ""
    title: model.refusal || qsTr("Please complete all fields")
    subtitle: qsTr("Your email and answers are stored on this device. They leave it only when a cloud service has been set up for backups and uploads.")
    // Escape leads home as well; this shows the way.
    leftButtons: [
        Button {
            objectName: "home"
            primary: false
            glyph: "home"
            text: qsTr("Home")
            onClicked: page.model.goHome()
        },
        TermsLink { model: page.model }
    ]
    rightButtons: NextButton { onClicked: page.model.next() }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        rowSpacing: 8
        columnSpacing: 24
        bottomPadding: 8

        Legend { id: emailLegend; width: 368; verdict: email.verdict; text: qsTr("Contact email") }
        Legend { id: confirmationLegend; width: 368; verdict: confirmation.verdict; text: qsTr("Confirm Email") }
        Address {
            id: email
            objectName: "email"
            verdict: page.model.verdicts[ContactScreen.EmailField]
            text: page.model.email
            Accessible.name: emailLegend.text
            onTextEdited: page.model.email = text
            onEditingFinished: page.model?.check(ContactScreen.EmailField)
        }
        Address {
            id: confirmation
            objectName: "confirmation"
            verdict: page.model.verdicts[ContactScreen.ConfirmationField]
            text: page.model.confirmation
            Accessible.name: confirmationLegend.text
            onTextEdited: page.model.confirmation = text
            onEditingFinished: page.model?.check(ContactScreen.ConfirmationField)
        }
    }

    Group {
        Legend { verdict: page.model.verdicts[ContactScreen.BirthField]; text: qsTr("Month & Year of Child's Birth") }
        BirthPicker { birth: page.model.birth }
    }

    Group {
        Legend { verdict: page.model.verdicts[ContactScreen.GenderField]; text: qsTr("Child's Gender") }
        Row {
            spacing: 24

            Choice {
                objectName: "boy"
                width: 368
                text: qsTr("Boy")
                chosen: page.model.gender === ContactScreen.Boy
                onClicked: page.model.gender = ContactScreen.Boy
            }
            Choice {
                objectName: "girl"
                width: 368
                text: qsTr("Girl")
                chosen: page.model.gender === ContactScreen.Girl
                onClicked: page.model.gender = ContactScreen.Girl
            }
        }
    }
}
