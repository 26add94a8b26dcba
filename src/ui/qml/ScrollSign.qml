import QtQuick

// Tells that a flickable holds more than it shows: a bar just right of it for where the view is, and at its
// foot, while more lies below, a fade with an arrow. Laid over the flickable, as its sibling, which leaves
// the bar some room on its right.
Item {
    id: sign

    required property Flickable flickable
    // What the flickable stands on, which the fade turns into.
    property color ground: Theme.card
    readonly property bool scrolls: flickable.contentHeight > flickable.height + 1

    x: flickable.x
    y: flickable.y
    width: flickable.width
    height: flickable.height
    visible: scrolls

    Rectangle {
        objectName: "scrollBar"
        x: parent.width + 4
        y: sign.flickable.visibleArea.yPosition * parent.height
        width: 6
        height: Math.max(24, sign.flickable.visibleArea.heightRatio * parent.height)
        radius: width / 2
        color: Theme.accent
        opacity: 0.5
    }

    Rectangle {
        objectName: "moreBelow"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 44
        visible: !sign.flickable.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(sign.ground.r, sign.ground.g, sign.ground.b, 0) }
            GradientStop { position: 0.7; color: sign.ground }
        }

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            name: "next"
            rotation: 90
            size: 26
            color: Theme.accent
        }
    }
}
