import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The shooting gallery: the booth, three rails of gliding targets that pop up near the middle, the
// crosshair (its ring is what a shot reaches), the clock and level, the bullets and the reload button.
ArcadePage {
    id: page

    readonly property GalleryScreen game: model as GalleryScreen
    // Units of the booth to pixels of the page: the booth keeps its shape and fills what it can.
    readonly property real unit: Math.min(width / 16, height / 12)

    cursorShape: Qt.BlankCursor

    Item {
        id: booth
        objectName: "galleryBooth"
        anchors.centerIn: parent
        width: 16 * page.unit
        height: 12 * page.unit

        function px(x: real): real { return (x + 8) * page.unit }
        function py(y: real): real { return (y + 6) * page.unit }

        Image {
            anchors.fill: parent
            source: Theme.picture("images/playtime/gallery_booth.png")
            sourceSize.width: 1024
        }

        // Each rail: its targets, seen only above the rail, then the rail in front of them.
        Repeater {
            model: page.game.rails

            Item {
                id: railRow

                required property real modelData
                required property int index

                anchors.fill: parent
                z: index

                Item {
                    x: 0
                    y: booth.py(railRow.modelData - 3)
                    width: booth.width
                    height: 2.6 * page.unit
                    clip: true

                    Repeater {
                        model: page.game.targets[railRow.index]

                        GalleryTarget {
                            required property real cx
                            required property real cy
                            required property int look
                            required property real hit
                            required property bool movingRight

                            unit: page.unit
                            targetX: booth.px(cx)
                            targetY: booth.py(cy) - booth.py(railRow.modelData - 3)
                            picture: look
                            hitProgress: hit
                            // The pictures face left.
                            mirrored: movingRight
                        }
                    }
                }

                Image {
                    x: 0
                    y: booth.py(railRow.modelData - 0.45)
                    width: booth.width
                    height: 0.8 * page.unit
                    source: Theme.picture("images/playtime/gallery_rail.png")
                    sourceSize.width: 1024
                }
            }
        }

        // Points of a hit and the extra time of a new level, floating up and away.
        Repeater {
            model: page.game.effects

            Text {
                required property real cx
                required property real cy
                required property string label
                required property int angle
                required property real age

                z: 10
                visible: age < 1 && !page.game.panelShown
                x: booth.px(cx) - width / 2
                y: booth.py(cy) - height / 2 - 0.8 * page.unit * age
                rotation: angle
                opacity: 1 - age * age
                scale: 0.8 + 0.5 * Math.min(1, age * 4)
                text: label
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                style: Text.Outline
                styleColor: "#7a4a12"
                font { family: Theme.fontFamily; pixelSize: 44; weight: Font.Black }
            }
        }

    }

    overlay: [
        GalleryClock {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            game: page.game
        },
        GalleryBullets {
            objectName: "galleryBullets"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
            magazine: page.game.ammo
            loaded: page.game.ammoLeft
        },
        GalleryReload {
            objectName: "galleryReload"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            empty: page.game.ammoLeft === 0
            onClicked: page.model.pressControl("Jump")
        },
        // Above the clock and every other panel, so that it is seen wherever it is aimed. It takes no press.
        GalleryCrosshair {
            objectName: "galleryCrosshair"
            x: booth.x + booth.px(page.game.aimX) - width / 2
            y: booth.y + booth.py(page.game.aimY) - height / 2
            width: 2 * page.game.hitRadius * page.unit
            height: width
            visible: !page.game.panelShown
        },
        GameOverPanel {
            model: page.model
            visible: page.game.panelShown
            newBest: page.game.newBest
            picture: page.game.victory ? "images/playtime/gallery_victory.png"
                                       : "images/playtime/gallery_timeup.png"
        }
    ]
}
