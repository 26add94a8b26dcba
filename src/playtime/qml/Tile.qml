import QtQuick
import Oskelund.Ui

// A choice of play time: a large picture above its name, and perhaps a line on what it is.
AbstractButton {
    id: tile

    property string title
    property string detail
    property string picture
    property bool compact: false

    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    verticalPadding: Theme.gap
    horizontalPadding: Theme.gap
    focusPolicy: Qt.TabFocus

    Accessible.name: title
    Accessible.description: detail

    background: Rectangle {
        radius: Theme.radius + 6
        color: tile.down ? Theme.accentWash : Theme.card
        border.color: tile.visualFocus ? Theme.accent : Theme.line
        border.width: tile.visualFocus ? 3 : 1.5

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            z: -1
            radius: parent.radius
            color: "#14000000"
        }
    }

    contentItem: Column {
        spacing: 8

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: tile.compact ? Math.min(150, tile.availableWidth - 24) : Math.min(tile.availableWidth, 220)
            height: width
            source: Theme.picture(tile.picture)
            scale: tile.down ? 0.96 : 1
            Behavior on scale { NumberAnimation { duration: Theme.quick } }
        }

        // A word longer than the tile, such as a German compound, shrinks the name rather than breaks.
        Label {
            id: name

            readonly property int size: tile.compact ? Theme.bodyText : Theme.headingText

            width: tile.availableWidth
            text: tile.title
            color: Theme.accent
            font.pixelSize: Math.max(Theme.smallText,
                                     Math.min(size, Math.floor(size * width / (longestWord.advanceWidth + 2))))
            font.bold: true
            wrapMode: Text.WordWrap

            TextMetrics {
                id: longestWord
                font.family: Theme.fontFamily
                font.bold: true
                font.pixelSize: name.size
                text: tile.title.split(/\s+/).reduce((longest, word) => word.length > longest.length ? word : longest, "")
            }
        }

        Label {
            width: tile.availableWidth
            visible: tile.detail !== ""
            text: tile.detail
            color: Theme.softInk
            font.pixelSize: Theme.smallText
        }
    }
}
