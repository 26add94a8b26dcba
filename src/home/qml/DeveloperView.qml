import QtQuick
import Oskelund.Home
import Oskelund.Ui

Rectangle {
    id: view

    // The home screen, and its panel with it, may end while the view is still there.
    required property DeveloperPanel panel

    color: Theme.paper

    MouseArea { anchors.fill: parent }

    Heading { x: 24; y: 24; text: "Developer panel" }

    IconButton {
        objectName: "closeDeveloper"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        glyph: "close"
        text: qsTr("Close")
        onClicked: view.panel.isOpen = false
    }

    ListView {
        id: games
        anchors { fill: parent; margins: Theme.gap; topMargin: 92; rightMargin: actions.width + 2 * Theme.gap }
        clip: true
        spacing: 6
        model: view.panel?.games ?? []

        delegate: Row {
            id: row

            required property var modelData
            required property int index

            spacing: 6

            AbstractButton {
                id: start
                objectName: "game" + row.index
                width: games.width - 190
                height: 56
                text: row.index + ". " + row.modelData.name
                leftPadding: 64
                onClicked: view.panel.startGame(row.index)

                background: Rectangle {
                    radius: Theme.radius
                    color: start.down ? Theme.accentWash : Theme.card
                    border.color: Theme.line

                    Image { x: 4; y: 2; width: 52; height: 52; mipmap: true; source: Theme.picture(row.modelData.icon) }
                }
                contentItem: Label {
                    text: start.text
                    font.pixelSize: Theme.smallText
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }
            }
            LevelButton { glyph: "minus"; text: "Lower the level"; onClicked: view.panel.changeLevel(row.index, -1) }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                text: (view.panel?.levels[row.index] ?? "") + " / " + row.modelData.maxLevel
                font.pixelSize: Theme.smallText
            }
            LevelButton { glyph: "plus"; text: "Raise the level"; onClicked: view.panel.changeLevel(row.index, 1) }
        }
    }

    Grid {
        id: actions
        anchors { right: parent.right; rightMargin: Theme.gap; top: games.top }
        columns: 2
        spacing: 6

        Repeater {
            model: view.panel?.actions ?? []

            Button {
                required property string modelData

                objectName: modelData
                width: 190
                height: 56
                horizontalPadding: 10
                primary: false
                font.pixelSize: Theme.smallText
                text: modelData
                onClicked: view.panel.run(modelData)
            }
        }
    }

    component LevelButton: IconButton {
        anchors.verticalCenter: parent.verticalCenter
        size: 48
        autoRepeat: true
    }
}
