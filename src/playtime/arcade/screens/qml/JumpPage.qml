import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// Jump by colour: a column of the game's world, nine units wide and twelve high, in the middle of the page;
// the screen says where every picture in it stands. A tap anywhere but on a button jumps. The panel of a
// game over and the ball shop lie above the play area, so that a press on them is never a jump.
//
// A finger taps on the column, so no button lies there: the page keeps a strip on each side of it for the
// score, the sound, the exit and the way to the ball shop, or, where the window is tall, a band above and
// below it, whichever leaves the column larger.
ArcadePage {
    id: page

    readonly property JumpScreen jump: model as JumpScreen
    readonly property real strip: 210 // beside the column: the widest button, the way to the shop, with margins
    readonly property real band: 100 // above and below it: the tallest, with its margins
    readonly property real unitBeside: Math.min(height / 12, (width - 2 * strip) / 9)
    readonly property real unitBetween: Math.min((height - 2 * band) / 12, width / 9)
    readonly property bool controlsBeside: unitBeside >= unitBetween
    // Pixels of the page to a unit of the game.
    readonly property real unit: Math.max(unitBeside, unitBetween)

    Image {
        anchors.fill: parent
        source: Theme.picture("images/playtime/jump_bg.png")
        fillMode: Image.PreserveAspectCrop
    }

    // The pattern fills it, so it needs no colour of its own: one fill less for a software renderer.
    Item {
        id: column
        objectName: "jumpColumn"
        anchors.centerIn: parent
        width: 9 * page.unit
        height: 12 * page.unit
        clip: true

        // Soft spots behind the play that scroll at a third of its pace, so that climbing is felt.
        Image {
            readonly property real tile: 4.5 * page.unit
            width: parent.width
            height: parent.height + tile
            y: ((page.jump.scroll * page.unit / 3) % tile) - tile
            source: Theme.picture("images/playtime/jump_pattern.png")
            sourceSize.width: tile
            fillMode: Image.Tile
            smooth: false
        }

        Repeater {
            model: page.jump.sprites

            Image {
                required property string picture
                required property real px
                required property real py
                required property real w
                required property real h
                required property real turn
                required property real sx
                required property real sy
                required property real alpha
                required property int depth

                source: Theme.picture(picture)
                width: w * page.unit
                height: h * page.unit
                x: px * page.unit - width / 2
                y: py * page.unit - height / 2
                z: depth
                rotation: turn
                opacity: alpha
                visible: alpha > 0
                smooth: true
                transform: Scale {
                    origin.x: width / 2
                    origin.y: height / 2
                    xScale: sx
                    yScale: sy
                }
            }
        }
    }

    // A short, soft shake of the view where the ball is lost.
    readonly property bool dying: jump.dying
    onDyingChanged: if (dying) shake.restart()
    SequentialAnimation {
        id: shake
        NumberAnimation { target: column; property: "anchors.horizontalCenterOffset"; to: 9; duration: 45 }
        NumberAnimation { target: column; property: "anchors.horizontalCenterOffset"; to: -7; duration: 90 }
        NumberAnimation { target: column; property: "anchors.horizontalCenterOffset"; to: 4; duration: 80 }
        NumberAnimation { target: column; property: "anchors.horizontalCenterOffset"; to: 0; duration: 70 }
    }

    Rectangle {
        anchors.fill: column
        color: "transparent"
        border.color: "#d9cdb9"
        border.width: 3
    }

    overlay: [
        // A tap on the panel, beside its button or on it before the hand has rested, reaches nothing below it.
        MouseArea {
            anchors.fill: gameOver
            visible: gameOver.visible
            onPressed: page.model.handPressed()
        },
        JumpPanel {
            id: gameOver
            visible: page.jump.panelShown
            model: page.model
            jump: page.jump
        },
        // In the page's corner, off the column where a finger taps to jump; and it wakes only once the hand has
        // rested, so that a finger still tapping never opens the shop.
        Button {
            objectName: "jumpOpenShop"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            maximumWidth: page.controlsBeside ? (page.width - column.width) / 2 - 2 * Theme.gap : 420
            visible: page.jump.canOpenShop
            enabled: page.model.rested
            text: qsTr("Ball shop")
            glyph: "sparkle"
            onClicked: page.jump.openShop()
        },
        JumpShop {
            objectName: "jumpShop"
            visible: page.jump.shopOpen
            model: page.jump
        }
    ]
}
