import QtQuick

// Surrounds a control's background while the keyboard is on it.
Rectangle {
    anchors.fill: parent
    anchors.margins: -5
    radius: (parent as Rectangle).radius + 5
    color: "transparent"
    border.color: Theme.ink
    border.width: 3
}
