import QtQuick
import Oskelund.PlayTime
import Oskelund.Ui

// The player's bar: pause and go on, and a track to move through the video, to its end if need be.
Rectangle {
    id: bar

    required property VideoScreen model
    readonly property real shown: model.duration > 0 ? Math.min(1, model.position / model.duration) : 0

    function clock(milliseconds) {
        const seconds = Math.floor(milliseconds / 1000)
        return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
    }

    height: 84
    color: "#a0000000"

    IconButton {
        id: playButton
        objectName: "pauseVideo"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        glyph: bar.model.paused ? "play" : "pause"
        text: bar.model.paused ? qsTr("Resume") : qsTr("Pause")
        onClicked: bar.model.togglePause()
    }

    Text {
        id: time
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        text: bar.clock(bar.model.position) + " / " + bar.clock(bar.model.duration)
        color: Theme.paper
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyText
    }

    // A tall strip to hit, with a thin track drawn in it.
    MouseArea {
        objectName: "videoTrack"
        anchors { left: playButton.right; right: time.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        height: 60
        enabled: bar.model.seekable
        onPressed: (mouse) => bar.model.seek(mouse.x / width)
        onPositionChanged: (mouse) => bar.model.seek(mouse.x / width)

        Rectangle {
            id: groove
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 8
            radius: 4
            color: "#60ffffff"

            Rectangle {
                width: parent.width * bar.shown
                height: parent.height
                radius: 4
                color: Theme.gold
            }
        }
        Rectangle {
            x: groove.width * bar.shown - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: Theme.paper
            border.color: Theme.gold
            border.width: 3
        }
    }
}
