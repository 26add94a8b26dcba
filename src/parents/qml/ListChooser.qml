import QtQuick
import QtQuick.Templates as T
import Oskelund.Ui

// A button that shows the chosen entry of a short list, and opens the list to choose another.
Button {
    id: chooser

    required property var entries
    required property int chosen
    property string title

    signal picked(int entry)

    primary: false
    horizontalPadding: 14
    rightPadding: 40
    maximumWidth: width
    text: chosen >= 0 ? entries[chosen] : ""
    Accessible.name: title + ": " + text
    onClicked: list.open()

    Icon {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        name: "next"
        rotation: 90
        size: 22
        color: Theme.accent
    }

    T.Popup {
        id: list

        // The overlay lies above the frame that scales the pages, so the list takes the page's scale itself and
        // stays as large as the button that opened it.
        parent: T.Overlay.overlay
        x: (parent.width - width * scale) / 2
        y: (parent.height - height * scale) / 2
        scale: Theme.pageScale(parent.width, parent.height)
        transformOrigin: T.Popup.TopLeft
        width: Math.min(parent.width / scale - 2 * Theme.margin, 560)
        height: Math.min(parent.height / scale - 2 * Theme.margin, column.implicitHeight + 2 * Theme.gap)
        padding: Theme.gap
        modal: true
        focus: true
        onOpened: scroller.showChosen()

        T.Overlay.modal: Rectangle { color: Theme.veil }
        background: Card {}

        Flickable {
            id: scroller
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // The list opens with its chosen entry in the middle, or as near it as the list's ends allow, so
            // that the value that holds now is in sight without a scroll. The heading above the entries shows
            // whole or not at all: where the middle would cut it, the list opens at its top if the entry is in
            // sight there, and just below the heading if not.
            function showChosen() {
                column.forceLayout();
                const entry = choices.itemAt(chooser.chosen);
                if (!entry)
                    return;
                const middle = Math.max(0, Math.min(contentHeight - height, entry.y + (entry.height - height) / 2));
                const belowHeading = heading.visible ? heading.height + column.spacing : 0;
                if (middle <= 0 || middle >= belowHeading)
                    contentY = middle;
                else
                    contentY = entry.y + entry.height <= height ? 0 : Math.min(belowHeading, contentHeight - height);
            }

            Column {
                id: column
                width: parent.width
                spacing: 8

                Label {
                    id: heading
                    objectName: chooser.objectName + "-heading"
                    width: parent.width
                    visible: text !== ""
                    text: chooser.title
                    textFormat: Text.StyledText
                    font.pixelSize: Theme.smallText
                    color: Theme.softInk
                }
                Repeater {
                    id: choices
                    model: chooser.entries

                    Choice {
                        required property string modelData
                        required property int index

                        objectName: chooser.objectName + "-" + index
                        width: column.width
                        text: modelData
                        chosen: index === chooser.chosen
                        onClicked: {
                            list.close();
                            if (index !== chooser.chosen)
                                chooser.picked(index);
                        }
                    }
                }
            }
        }
        ScrollSign { flickable: scroller }
    }
}
