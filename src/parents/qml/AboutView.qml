import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The About tab: what the app is for, how to keep it on screen, and the ways to the maker.
Card {
    id: view

    required property ParentCorner corner

    Flickable {
        id: scroller
        anchors { left: parent.left; right: links.left; top: parent.top; bottom: parent.bottom; margins: Theme.margin }
        contentHeight: words.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Label {
            id: words
            width: scroller.width
            text: view.corner.aboutText
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 18
        }
    }
    ScrollSign { flickable: scroller }

    Column {
        id: links
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        width: view.corner.links.length > 0 ? 280 : 0
        spacing: 12

        Repeater {
            model: view.corner.links

            Button {
                required property var modelData

                objectName: "link-" + modelData.name
                width: links.width
                height: 72
                maximumWidth: width
                primary: false
                font.pixelSize: 17
                glyph: modelData.glyph
                text: modelData.caption
                onClicked: view.corner.follow(modelData.name)
            }
        }
    }
}
