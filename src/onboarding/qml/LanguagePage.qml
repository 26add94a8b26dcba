import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property LanguageScreen model

    emblem: true
    title: qsTr("Select Your Language")
    leftButtons: Button {
        objectName: "back"
        visible: page.model.canGoBack
        primary: false
        glyph: "back"
        text: qsTr("Back")
        onClicked: page.model.goBack()
    }

    Grid {
        columns: 4
        spacing: Theme.gap

        Repeater {
            model: page.model.languages

            Choice {
                required property var modelData

                objectName: modelData.code
                width: 224
                height: 84
                alignment: Text.AlignHCenter
                font.pixelSize: Theme.largeText
                font.bold: modelData.available
                text: modelData.name
                detail: modelData.region
                chosen: modelData.current
                enabled: modelData.available
                onClicked: page.model.choose(modelData.code)
            }
        }
    }
}
