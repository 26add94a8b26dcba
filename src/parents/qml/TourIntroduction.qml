import QtQuick
import Oskelund.Ui

// A game of the tour before its sample: what it trains and four of its levels.
Rectangle {
    id: view

    required property var introduction

    signal closed()
    signal started()

    color: Theme.veil

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        id: card
        anchors { fill: parent; margins: 20 }

        Heading {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 20 }
            horizontalAlignment: Text.AlignLeft
            text: view.introduction.title ?? ""
        }

        Flickable {
            id: text
            anchors { left: parent.left; top: title.bottom; bottom: buttons.top; margins: Theme.margin; topMargin: 10 }
            width: parent.width * 0.42
            contentHeight: description.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Label {
                id: description
                objectName: "description"
                width: text.width
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.smallText + 1
                textFormat: Text.StyledText
                text: view.introduction.description ?? ""
            }
        }
        ScrollSign { flickable: text }

        Grid {
            id: samples
            anchors { left: text.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.margin; top: text.top }
            columns: 2
            spacing: 12

            Repeater {
                model: view.introduction.samples ?? []

                Column {
                    required property var modelData
                    required property int index

                    width: (samples.width - samples.spacing) / 2
                    spacing: 4

                    Rectangle {
                        width: parent.width
                        height: width * 3 / 4
                        color: Theme.paper
                        border.color: Theme.line
                        radius: 6

                        Image {
                            objectName: "sample" + index
                            anchors { fill: parent; margins: 2 }
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: 2 * width
                            asynchronous: true
                            source: Theme.picture(modelData.picture)
                        }
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Theme.smallText - 2
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        text: modelData.caption
                    }
                }
            }
        }

        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            spacing: Theme.gap

            Button {
                objectName: "introductionBack"
                primary: false
                glyph: "back"
                text: qsTr("Back")
                onClicked: view.closed()
            }
            Button {
                objectName: "introductionStart"
                glyph: "play"
                enabled: !(view.introduction.starting ?? false)
                text: qsTr("Go to the Game Sample")
                onClicked: view.started()
            }
        }
    }
}
