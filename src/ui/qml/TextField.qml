import QtQuick
import QtQuick.Templates as T

// One line of input. Give it an Accessible.name.
T.TextField {
    id: field

    property bool refused: false

    implicitWidth: 320
    implicitHeight: 52
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    maximumLength: 254
    selectByMouse: true
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyText

    // Qt's field holds a press back until it ends or is held long enough to count as a press and hold, and
    // a press held that long never reaches the text at all: a slow hand would get neither the keys nor the
    // cursor. The field takes the keys as the press begins, and a long press puts the cursor where it is.
    onPressed: forceActiveFocus(Qt.MouseFocusReason)
    onPressAndHold: event => cursorPosition = positionAt(event.x, event.y)

    background: Rectangle {
        radius: 12
        color: "white"
        border.color: field.refused ? Theme.warning : field.activeFocus ? Theme.accent : "#948a79"
        border.width: field.activeFocus || field.refused ? 3 : 1

        Label {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.softInk
            font.pixelSize: Theme.smallText
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
