import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The games face of the Settings tab: the session's length, then seven games a page.
Item {
    id: view

    required property GameSelection selection
    required property GameInfo info
    required property ShortMessage message
    // The width that the tab's buttons take at the top right.
    required property real besideActions
    readonly property int toggleWidth: 76
    readonly property int levelWidth: 4 * 46 + 4 * 4 + 88
    readonly property int countWidth: 96

    Row {
        id: length
        width: parent.width - view.besideActions - Theme.gap
        height: Theme.controlHeight
        spacing: 12

        Label {
            width: parent.width - sessionLength.width - parent.spacing
            height: parent.height
            text: qsTr("1. Choose the Number of training modules in a Daily Session (from 1 to 12):")
            font.pixelSize: Theme.smallText
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
        ListChooser {
            id: sessionLength
            objectName: "sessionLength"
            width: 96
            title: qsTr("1. Choose the Number of training modules in a Daily Session (from 1 to 12):")
            entries: Array.from({ length: 12 }, (_, i) => String(i + 1))
            chosen: view.selection.sessionLength - 1
            onPicked: entry => view.selection.setSessionLength(entry + 1)
        }
    }

    // Every line ends in a control, down to the last game's, but the legend and the headings between the
    // session's length and the first game. A message takes their place, across the page; the legend keeps
    // the room of two lines, which a message of two lines needs.
    MessageBar {
        objectName: "message"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: (length.height + rows.y - height) / 2
        maximumWidth: parent.width
        message: view.message
    }

    Label {
        id: legend
        anchors { left: parent.left; right: parent.right; top: length.bottom; topMargin: 6 }
        text: view.selection.legend
        textFormat: Text.StyledText
        font.pixelSize: Theme.smallText
        horizontalAlignment: Text.AlignLeft
        height: Math.max(implicitHeight, 2 * legendLines.height)
        maximumLineCount: 2
        elide: Text.ElideRight

        FontMetrics {
            id: legendLines
            font: legend.font
        }
    }

    Item {
        id: headings
        anchors { left: parent.left; right: parent.right; top: legend.bottom; topMargin: 6 }
        height: 22

        Heading { x: 0; width: view.toggleWidth; text: qsTr("Add/Remove") }
        Heading { x: view.toggleWidth + 8; text: qsTr("Game title & description"); horizontalAlignment: Text.AlignLeft }
        Heading { x: parent.width - view.countWidth - view.levelWidth - 8; width: view.levelWidth; text: qsTr("Difficulty level") }
        // Reaches left into the room that the centred level heading leaves, so that it keeps its size.
        Heading {
            x: parent.width - view.countWidth - 48
            width: view.countWidth + 48
            horizontalAlignment: Text.AlignRight
            text: qsTr("# of daily puzzles")
        }

        component Heading: Label {
            height: parent.height
            font.pixelSize: 14
            font.bold: true
            color: Theme.softInk
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
    }

    Column {
        id: rows
        anchors { left: parent.left; right: parent.right; top: headings.bottom; topMargin: 4 }
        spacing: 4

        Repeater {
            model: view.selection.rows

            GameRow {
                required property var modelData

                width: rows.width
                toggleWidth: view.toggleWidth
                levelWidth: view.levelWidth
                countWidth: view.countWidth
                game: modelData
                selection: view.selection
                onOpenInfo: view.info.open(modelData.position)
            }
        }
    }

    Swipe {
        onSwiped: upwards => view.selection.swipe(upwards, view.Window.height)
    }

    Pager {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        page: view.selection.page
        pageCount: view.selection.pageCount
        onPicked: page => view.selection.showPage(page)
    }
}
