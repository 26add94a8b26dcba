import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The Try All Games tab: what the tour is, and the way into it.
Card {
    id: view

    required property ParentCorner corner

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: start.top }
        anchors { margins: Theme.margin; bottomMargin: Theme.gap }
        contentHeight: words.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Label {
            id: words
            width: scroller.width
            text: view.corner.tryAllGamesText
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.largeText
        }
    }
    ScrollSign { flickable: scroller }

    Image {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: start.top; bottomMargin: Theme.margin }
        width: 160
        height: 160
        visible: scroller.contentHeight + height + 2 * Theme.margin < scroller.height
        source: Theme.picture("images/home/tour.png")
        mipmap: true
    }

    Button {
        id: start
        objectName: "startTour"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        visible: view.corner.hasTour
        glyph: "compass"
        text: qsTr("Try All Games!")
        onClicked: view.corner.openTour()
    }
}
