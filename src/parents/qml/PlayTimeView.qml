import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The play-time face of the Settings tab: one list a line, each stored as soon as it is chosen.
Item {
    id: view

    required property PlayTimeSettings settings
    property CloudButtons cloud: null
    required property ShortMessage message
    required property real besideActions
    // The choosers and buttons of the lines; a wide window gives their captions one line.
    readonly property real controlWidth: Math.max(360, Math.round(0.32 * width))

    Label {
        id: introduction
        width: parent.width - view.besideActions - Theme.gap
        height: Theme.controlHeight
        text: view.settings.introduction
        font.pixelSize: Theme.smallText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
    }

    // Every line below ends in a control, down to the cloud's buttons at the very end, so a message takes the
    // place of the first lines' titles, left of their choosers, where it is wide enough for a line of words.
    MessageBar {
        objectName: "message"
        z: 1
        y: scroller.y
        maximumWidth: view.width - scroller.anchors.rightMargin - view.controlWidth - 2 * Theme.gap
        message: view.message
    }

    Flickable {
        id: scroller
        anchors { fill: parent; topMargin: Theme.controlHeight + 12; rightMargin: 14 }
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width
            spacing: 8

            Repeater {
                model: view.settings.lists

                Card {
                    id: line

                    required property var modelData
                    required property int index

                    width: column.width
                    height: Math.max(62, title.implicitHeight + 16)

                    Label {
                        id: title
                        x: Theme.gap
                        width: parent.width - chooser.width - 3 * Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData.title
                        textFormat: Text.StyledText
                        font.pixelSize: Theme.smallText
                        horizontalAlignment: Text.AlignLeft
                    }
                    ListChooser {
                        id: chooser
                        objectName: "list" + line.index
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: view.controlWidth
                        height: 48
                        title: line.modelData.title
                        entries: line.modelData.entries
                        chosen: line.modelData.chosen
                        onPicked: entry => view.settings.choose(line.index, entry)
                    }
                }
            }
            Card {
                width: column.width
                height: Math.max(62, refreshTitle.implicitHeight + 16)
                visible: view.settings.videos.shown

                Label {
                    id: refreshTitle
                    x: Theme.gap
                    width: parent.width - refreshButton.width - 3 * Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("If your device is connected to internet but video playback does not work, refresh the list of videos stored in cache by tapping the 'Refresh Video List' button:")
                    font.pixelSize: Theme.smallText
                    horizontalAlignment: Text.AlignLeft
                }
                Button {
                    id: refreshButton
                    objectName: "refreshVideos"
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    width: view.controlWidth
                    primary: false
                    enabled: !view.settings.videos.running
                    text: qsTr("Refresh Video List")
                    onClicked: view.settings.videos.refresh()
                }
            }
            Loader {
                width: column.width
                active: view.cloud !== null && view.cloud.shown
                sourceComponent: CloudButtonsView {
                    width: column.width
                    buttons: view.cloud
                    firstNumber: view.settings.lists.length + 1
                    controlWidth: view.controlWidth
                }
            }
        }
    }
    ScrollSign {
        flickable: scroller
        ground: Theme.paper
    }
}
