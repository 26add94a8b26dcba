import QtQuick
import QtQuick.Templates as T
import Oskelund.Ui

// On or off, with a knob large enough for an unsteady hand. Only a tap reports `toggled`; the state that
// the model sets does not.
T.Switch {
    id: toggle

    implicitWidth: 72
    implicitHeight: 48
    focusPolicy: Qt.TabFocus

    indicator: Rectangle {
        anchors.centerIn: parent
        width: 64
        height: 36
        radius: height / 2
        color: toggle.checked ? Theme.accent : Theme.line
        border.color: toggle.checked ? Theme.accentPressed : Theme.softInk
        border.width: 1

        Rectangle {
            x: toggle.checked ? parent.width - width - 4 : 4
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: Theme.card

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
        FocusRing { visible: toggle.visualFocus }
    }
}
