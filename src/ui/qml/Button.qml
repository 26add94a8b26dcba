import QtQuick

// A button with a caption, which wraps and shrinks rather than overflow.
AbstractButton {
    id: button

    property bool primary: true
    property real maximumWidth: 420
    // Shown before the caption, for those who cannot read it.
    property string glyph

    implicitWidth: Math.min(maximumWidth, Math.max(150, caption.advanceWidth + leftPadding + rightPadding + 2))
    implicitHeight: Theme.controlHeight
    horizontalPadding: 24
    leftPadding: glyph ? 56 : horizontalPadding
    verticalPadding: 3
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.45
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyText
    font.bold: true

    TextMetrics {
        id: caption
        font: button.font
        text: button.text
    }

    contentItem: Label {
        text: button.text
        font: button.font
        color: button.primary ? Theme.textOnAccent : Theme.accent
        fontSizeMode: Text.Fit
        minimumPixelSize: 13
        wrapMode: Text.WordWrap
        // Two lines of a caption fit a button's height at the caption's own size.
        lineHeight: 0.9
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.primary ? (button.down ? Theme.accentPressed : Theme.accent)
                              : (button.down ? Theme.accentWash : Theme.card)
        border.color: Theme.accent
        border.width: 2

        Icon {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: button.glyph
            color: button.primary ? Theme.textOnAccent : Theme.accent
        }
        FocusRing { visible: button.visualFocus }
    }
}
