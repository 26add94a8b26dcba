import QtQuick
import QtMultimedia
import Oskelund.PlayTime
import Oskelund.Ui

// The video play time: each video over the whole window on black, with a bar to pause it and to move
// through it. The close button, Escape and a long drag to the side leave at any moment.
Rectangle {
    id: page

    required property VideoScreen model

    // Window pixels to a unit of this page.
    readonly property real pixels: Window.window ? Window.window.width / width : 1

    color: "black"

    // Qt Quick's software adaptation cannot draw a video output: there the pictures are painted.
    Loader {
        anchors.fill: parent
        visible: page.model.showing
        sourceComponent: GraphicsInfo.api === GraphicsInfo.Software ? painted : output
        onLoaded: page.model.showIn(item)
    }

    Component {
        id: output
        VideoOutput { objectName: "videoOutput" }
    }

    Component {
        id: painted
        VideoPicture { objectName: "videoOutput" }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => page.model.press(Qt.point(mouse.x * page.pixels, mouse.y * page.pixels),
                                               Qt.size(page.width * page.pixels, page.height * page.pixels))
        onReleased: (mouse) => page.model.release(Qt.point(mouse.x * page.pixels, mouse.y * page.pixels),
                                                  Qt.size(page.width * page.pixels, page.height * page.pixels))
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin
        visible: page.model.loading

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.paper
        }
        Label {
            width: page.width - 4 * Theme.margin
            text: qsTr("The videos are loading. Please wait.")
            color: Theme.paper
            font.pixelSize: Theme.largeText
        }
    }

    Label {
        anchors.centerIn: parent
        width: page.width - 4 * Theme.margin
        visible: page.model.failed
        text: qsTr("This video cannot be played.")
        color: Theme.paper
        font.pixelSize: Theme.largeText
    }

    VideoControls {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: page.model.showing
        model: page.model
    }

    IconButton {
        objectName: "closeVideos"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        glyph: "close"
        text: qsTr("Close")
        onClicked: page.model.close()
    }
}
