import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property OtherAppsScreen model

    title: qsTr("Speech Improvement Apps")
    subtitle: model.recommendation
    leftButtons: Button {
        objectName: "home"
        glyph: "home"
        text: qsTr("Home")
        onClicked: page.model.goHome()
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: page.model.links

            Choice {
                required property var modelData

                objectName: modelData.key
                width: 304
                height: 76
                alignment: Text.AlignHCenter
                text: modelData.caption
                onClicked: page.model.follow(modelData.key)
            }
        }
    }
}
