import QtQuick
import Oskelund.Ui

// A button for each page, the current one filled, between buttons for the previous and the next. A page
// listed in `marked` has a dot beneath its number.
Row {
    id: pager

    required property int page
    required property int pageCount
    property var marked: []

    signal picked(int page)

    spacing: 6

    IconButton {
        objectName: "previousPage"
        size: 48
        glyph: "back"
        text: qsTr("Back")
        enabled: pager.page > 0
        opacity: enabled ? 1 : 0.4
        onClicked: pager.picked(pager.page - 1)
    }
    Repeater {
        model: pager.pageCount

        Button {
            id: pageButton

            required property int index
            readonly property bool marked: pager.marked.includes(index)

            objectName: "page" + index
            width: 48
            height: 48
            implicitWidth: 48
            maximumWidth: 48
            horizontalPadding: 0
            // A marked number stands higher, clear of its dot, so that a 1 does not read as "!".
            topPadding: marked ? 0 : 3
            bottomPadding: marked ? 13 : 3
            primary: index === pager.page
            enabled: index !== pager.page
            opacity: 1
            text: index + 1
            Accessible.checked: index === pager.page
            onClicked: pager.picked(index)

            Rectangle {
                visible: pageButton.marked
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                width: 8
                height: 8
                radius: 4
                color: pageButton.primary ? Theme.textOnAccent : Theme.gold
                border { color: Theme.accent; width: pageButton.primary ? 0 : 1 }
            }
        }
    }
    IconButton {
        objectName: "nextPage"
        size: 48
        glyph: "next"
        text: qsTr("Next")
        enabled: pager.page < pager.pageCount - 1
        opacity: enabled ? 1 : 0.4
        onClicked: pager.picked(pager.page + 1)
    }
}
