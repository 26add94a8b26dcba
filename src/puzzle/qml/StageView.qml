import QtQuick
import Oskelund.Puzzle
import Oskelund.Ui

// The puzzle's pictures, in stage pixels.
Image {
    id: view

    required property Stage stage

    width: 2048
    height: 1536
    source: Theme.picture(stage.background)
    sourceSize: stage.backgroundPixels
    cache: false

    FrameAnimation {
        running: view.stage.moving
        onTriggered: view.stage.refresh()
    }

    Repeater {
        model: view.stage

        Image {
            required property string file
            required property rect box
            required property real zoom
            required property real alpha
            required property real depth
            required property size pixels

            x: box.x
            y: box.y
            z: depth
            width: box.width
            height: box.height
            scale: zoom
            opacity: alpha
            source: Theme.picture(file)
            sourceSize.width: pixels.width
            sourceSize.height: pixels.height
            cache: false
            mipmap: view.stage.mipmapped

            Behavior on opacity {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
