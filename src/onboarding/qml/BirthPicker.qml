import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Column {
    id: picker

    required property BirthDate birth

    component Stepper: Row {
        id: stepper

        property alias text: value.text

        signal stepped(int step)

        spacing: 8

        IconButton {
            objectName: stepper.objectName + "Down"
            glyph: "minus"
            text: stepper.text + " −"
            autoRepeat: true
            onClicked: stepper.stepped(-1)
        }
        Card {
            width: 220
            height: Theme.controlHeight

            Label {
                id: value
                anchors { fill: parent; margins: 6 }
                font.pixelSize: Theme.largeText
                fontSizeMode: Text.Fit
                verticalAlignment: Text.AlignVCenter
            }
        }
        IconButton {
            objectName: stepper.objectName + "Up"
            glyph: "plus"
            text: stepper.text + " +"
            autoRepeat: true
            onClicked: stepper.stepped(1)
        }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 10

    Row {
        spacing: 48

        Stepper { objectName: "month"; text: picker.birth.month; onStepped: step => picker.birth.stepMonth(step) }
        Stepper { objectName: "year"; text: picker.birth.year; onStepped: step => picker.birth.stepYear(step) }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: picker.birth.age ? qsTr("Child's Age") + ": " + picker.birth.age : " "
        color: Theme.softInk
    }
}
