import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The About tab: what the app is for, how to keep it on screen, and the way to the maker.
Card {
    id: view

    required property ParentCorner corner

    Flickable {
        id: scroller
        anchors { fill: parent; margins: Theme.margin }
        contentHeight: words.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Label {
            id: words
            width: scroller.width
            text: view.corner.aboutText
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignLeft
        }
    }
}
