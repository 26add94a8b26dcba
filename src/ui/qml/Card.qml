import QtQuick

Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.line
    border.width: 1

    Rectangle {
        z: -1
        y: 4
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: Theme.ink
        opacity: 0.1
    }
}
