import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Page {
    id: page

    required property ProfilesScreen model

    IconButton {
        objectName: "back"
        x: grid.x
        y: grid.y - height - 14
        glyph: "back"
        text: qsTr("Back")
        onClicked: page.model.leave()

        Heading {
            anchors { left: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            text: qsTr("Students")
            font.pixelSize: Theme.titleText
        }
    }

    Grid {
        id: grid
        anchors { centerIn: parent; verticalCenterOffset: 36 }
        columns: 4
        spacing: 12

        Repeater {
            model: page.model.names

            Card {
                id: slot

                required property string modelData
                required property int index
                readonly property bool current: page.model.current === index
                readonly property bool unnamed: page.model.unnamed === index

                width: 236
                height: 122
                color: current ? Theme.accentWash : Theme.card

                TextField {
                    objectName: "name" + slot.index
                    x: 10
                    y: 10
                    width: parent.width - 20
                    height: 46
                    text: slot.modelData
                    maximumLength: page.model.nameLength
                    placeholderText: slot.index + 1
                    refused: slot.unnamed
                    Accessible.name: qsTr("Fill in Student's name") + " " + (slot.index + 1)
                    Component.onCompleted: cursorPosition = 0
                    onTextEdited: page.model.typeName(slot.index, text)
                    onEditingFinished: page.model?.storeNames()
                }
                Button {
                    objectName: "select" + slot.index
                    x: 10
                    y: 64
                    width: parent.width - 20
                    height: 48
                    horizontalPadding: 8
                    primary: slot.current
                    font.pixelSize: Theme.smallText
                    text: slot.unnamed ? qsTr("Fill in Student's name")
                        : slot.current ? qsTr("Current Student") : qsTr("Select this student")
                    onClicked: page.model.select(slot.index)
                }
            }
        }
    }
}
