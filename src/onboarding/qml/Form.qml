import QtQuick
import Oskelund.Ui

// A title over a column of content, with buttons in the lower corners. It shrinks if a language needs more room.
Page {
    id: form

    default property alias content: column.data
    property alias leftButtons: left.data
    property alias rightButtons: right.data
    property alias title: heading.text
    property alias titleSize: heading.font.pixelSize
    property alias subtitle: subheading.text
    property bool refusing: false
    property bool emblem: false
    property bool covered: false
    readonly property real room: height - 2 * Theme.gap - (left.width + right.width > 0 ? 84 : 0)

    Column {
        id: column
        x: (form.width - width) / 2
        y: Theme.gap + (form.room - height) / 2
        width: 944
        scale: Math.min(1, form.room / height)
        spacing: 22
        enabled: !form.covered

        Column {
            width: parent.width
            spacing: 6

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 92
                height: 92
                visible: form.emblem
                source: form.emblem ? Theme.picture("images/app_icon.png") : ""
                mipmap: true
            }
            Heading {
                id: heading
                objectName: "title"
                width: parent.width
                color: form.refusing ? Theme.warning : Theme.accent
                font.pixelSize: Theme.titleText
            }
            Label {
                id: subheading
                width: parent.width
                visible: text !== ""
                color: Theme.softInk
            }
        }
    }

    Row {
        id: left
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 40; bottomMargin: 24 }
        spacing: Theme.gap
        enabled: !form.covered
    }
    Row {
        id: right
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 24 }
        spacing: Theme.gap
        enabled: !form.covered
    }
}
