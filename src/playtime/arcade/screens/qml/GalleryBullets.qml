import QtQuick
import Oskelund.Ui

// The magazine: a cartridge for each shot left, over the outline of a full one.
Rectangle {
    id: bullets

    property int magazine
    property int loaded

    width: row.width + Theme.gap * 1.5
    height: 66
    radius: Theme.radius
    color: "#e6fffdf9"
    border.color: loaded === 0 ? Theme.warning : Theme.line
    border.width: loaded === 0 ? 3 : 2

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7

        Repeater {
            model: bullets.magazine

            Rectangle {
                required property int index

                width: 16
                height: 44
                radius: 8
                color: index < bullets.loaded ? Theme.gold : "transparent"
                border.color: index < bullets.loaded ? "#b57c14" : Theme.line
                border.width: 2

                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
                    height: 12
                    radius: 3
                    visible: index < bullets.loaded
                    color: "#c0563d"
                }
            }
        }
    }
}
