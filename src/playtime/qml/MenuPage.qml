import QtQuick
import Oskelund.PlayTime
import Oskelund.Ui

// A menu of play times: a tile for each, a note beneath, and the ways back.
Page {
    id: page

    required property MenuScreen model

    readonly property int count: model.choices.length
    // One row of up to four, two rows of three, or two rows of four.
    readonly property int columns: count <= 4 ? Math.max(1, count) : count <= 6 ? 3 : 4
    readonly property real tileWidth: count === 1 ? 420 : count > 6 ? 212 : count > 4 ? 236
                                      : Math.min(300, (width - 2 * Theme.margin - (count - 1) * tiles.spacing) / count)

    Heading {
        id: heading
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        text: page.model.heading
        font.pixelSize: Theme.titleText
    }

    Grid {
        id: tiles
        anchors.centerIn: parent
        // Lifted when a note follows, so that the note stays clear of the message bar in the corner.
        anchors.verticalCenterOffset: page.model.note === "" ? -10 : -50
        // Every tile as tall as the tallest, so that a name of two lines leaves the rows even.
        readonly property real tallest: {
            let tallest = 0;
            for (let i = 0; i < children.length; ++i)
                tallest = Math.max(tallest, children[i].implicitHeight);
            return tallest;
        }

        columns: page.columns
        spacing: Theme.gap + 4
        // Tiles that are not yet settled still take a press, which chooses if it ends once they are: a press
        // on an item that is disabled when it begins is lost, even if the item is enabled before it ends.
        opacity: page.model.settled ? 1 : 0.55

        Behavior on opacity { NumberAnimation { duration: Theme.gentle } }

        Repeater {
            model: page.model.choices

            Tile {
                required property var modelData
                required property int index

                objectName: "choice" + index
                width: page.tileWidth
                height: tiles.tallest
                title: modelData.title
                detail: modelData.detail
                picture: modelData.tile
                compact: page.tileWidth < 260
                onClicked: page.model.tap(index)
            }
        }
    }

    Label {
        anchors.top: tiles.bottom
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 4 * Theme.margin
        visible: text !== ""
        text: page.model.note
        textFormat: Text.StyledText
        color: Theme.softInk
        font.pixelSize: Theme.smallText
    }

    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Button {
            objectName: "home"
            glyph: "home"
            text: qsTr("Home")
            onClicked: page.model.goHome()
        }

        Button {
            objectName: "back"
            visible: page.model.hasBack
            primary: false
            glyph: "back"
            text: qsTr("Back")
            onClicked: page.model.goBack()
        }
    }

    MessageBar {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        maximumWidth: 620
        message: page.model.message
    }
}
