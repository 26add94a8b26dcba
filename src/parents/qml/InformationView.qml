import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// One long text over the screen. A line or two gets a small window, a page a large one.
Rectangle {
    id: view

    required property InformationPanel panel

    color: Theme.veil

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Card {
        anchors.centerIn: parent
        width: 0.8 * parent.width
        // A page of text grows to what it needs, as far as the window allows, and scrolls beyond that.
        height: view.panel.size === InformationPanel.Long
                ? Math.min(parent.height - 2 * Theme.gap, words.implicitHeight + 3 * Theme.margin + close.height)
                : 0.4 * parent.height + 40

        Flickable {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: close.top; margins: Theme.margin }
            contentHeight: Math.max(height, words.height)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Label {
                id: words
                width: scroller.width
                anchors.verticalCenter: view.panel.size === InformationPanel.Long ? undefined : parent.verticalCenter
                text: view.panel.markup
                textFormat: Text.StyledText
                horizontalAlignment: view.panel.size === InformationPanel.Long ? Text.AlignLeft : Text.AlignHCenter
            }
        }
        ScrollSign { flickable: scroller }

        Button {
            id: close
            objectName: "closeInformation"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            glyph: "check"
            text: qsTr("Close")
            onClicked: view.panel.close()
        }
    }
}
