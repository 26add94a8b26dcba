import QtQuick

// A card with a column of content, over a veil that keeps the pointer from the page beneath.
Rectangle {
    id: dialog

    default property alias content: column.data
    property real cardWidth: 640

    anchors.fill: parent
    color: Theme.veil

    Accessible.role: Accessible.Dialog

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: column.height + 2 * Theme.margin
        scale: Math.min(1, (dialog.height - Theme.margin) / height)

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 1.5 * Theme.gap
        }
    }
}
