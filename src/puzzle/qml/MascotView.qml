import QtQuick
import Oskelund.Puzzle
import Oskelund.Ui

// The acorn, put together from its parts on a square of 120 and scaled to fit.
Item {
    id: view

    property int mood: Mascot.Resting

    // `left` and `right` raise a hand, `clap` brings both together and `ponder` the right one to the chin.
    // On the beat the hands `swing`, and the body may `sway` by degrees and `hop` by pixels.
    readonly property var calm: ({
        eyes: "open", mouth: "smile", hand: "open", left: 0, right: 0, clap: 0, ponder: 0, swing: 0, sway: 0, hop: 0
    })
    readonly property var looks: ({
        [Mascot.Correct]:  { eyes: "happy", left: 0.3, right: 0.3, hop: 3 },
        [Mascot.Wrong]:    { mouth: "pondering", left: 0.35, right: 0.35, sway: 5 },
        [Mascot.Cheering]: { eyes: "happy", mouth: "open", left: 1, right: 1, hop: 7 },
        [Mascot.Clapping]: { eyes: "happy", mouth: "open", left: -0.3, right: -0.3, clap: 1, hop: 1 },
        [Mascot.Dancing]:  { eyes: "happy", mouth: "open", left: 0.7, right: 0.7, swing: 1, sway: 7, hop: 2 },
        [Mascot.ThumbsUp]: { mouth: "open", hand: "thumb", right: 0.6, hop: 2 },
        [Mascot.Idle]:     { eyes: "closed", sway: 3 },
        [Mascot.Tapped]:   { eyes: "happy", mouth: "open", right: 0.8, swing: 0.6, sway: 3 },
        [Mascot.Thinking]: { mouth: "pondering", right: -0.1, ponder: 0.5 }
    })
    readonly property var look: Object.assign({}, calm, looks[mood])
    readonly property real clapped: look.clap * (1.1 - 0.5 * Math.abs(beat))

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
        y: view.height - height - Math.abs(view.beat) * view.look.hop * scale
        scale: view.width / width
        rotation: view.beat * view.look.sway
        transformOrigin: Item.Bottom
        // The parts are put together once, in a picture of their own resolution, which the sway then turns: the
        // software renderer would blend each of them again for every frame.
        layer.enabled: true
        layer.textureSize.width: 240
        layer.textureSize.height: 240
        layer.mipmap: true

        Part { name: "eyes_" + view.look.eyes }
        Part { name: "mouth_" + view.look.mouth }
        Hand {
            name: "hand_open"
            side: -1
            raised: view.look.left
            together: view.clapped
            swing: view.beat * view.look.swing
        }
        Hand {
            name: "hand_" + view.look.hand
            side: 1
            raised: view.look.right
            together: view.clapped + view.look.ponder
            swing: view.beat * view.look.swing
        }
    }
}
