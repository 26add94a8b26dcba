import QtQuick

// A card with a column of content, over a veil that keeps the pointer from the page beneath. The card stands
// in the middle, or to the left of `keepClear` (in the dialog's own coordinates) where it would cover it.
Rectangle {
    id: dialog

    default property alias content: column.data
    property real cardWidth: 640
    property rect keepClear

    anchors.fill: parent
    color: Theme.veil

    Accessible.role: Accessible.Dialog

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        objectName: "dialogCard"
        readonly property real middle: (dialog.width - dialog.cardWidth) / 2
        readonly property bool clashes: dialog.keepClear.width > 0
                                        && middle + dialog.cardWidth + Theme.margin > dialog.keepClear.x
                                        && (dialog.height + height) / 2 > dialog.keepClear.y
                                        && (dialog.height - height) / 2 < dialog.keepClear.y + dialog.keepClear.height

        x: clashes ? Math.max(Theme.margin, dialog.keepClear.x - Theme.margin - width) : middle
        anchors.verticalCenter: parent.verticalCenter
        width: clashes ? Math.min(dialog.cardWidth, dialog.keepClear.x - 2 * Theme.margin) : dialog.cardWidth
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
