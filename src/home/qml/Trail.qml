import QtQuick
import Oskelund.Home
import Oskelund.Ui

// The board of the daily path: the road, the scenery beside it, and the steps on it.
Item {
    id: trail

    required property PathBoard path
    // Where the current step is shown, if not among the others: an item of the trail's own size and place.
    property Item front: trail

    // Scenery keeps its proportions on a board of any shape.
    component Scenery: Image {
        required property string name
        required property point at

        x: at.x * parent.width - width / 2
        y: at.y * parent.height - height / 2
        width: sourceSize.width / 2
        height: sourceSize.height / 2
        scale: Math.min(parent.width / 992, parent.height / 588)
        source: Theme.picture("images/home/" + name + ".png")
    }

    Image {
        anchors.fill: parent
        // Read at the size drawn, and at least at that of the window's first size, 992 x 588 (the home screen
        // reads it ahead at that size), so that the board's first layout does not read it twice.
        sourceSize.width: Math.max(992, width) * Screen.devicePixelRatio
        sourceSize.height: Math.max(588, height) * Screen.devicePixelRatio
        source: Theme.picture("images/home/road.png")
    }
    Scenery { name: "grove"; at: Qt.point(0.32, 0.25) }
    Scenery { name: "pond"; at: Qt.point(0.655, 0.72) }
    Scenery { name: "goal"; at: Qt.point(0.89, 0.84) }

    Repeater {
        model: trail.path.steps

        // Stays among the trail's children, in the order that the repeater keeps, wherever its step is shown.
        Item {
            id: slot

            required property var modelData
            required property int index
            readonly property rect box: modelData.box

            Step {
                parent: current ? trail.front : slot
                objectName: "step" + slot.index
                x: (slot.box.x + slot.box.width / 2) * trail.width - width / 2
                y: (slot.box.y + slot.box.height / 2) * trail.height - height / 2
                z: current ? 1 : 0
                size: Math.min(slot.box.width * trail.width, slot.box.height * trail.height, 164)
                picture: slot.modelData.icon
                text: slot.modelData.name
                done: slot.modelData.done
                current: slot.modelData.current
                playable: slot.modelData.playable
                breathing: current && trail.enabled
                onClicked: trail.path.play(slot.index)
            }
        }
    }
}
