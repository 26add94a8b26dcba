import QtQuick
import Oskelund.Ui

// One game on the path. The current one is the largest, has a golden rim and a play sign, and breathes.
AbstractButton {
    id: step

    required property real size
    required property string picture
    required property bool done
    required property bool current
    required property bool playable
    required property bool breathing
    readonly property bool primary: current
    // From the centre to the nearest neighbour's centre, whose step is of the same size: the current step,
    // with its halo and at the top of its breath, grows no further than leaves it a gap.
    property real room: Infinity
    readonly property real halo: current ? Math.min(14, 0.08 * width) : 0

    component Badge: Rectangle {
        property alias glyph: sign.name

        x: 0.86 * parent.width - width / 2
        y: 0.84 * parent.height - height / 2
        height: width
        radius: width / 2
        color: Theme.accent
        border { color: Theme.card; width: 3 }

        Icon {
            id: sign
            anchors.centerIn: parent
            name: ""
            size: Math.round(0.6 * parent.width)
            color: Theme.textOnAccent
        }
    }

    width: Math.round(current ? Math.min(1.1 * size, (room - 4 - 0.43 * size) / 1.04 / 0.58) : 0.86 * size)
    height: width
    enabled: playable
    focusPolicy: Qt.TabFocus

    Accessible.checked: done

    Breath on scale { running: step.breathing }

    background: Rectangle {
        radius: width / 2
        color: step.down ? Theme.accent : step.current ? Theme.gold : Theme.card

        Rectangle {
            z: -1
            anchors { fill: parent; margins: -step.halo }
            radius: width / 2
            color: step.current ? "#fff3c9" : Theme.ink
            opacity: step.current ? 0.85 : 0.14
            transform: Translate { y: step.current ? 0 : 4 }
        }
        Image {
            anchors { fill: parent; margins: step.current ? 8 : 4 }
            source: Theme.picture(step.picture)
            opacity: step.playable ? 1 : 0.8
            // Read at the most that it is drawn, in the current step of the largest board (as the home screen
            // reads it ahead).
            sourceSize.width: 164 * Screen.devicePixelRatio
            sourceSize.height: 164 * Screen.devicePixelRatio
        }
        FocusRing { visible: step.visualFocus }
        Badge {
            visible: step.done || step.current
            width: step.current ? 52 : 38
            glyph: step.current ? "play" : step.done ? "check" : ""
        }
    }
}
