import QtQuick
import Oskelund.Home
import Oskelund.Ui

// Names the game to be played and the next one, or gives the day's score once the path is completed.
Card {
    id: footer

    required property PathBoard path
    readonly property bool reporting: path.report.length > 0

    component Line: Label {
        height: parent.height / 2
        visible: text !== ""
        color: Theme.softInk
        font.pixelSize: Theme.smallText
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    width: 992
    height: 68
    opacity: main.text !== "" ? 1 : 0

    Item {
        anchors { fill: parent; margins: 6; leftMargin: 22; rightMargin: 22 }

        Line {
            id: main
            objectName: "mainLine"
            width: parent.width - (side.visible ? side.width + 2 * Theme.gap : 0)
            height: detail.visible ? 32 : parent.height
            text: footer.reporting ? footer.path.report[0] : footer.path.currentGame
            color: Theme.accent
            font.pixelSize: 20
            font.bold: true
        }
        Line {
            id: detail
            y: 30
            width: main.width
            height: 24
            text: footer.reporting ? footer.path.report[1] : footer.path.currentAim
        }
        Line {
            id: side
            anchors.right: parent.right
            width: 270
            height: parent.height
            text: footer.reporting ? footer.path.report[2] : footer.path.nextGame

            Rectangle { x: -Theme.gap; y: 6; width: 1; height: parent.height - 12; color: Theme.line }
        }
    }
}
