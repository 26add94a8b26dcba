import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property WelcomeScreen model

    emblem: true
    title: "Oskelund"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            objectName: "tour"
            visible: page.model.hasTour
            primary: false
            glyph: "compass"
            text: qsTr("Tour All Games")
            onClicked: page.model.openTour()
        }
        Button {
            objectName: "register"
            glyph: "next"
            text: qsTr("Register")
            onClicked: page.model.openRegistration()
        }
    }
}
