import QtQuick
import Oskelund.Home
import Oskelund.Ui

Dialog {
    id: view

    required property AdultGate gate

    cardWidth: 520

    // The call to act and the word for a wrong answer take the same room, so that the card stays where it is.
    Item {
        width: parent.width
        height: Math.max(call.implicitHeight, wrong.implicitHeight)

        Heading {
            id: call
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            visible: !view.gate.incorrect
            text: qsTr("Verify you are an adult")
        }
        Heading {
            id: wrong
            objectName: "incorrect"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            visible: view.gate.incorrect
            text: qsTr("INCORRECT")
            color: Theme.warning
        }
    }
    Label {
        width: parent.width
        text: qsTr("Use the keypad to type in a two-digit answer")
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: view.gate.question
            font { pixelSize: Theme.titleText; bold: true }
        }
        Rectangle {
            width: 96
            height: Theme.controlHeight
            radius: 12
            color: Theme.accentWash

            Label {
                anchors.centerIn: parent
                text: view.gate.input
                font { pixelSize: Theme.titleText; bold: true }
            }
        }
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 12

        Repeater {
            model: 9

            Button {
                required property int index

                objectName: "key" + text
                width: 92
                height: 68
                primary: false
                font.pixelSize: Theme.headingText
                text: index + 1
                onClicked: view.gate.type(index + 1)
            }
        }
    }

    Button {
        objectName: "closeGate"
        anchors.horizontalCenter: parent.horizontalCenter
        primary: false
        glyph: "close"
        text: qsTr("Close")
        onClicked: view.gate.close()
    }
}
