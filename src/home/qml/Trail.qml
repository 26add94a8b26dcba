import QtQuick
import Oskelund.Home
import Oskelund.Ui

// The board of the daily path: the road, the scenery beside it, and the steps on it.
Item {
    id: trail

    required property PathBoard path
    // Where the current step is shown, if not among the others: an item of the trail's own size and place.
    property Item front: trail

    // Scenery keeps its proportions on a board of any shape. It is read at the size drawn, and at least at that
    // of the window's first size (as the home screen reads it ahead).
    component Scenery: Image {
        required property string picture
        required property point at
        required property size boardSize
        readonly property real zoom: Math.min(parent.width / 992, parent.height / 588)

        x: at.x * parent.width - width / 2
        y: at.y * parent.height - height / 2
        width: boardSize.width * zoom
        height: boardSize.height * zoom
        sourceSize.width: boardSize.width * Math.max(1, zoom) * Screen.devicePixelRatio
        sourceSize.height: boardSize.height * Math.max(1, zoom) * Screen.devicePixelRatio
        source: Theme.picture(picture)
    }

    Image {
        anchors.fill: parent
        // Read at the size drawn, and at least at that of the window's first size, 992 x 588 (the home screen
        // reads it ahead at that size), so that the board's first layout does not read it twice.
        sourceSize.width: Math.max(992, width) * Screen.devicePixelRatio
        sourceSize.height: Math.max(588, height) * Screen.devicePixelRatio
        source: Theme.picture("images/home/road.png")
    }
    Repeater {
        model: trail.path.scenery

        Scenery {
            required property var modelData
            picture: modelData.picture
            at: modelData.at
            boardSize: modelData.size
        }
    }

    Repeater {
        model: trail.path.steps

        // Stays among the trail's children, in the order that the repeater keeps, wherever its step is shown.
        Item {
            id: slot

            required property var modelData
            required property int index
            readonly property rect box: modelData.box
            readonly property real room: {
                const steps = trail.path.steps;
                let nearest = Infinity;
                for (const other of [index - 1, index + 1]) {
                    if (other < 0 || other >= steps.length)
                        continue;
                    const them = steps[other].box;
                    nearest = Math.min(nearest, Math.hypot((them.x + them.width / 2 - box.x - box.width / 2) * trail.width,
                                                           (them.y + them.height / 2 - box.y - box.height / 2) * trail.height));
                }
                return nearest;
            }

            Step {
                parent: current ? trail.front : slot
                objectName: "step" + slot.index
                x: (slot.box.x + slot.box.width / 2) * trail.width - width / 2
                y: (slot.box.y + slot.box.height / 2) * trail.height - height / 2
                z: current ? 1 : 0
                size: Math.min(slot.box.width * trail.width, slot.box.height * trail.height, 164)
                room: slot.room
                picture: slot.modelData.icon
                text: slot.modelData.name
                done: slot.modelData.done
                current: slot.modelData.current
                playable: slot.modelData.playable
                breathing: current && trail.front.enabled
                onClicked: trail.path.play(slot.index)
            }
        }
    }
}
