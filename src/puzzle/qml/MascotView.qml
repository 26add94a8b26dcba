import QtQuick
import Oskelund.Puzzle
import Oskelund.Ui

// The acorn, put together from its parts on a square of 120 and scaled to fit.
Item {
    id: view

    property int mood: Mascot.Resting

    // By mood: eyes, mouth, right hand, how high each hand is raised, how far they come together, and
    // how much the hands swing, the body sways and the body hops.
    readonly property var looks: ({
        [Mascot.Resting]:  ["open",   "smile",     "open",  0,    0,    0,   0,   0, 0],
        [Mascot.Correct]:  ["happy",  "smile",     "open",  0.3,  0.3,  0,   0,   0, 3],
        [Mascot.Wrong]:    ["open",   "pondering", "open",  0.35, 0.35, 0,   0,   5, 0],
        [Mascot.Cheering]: ["happy",  "open",      "open",  1,    1,    0,   0,   0, 7],
        [Mascot.Clapping]: ["happy",  "open",      "open",  -0.2, -0.2, 1,   0,   0, 1],
        [Mascot.Dancing]:  ["happy",  "open",      "open",  0.7,  0.7,  0,   1,   7, 2],
        [Mascot.ThumbsUp]: ["open",   "open",      "thumb", 0,    0.6,  0,   0,   0, 2],
        [Mascot.Idle]:     ["closed", "smile",     "open",  0,    0,    0,   0,   3, 0],
        [Mascot.Tapped]:   ["happy",  "open",      "open",  0,    0.8,  0,   0.6, 3, 0],
        [Mascot.Thinking]: ["open",   "pondering", "open",  0,    -0.1, 0.5, 0,   0, 0]
    })
    readonly property var look: looks[mood]

    // Swings between -1 and 1 about once a second.
    property real beat

    SequentialAnimation on beat {
        running: view.mood !== Mascot.Resting && view.mood !== Mascot.Thinking
        loops: Animation.Infinite
        alwaysRunToEnd: true
        NumberAnimation { to: 1; duration: 250; easing.type: Easing.OutSine }
        NumberAnimation { to: -1; duration: 500; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 250; easing.type: Easing.InSine }
    }

    component Part: Image {
        required property string name

        width: 120
        height: 120
        source: Theme.picture("images/mascot/" + name + ".png")
        mipmap: true
    }

    component Hand: Part {
        required property int side
        required property real raised
        required property real together
        required property real swing

        width: 24
        height: 24
        x: 48 + side * (47 - 36 * together)
        y: 80 - 36 * raised + side * 9 * swing
        mirror: side < 0
        rotation: side * 18 * (1 - 2 * together) * (name === "hand_open" ? 1 : 0)

        Behavior on raised {
            NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutQuad }
        }
    }

    Part {
        name: "body"
        x: (view.width - width) / 2
        y: view.height - height - Math.abs(view.beat) * view.look[8] * scale
        scale: view.width / width
        rotation: view.beat * view.look[7]
        transformOrigin: Item.Bottom

        Part { name: "eyes_" + view.look[0] }
        Part { name: "mouth_" + view.look[1] }
        Hand {
            name: "hand_open"
            side: -1
            raised: view.look[3]
            together: view.mood === Mascot.Clapping ? 1 - 0.5 * Math.abs(view.beat) : 0
            swing: view.beat * view.look[6]
        }
        Hand {
            name: "hand_" + view.look[2]
            side: 1
            raised: view.look[4]
            together: view.look[5] * (1 - 0.5 * Math.abs(view.beat))
            swing: view.beat * view.look[6]
        }
    }
}
