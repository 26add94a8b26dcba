import QtQuick
import Oskelund.Colouring
import Oskelund.Ui

Rectangle {
    id: page

    required property PagesScreen model

    color: Theme.paper

    IconButton {
        id: back

        objectName: "back"
        glyph: "back"
        text: qsTr("Back")
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        onClicked: page.model.leave()
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        text: page.model.title
    }

    // Three rows of icons, seven on the first page, and three more on each further one. The view is as wide
    // as the whole columns that fit between the arrows, so that none is shown cut.
    GridView {
        id: grid

        objectName: "grid"
        anchors { top: parent.top; bottom: parent.bottom; topMargin: 120; bottomMargin: 40 }
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(1, Math.floor((parent.width - 180) / cellWidth)) * cellWidth
        flow: GridView.FlowTopToBottom
        cellHeight: height / 3
        cellWidth: cellHeight * 4 / 3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.model.icons
        onWidthChanged: page.model.setScrollableWidth(Math.max(0, contentWidth - width))
        onContentWidthChanged: page.model.setScrollableWidth(Math.max(0, contentWidth - width))
        onMovementStarted: page.model.dragged(scrollPosition())
        onMovementEnded: page.model.dragged(scrollPosition())

        function scrollPosition() {
            const room = contentWidth - width
            return room > 0 ? (contentX - originX) / room : 0
        }

        delegate: Item {
            id: icon

            required property int index
            required property string modelData

            objectName: "page" + index
            width: grid.cellWidth
            height: grid.cellHeight

            Card {
                anchors.fill: parent
                anchors.margins: Theme.gap / 2

                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                    source: icon.modelData
                    asynchronous: false
                }
            }
            TapHandler { onTapped: page.model.openPage(icon.index) }
        }
    }

    // C++ eases the view; the frames only carry the time forward.
    Timer {
        interval: 16
        repeat: true
        running: page.model.moving
        onTriggered: page.model.advance(interval / 1000)
    }
    Connections {
        target: page.model
        function onChanged() {
            if (!grid.moving)
                grid.contentX = grid.originX + page.model.position * Math.max(0, grid.contentWidth - grid.width)
        }
    }

    IconButton {
        objectName: "previous"
        glyph: "back"
        text: qsTr("Previous")
        visible: page.model.hasPrevious
        anchors { left: parent.left; verticalCenter: grid.verticalCenter; leftMargin: Theme.gap }
        onClicked: page.model.previous()
    }
    IconButton {
        objectName: "next"
        glyph: "next"
        text: qsTr("Next")
        visible: page.model.hasNext
        anchors { right: parent.right; verticalCenter: grid.verticalCenter; rightMargin: Theme.gap }
        onClicked: page.model.next()
    }

    LoadingIndicator { shown: page.model.arriving }
}
