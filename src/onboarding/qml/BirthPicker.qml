import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Column {
    id: picker

    required property BirthDate birth

    component Stepper: Row {
        id: stepper

        property alias text: value.text
        // Its number can also be typed in: 0 while it is not set.
        property bool typed: false
        property int number: 0

        signal stepped(int step)
        signal typedIn(int number)

        onNumberChanged: if (Number(typing.text) !== number) typing.text = number > 0 ? number : ""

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
                visible: !stepper.typed
                font.pixelSize: Theme.largeText
                fontSizeMode: Text.Fit
                verticalAlignment: Text.AlignVCenter
            }
            TextField {
                id: typing
                objectName: stepper.objectName + "Typed"
                anchors.fill: parent
                visible: stepper.typed
                horizontalAlignment: TextInput.AlignHCenter
                font.pixelSize: Theme.largeText
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 4
                validator: IntValidator { bottom: 0; top: 9999 }
                placeholderText: stepper.number > 0 ? "" : stepper.text
                text: stepper.number > 0 ? stepper.number : ""
                Accessible.name: stepper.text
                onTextEdited: if (text.length === 4) stepper.typedIn(Number(text))
                onEditingFinished: {
                    stepper.typedIn(Number(text));
                    text = stepper.number > 0 ? stepper.number : "";
                }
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

        // In the order in which the language writes a date, for the eye and for the keyboard alike.
        Repeater {
            model: picker.birth.yearFirst ? ["year", "month"] : ["month", "year"]

            delegate: Stepper {
                required property string modelData
                readonly property bool isYear: modelData === "year"

                objectName: modelData
                text: isYear ? picker.birth.year : picker.birth.month
                typed: isYear
                number: isYear ? picker.birth.yearNumber : 0
                onStepped: step => {
                    if (isYear)
                        picker.birth.stepYear(step);
                    else
                        picker.birth.stepMonth(step);
                }
                onTypedIn: number => picker.birth.setYear(number)
            }
        }
    }
    // The age, or why a year typed in was not taken.
    Label {
        objectName: "ageOrProblem"
        anchors.horizontalCenter: parent.horizontalCenter
        text: picker.birth.typingProblem || (picker.birth.age ? qsTr("Child's Age: %1").arg(picker.birth.age) : " ")
        color: picker.birth.typingProblem ? Theme.warning : Theme.softInk
    }
}
