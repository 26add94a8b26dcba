import QtQuick

// One of several answers: a card with a text, and perhaps a second line and a picture. The page decides
// which one is `chosen`.
AbstractButton {
    id: choice

    property string detail
    property string picture
    property bool chosen: false
    property color textColor: Theme.ink
    property int alignment: Text.AlignLeft

    implicitWidth: 440
    implicitHeight: Theme.controlHeight
    leftPadding: picture ? height : 22
    rightPadding: chosen && alignment === Text.AlignLeft ? 54 : 22
    verticalPadding: detail ? 10 : 3
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.45
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyText

    Accessible.description: detail
    Accessible.checked: chosen

    contentItem: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            Label {
                width: parent.width
                height: choice.detail ? implicitHeight : choice.availableHeight
                text: choice.text
                font: choice.font
                color: choice.textColor
                fontSizeMode: choice.detail ? Text.FixedSize : Text.Fit
                minimumPixelSize: 13
                wrapMode: Text.WordWrap
                horizontalAlignment: choice.alignment
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: choice.detail
                color: Theme.softInk
                font.pixelSize: 18
                horizontalAlignment: choice.alignment
                Accessible.ignored: true
            }
        }
    }

    background: Card {
        color: choice.down || choice.chosen ? Theme.accentWash : Theme.card
        border.color: choice.chosen ? Theme.accent : Theme.line
        border.width: choice.chosen ? 3 : 1

        Image {
            x: 20
            y: 20
            width: choice.height - 40
            height: width
            visible: choice.picture !== ""
            source: Theme.picture(choice.picture)
            mipmap: true
        }
        Icon {
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            name: choice.chosen && choice.alignment === Text.AlignLeft ? "check" : ""
            color: Theme.accent
        }
        FocusRing { visible: choice.visualFocus }
    }
}
