import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// What one game trains, and four of its levels as they look.
Rectangle {
    id: view

    required property GameInfo info

    color: Theme.veil

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        id: card
        anchors { fill: parent; margins: Theme.gap }

        Image {
            id: icon
            x: Theme.gap
            y: Theme.gap
            width: 84
            height: 84
            source: Theme.picture(view.info.icon)
            sourceSize.width: 168
            sourceSize.height: 168
            mipmap: true
        }

        Column {
            id: words
            anchors { left: icon.right; leftMargin: Theme.gap; right: close.left; rightMargin: Theme.gap }
            y: Theme.gap
            spacing: 4

            Heading {
                objectName: "gameInfoHeading"
                width: parent.width
                text: view.info.heading
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                width: parent.width
                text: view.info.features
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.smallText
            }
        }

        IconButton {
            id: close
            objectName: "closeGameInfo"
            anchors { right: parent.right; top: parent.top; margins: Theme.gap }
            glyph: "close"
            text: qsTr("Close")
            onClicked: view.info.close()
        }

        Grid {
            id: samples
            anchors { left: parent.left; right: parent.right; margins: Theme.gap }
            y: Math.max(icon.y + icon.height, words.y + words.height) + Theme.gap
            height: card.height - y - Theme.gap
            columns: 2
            spacing: Theme.gap

            // The pictures are drawn at one size, whatever their legends: each legend has the room of the
            // longest.
            readonly property real legendHeight: {
                let tallest = 0;
                for (let corner = 0; corner < cells.count; ++corner)
                    tallest = Math.max(tallest, cells.itemAt(corner)?.legendHeight ?? 0);
                return tallest;
            }

            Repeater {
                id: cells
                model: 4

                Column {
                    required property int index
                    readonly property real legendHeight: legend.implicitHeight

                    width: (samples.width - samples.spacing) / 2
                    height: (samples.height - samples.spacing) / 2
                    spacing: 4

                    Image {
                        objectName: "sample" + parent.index
                        width: parent.width
                        height: parent.height - samples.legendHeight - parent.spacing
                        source: Theme.picture(view.info.pictures[parent.index] ?? "")
                        fillMode: Image.PreserveAspectFit
                        mipmap: true
                    }
                    Label {
                        id: legend
                        objectName: "legend" + parent.index
                        width: parent.width
                        text: view.info.legends[parent.index] ?? ""
                        textFormat: Text.StyledText
                        font.pixelSize: Theme.smallText
                        maximumLineCount: 3
                    }
                }
            }
        }
    }
}
