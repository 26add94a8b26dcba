import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property PermissionScreen model

    emblem: true
    title: model.title

    Sheet { text: page.model.explanation }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button { objectName: "yes"; glyph: "check"; text: "YES"; onClicked: page.model.request() }
        Button { objectName: "quit"; primary: false; glyph: "power"; text: "Quit"; onClicked: page.model.quit() }
    }
}
