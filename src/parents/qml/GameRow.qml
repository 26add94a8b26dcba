pragma ComponentBehavior: Bound
import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// One game of the list: on or off, its name (which opens its description), its level and its puzzles.
Card {
    id: row

    required property var game
    required property GameSelection selection
    readonly property bool on: game.selected
    readonly property color categoryColor: ["#9fcc89", "#9fcc89", "#899fcc", "#cc899f"][game.category] ?? "#9fcc89"

    // The widths of the columns, which the headings share.
    required property int toggleWidth
    required property int levelWidth
    required property int countWidth

    signal openInfo()

    height: 52
    color: Qt.tint(Theme.card, Qt.alpha(categoryColor, 0.22))
    border.color: categoryColor
    border.width: 2

    Rectangle {
        x: 2
        y: 2
        width: 10
        height: parent.height - 4
        radius: 4
        color: row.categoryColor
    }

    Toggle {
        objectName: "toggle" + row.game.position
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        checked: row.on
        Accessible.name: row.game.title
        onToggled: row.selection.setSelected(row.game.position, checked)
    }

    MouseArea {
        id: title
        objectName: "title" + row.game.position
        x: row.toggleWidth + 8
        width: parent.width - x - row.levelWidth - row.countWidth - 16
        height: parent.height
        opacity: row.on ? 1 : 0.55
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: row.game.title
        onClicked: row.openInfo()

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            source: Theme.picture(row.game.icon)
            sourceSize.width: 88
            sourceSize.height: 88
            mipmap: true
        }
        Column {
            anchors { left: icon.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }

            Label {
                width: parent.width
                text: row.game.title
                height: 22
                font.pixelSize: 17
                font.bold: true
                color: Theme.accent
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
            }
            // An aim too long for one line takes two, in the rest of the row.
            Label {
                width: parent.width
                text: row.game.aim
                height: row.height - 4 - 22
                font.pixelSize: 14
                lineHeight: 0.85
                color: Theme.softInk
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 11
                elide: Text.ElideRight
            }
        }
    }

    // A game that is off keeps its level and puzzles, but they cannot be changed until it is on.
    Row {
        x: parent.width - row.levelWidth - row.countWidth - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        enabled: row.on
        opacity: row.on ? 1 : 0.35

        Step { step: -10; enabled: row.game.level > 1 }
        Step { step: -1; enabled: row.game.level > 1 }
        Label {
            objectName: "level" + row.game.position
            width: 88
            height: 44
            text: row.game.level + " / " + row.game.maxLevel
            font.pixelSize: 17
            font.bold: true
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
        Step { step: 1; enabled: row.game.level < row.game.maxLevel }
        Step { step: 10; enabled: row.game.level < row.game.maxLevel }
    }

    ListChooser {
        objectName: "puzzles" + row.game.position
        x: parent.width - row.countWidth - 4
        width: row.countWidth - 4
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        enabled: row.on
        opacity: row.on ? 1 : 0.35
        title: qsTr("%1: # of daily puzzles").arg(row.game.title)
        entries: ["5", "10", "15", "20"]
        chosen: [5, 10, 15, 20].indexOf(row.game.puzzles)
        text: String(row.game.puzzles)
        onPicked: entry => row.selection.setPuzzlesPerVisit(row.game.position, [5, 10, 15, 20][entry])
    }

    component Step: Button {
        required property int step

        objectName: "level" + (step > 0 ? "Up" : "Down") + Math.abs(step) + "-" + row.game.position
        width: 46
        height: 44
        implicitWidth: 46
        maximumWidth: 46
        horizontalPadding: 0
        primary: Math.abs(step) === 1
        font.pixelSize: Math.abs(step) === 1 ? 22 : 16
        text: (step > 0 ? "+" : "−") + Math.abs(step)
        Accessible.name: row.game.title + " " + text
        onClicked: row.selection.changeLevel(row.game.position, step)
    }
}
