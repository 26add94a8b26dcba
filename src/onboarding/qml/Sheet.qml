import QtQuick
import Oskelund.Ui

// A longer text on a card.
Card {
    property alias text: body.text
    property alias textFormat: body.textFormat

    anchors.horizontalCenter: parent.horizontalCenter
    width: 820
    height: body.height + 2 * Theme.margin

    Label {
        id: body
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
    }
}
