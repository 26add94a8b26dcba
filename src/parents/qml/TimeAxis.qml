import QtQuick
import Oskelund.Ui

// The dates under the charts: a mark at each month or every second day, and the years or the months at
// the two ends.
Item {
    id: axis

    required property var marks
    required property var ends
    // As the charts above keep.
    property real inset: 6

    Repeater {
        model: axis.marks

        Label {
            required property var modelData
            // As wide as its text, which is longer in some languages ("февр."), and centred on its day.
            x: axis.inset + modelData.x * (axis.width - 2 * axis.inset) - width / 2
            font.pixelSize: Theme.smallText - 3
            color: Theme.softInk
            wrapMode: Text.NoWrap
            text: modelData.text
        }
    }
    Label {
        objectName: "oldestEnd"
        anchors { left: parent.left; bottom: parent.bottom }
        font.pixelSize: Theme.smallText - 2
        font.bold: true
        color: Theme.ink
        text: axis.ends[0] ?? ""
    }
    Label {
        objectName: "newestEnd"
        anchors { right: parent.right; bottom: parent.bottom }
        font.pixelSize: Theme.smallText - 2
        font.bold: true
        color: Theme.ink
        text: axis.ends[1] ?? ""
    }
}
