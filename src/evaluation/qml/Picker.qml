import QtQuick
import Oskelund.Ui

// One name out of a long list: the chosen one on a card, and all of them on a sheet that opens over the page.
Column {
    id: picker

    required property string legend
    required property var names
    required property int current
    // The page's whole area, which the sheet covers.
    required property Item sheetParent
    signal picked(int position)

    spacing: 8

    Label {
        width: parent.width
        text: picker.legend
        color: Theme.softInk
        font.pixelSize: Theme.smallText
    }
    Choice {
        objectName: picker.objectName + "Current"
        width: parent.width
        text: picker.names[picker.current] ?? ""
        detail: ""
        onClicked: sheet.createObject(picker.sheetParent)
    }

    Component {
        id: sheet

        Dialog {
            id: dialog

            objectName: picker.objectName + "Sheet"
            cardWidth: 900

            Heading {
                width: parent.width
                text: picker.legend
                font.pixelSize: Theme.largeText
            }
            GridView {
                id: grid
                width: parent.width
                height: Math.min(520, Math.ceil(count / 4) * cellHeight)
                cellWidth: width / 4
                cellHeight: 54
                clip: true
                model: picker.names
                currentIndex: picker.current
                Component.onCompleted: positionViewAtIndex(picker.current, GridView.Center)

                delegate: Choice {
                    required property string modelData
                    required property int index

                    objectName: picker.objectName + index
                    width: grid.cellWidth - 8
                    height: grid.cellHeight - 8
                    text: modelData
                    font.pixelSize: Theme.smallText
                    chosen: index === picker.current
                    onClicked: {
                        picker.picked(index)
                        dialog.destroy()
                    }
                }
            }
            Button {
                objectName: "closeSheet"
                anchors.horizontalCenter: parent.horizontalCenter
                primary: false
                glyph: "close"
                text: qsTr("Close")
                onClicked: dialog.destroy()
            }
        }
    }
}
