import QtQuick

// A round button with a glyph. Its text is not shown: it names the button to a screen reader.
AbstractButton {
    id: button

    required property string glyph
    property bool primary: false
    property real size: Theme.controlHeight

    implicitWidth: size
    implicitHeight: size
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: width / 2
        color: button.primary ? (button.down ? Theme.accentPressed : Theme.accent)
                              : (button.down ? Theme.accentWash : Theme.card)
        border.color: button.primary ? Theme.card : Theme.line
        border.width: button.primary ? 3 : 2

        Icon {
            anchors.centerIn: parent
            name: button.glyph
            size: Math.round(button.size * 0.54)
            color: button.primary ? Theme.textOnAccent : Theme.accent
        }
        FocusRing { visible: button.visualFocus }
    }
}
