import QtQuick
import Oskelund.Evaluation
import Oskelund.Ui

// The evaluated person's native language and country.
Page {
    id: page

    required property OriginScreen model

    EvaluationTop {
        id: top
        model: page.model
        title: qsTr("Select Your Language")
    }

    Column {
        anchors { top: top.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 880
        spacing: 28

        Column {
            width: parent.width
            spacing: 4

            Label {
                width: parent.width
                text: qsTr("We are planning on translating Oskelund into multiple languages.")
            }
            Label {
                width: parent.width
                text: qsTr("This data will help us prioritize the translation process.")
                color: Theme.softInk
            }
        }
        Row {
            spacing: 40

            Picker {
                objectName: "language"
                width: 420
                legend: qsTr("Languages marked by * have an ATEC translation")
                names: page.model.languages
                current: page.model.language
                sheetParent: page
                onPicked: position => page.model.language = position
            }
            Picker {
                objectName: "country"
                width: 420
                legend: qsTr("Country")
                names: page.model.countries
                current: page.model.country
                sheetParent: page
                onPicked: position => page.model.country = position
            }
        }
        Card {
            width: parent.width
            height: promise.height + 2 * Theme.margin

            Label {
                id: promise
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                text: qsTr("I realize that this evaluation is important for autism research and I promise to complete it to best of my knowledge.")
            }
        }
    }

    Button {
        objectName: "promise"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 24 }
        glyph: "check"
        text: qsTr("I promise")
        onClicked: page.model.promise()
    }
}
