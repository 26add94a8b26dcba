import QtQuick
import Oskelund.Ui

// One target of the gallery on its stick. A hit tips it over backwards with a burst of stars.
Item {
    id: target

    property real unit
    property real targetX
    property real targetY
    property int picture
    property real hitProgress
    property bool mirrored

    width: 1.8 * unit
    height: 3.4 * unit
    x: targetX - width / 2
    y: targetY - width / 2

    Item {
        id: body
        anchors.fill: parent
        transform: Scale {
            origin.x: target.width / 2
            origin.y: target.height
            yScale: 1 - 0.9 * target.hitProgress
        }

        Image {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 0.85 * target.unit }
            width: 0.22 * target.unit
            height: parent.height
            source: Theme.picture("images/playtime/gallery_stick.png")
            sourceSize.height: 256
        }
        Image {
            width: target.width
            height: target.width
            source: Theme.picture("images/playtime/gallery_target_" + target.picture + ".png")
            sourceSize.width: 256
            mirror: target.mirrored
        }
    }

    Image {
        width: 2.6 * target.unit
        height: width
        x: (target.width - width) / 2
        y: (target.width - height) / 2
        visible: target.hitProgress > 0
        opacity: 1 - target.hitProgress
        scale: 0.6 + target.hitProgress
        source: Theme.picture("images/playtime/gallery_burst.png")
        sourceSize.width: 256
    }
}
