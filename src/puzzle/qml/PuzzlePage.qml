import QtQuick
import Oskelund.Puzzle
import Oskelund.Ui

Item {
    id: page

    required property PuzzleScreen model
    readonly property Play play: model.play
    readonly property bool coversWindow: true // the surround does

    // The tips have a band of their own above the stage, for they would hide the top of the puzzle, where
    // the grids have their headers. Where the window has no height to spare, the stage shrinks to make room.
    readonly property real tipsHeight: 66
    readonly property real tipsMargin: 6
    readonly property real tipsBand: model.tipsShown ? tipsHeight + 2 * tipsMargin : 0
    readonly property real boardScale: Math.min(1, (height - tipsBand) / 768)
    readonly property real boardTop: Math.max(tipsBand, (height - 768 * boardScale) / 2)

    clip: true

    // The stage's place in the window, at the size of a 1024x768 window, and all that lies on the stage.
    component Board: Item {
        x: (page.width - width) / 2
        y: page.boardTop
        width: 1024
        height: 768
        scale: page.boardScale
        transformOrigin: Item.Top
    }

    // Holds its content on a spot of the stage.
    component Spot: Item {
        required property rect spot

        x: spot.x / 2
        y: spot.y / 2
        width: spot.width / 2
        height: spot.height / 2
        visible: spot.width > 0
    }

    // While nothing but the mascot moves, what stands still is drawn once into a picture of the window's own
    // size, which each frame copies whole: OpenGL on a software rasteriser would draw it all again 60 times a
    // second. Qt Quick's software adaptation needs no picture, as it draws again only what changed, and it
    // cannot draw the picture's effect at all, which would leave the window empty.
    Rectangle {
        anchors.fill: parent
        color: page.play.stage.surround
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && !input.pressed && !page.play.stage.moving
                       && page.play.transitionEffect === 0
        layer.smooth: false
        layer.textureSize.width: Window.width * Screen.devicePixelRatio
        layer.textureSize.height: Window.height * Screen.devicePixelRatio
        layer.effect: ShaderEffect { blending: false } // the surround covers it all

        MouseArea {
            id: input
            property real pressedAt
            property bool onPiece

            anchors.fill: parent
            onPressed: mouse => {
                pressedAt = mouse.x;
                onPiece = page.model.press(mapToItem(stageView, mouse.x, mouse.y));
            }
            onPositionChanged: mouse => page.model.move(mapToItem(stageView, mouse.x, mouse.y))
            onReleased: mouse => {
                page.model.move(mapToItem(stageView, mouse.x, mouse.y));
                page.model.release();
                if (!onPiece)
                    page.model.menu.swipe(pressedAt, mouse.x, width);
            }
            onCanceled: page.model.cancelDrag()
        }

        Board {
            StageView {
                id: stageView
                objectName: "stage"
                anchors.centerIn: parent
                scale: 0.5
                stage: page.play.stage
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: page.play.dimmed ? 0.2 : 0

            Behavior on opacity {
                NumberAnimation { duration: Theme.gentle }
            }
        }

        Loader {
            anchors.fill: parent
            active: page.play.transitionEffect > 0
            sourceComponent: Celebration { effect: page.play.transitionEffect }
        }

        Board {
            Spot {
                spot: page.play.repeatSpot

                IconButton {
                    objectName: "repeatInstruction"
                    size: 88
                    primary: true
                    glyph: "repeat"
                    text: qsTr("Repeat the instruction")
                    enabled: page.play.canRepeat
                    opacity: page.play.dimmed ? 0.1 : enabled ? 1 : 0.6
                    onClicked: page.model.repeatInstruction()
                }
            }

            Spot {
                id: menuSpot
                spot: page.play.menuSpot

                IconButton {
                    objectName: "openMenu"
                    size: 48
                    glyph: "menu"
                    text: qsTr("Menu")
                    visible: !page.model.tour && !page.model.menu.isOpen
                    opacity: page.play.dimmed ? 0.1 : 0.9
                    onClicked: page.model.menu.open()
                }
            }

            Caption {
                anchors { top: parent.top; topMargin: 2; horizontalCenter: parent.horizontalCenter }
                text: page.play.levelLine
                visible: !page.model.tipsShown
            }

            StarBar {
                id: starBar
                anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter }
                count: page.play.starCount
                earned: page.play.starsEarned
            }

            Caption {
                anchors { left: starBar.right; leftMargin: Theme.gap / 2; bottom: starBar.bottom }
                maximumWidth: 130
                text: page.model.studentName
            }

            Loader {
                anchors { top: parent.top; topMargin: 34; horizontalCenter: parent.horizontalCenter }
                active: page.model.tour
                sourceComponent: Row {
                    spacing: Theme.gap

                    Button {
                        objectName: "backToTour"
                        height: 48
                        primary: false
                        text: qsTr("Back to Tour Menu Screen")
                        onClicked: page.model.leave()
                    }
                    Button {
                        objectName: "solveForMe"
                        height: 48
                        text: qsTr("Solve for me!")
                        enabled: page.play.canSolve
                        onClicked: page.model.solveForMe()
                    }
                }
            }
        }
    }

    Loader {
        id: tips
        x: (page.width - width) / 2
        y: page.boardTop - page.tipsBand + page.tipsMargin
        // It stays as the menu opens: the menu lies on the stage, clear of it, and the stage must not move
        // under a hand that is reaching for the menu.
        active: page.model.tipsShown
        sourceComponent: Tips {
            height: page.tipsHeight
            onClosed: page.model.closeTips()
        }
    }

    Board {
        Spot {
            spot: page.play.mascotSpot

            MascotView {
                anchors.fill: parent
                visible: !page.model.capturing
                mood: page.play.mascot.mood
            }
        }

        MessageBar {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            anchors.bottomMargin: parent.height - starBar.y + Theme.gap / 2 // above the stars
            message: page.play.message
        }

        Loader {
            anchors.centerIn: parent
            active: page.play.report !== ""
            sourceComponent: Report { text: page.play.report }
        }

        Loader {
            x: Math.max(0, Math.min(menuSpot.x - 8, parent.width - width - 2))
            y: Math.max(0, Math.min(menuSpot.y - 8, parent.height - height - 2))
            active: page.model.menu.isOpen || page.model.menu.sliderShown
            sourceComponent: MenuPanel {
                model: page.model
                LayoutMirroring.enabled: menuSpot.x > 512
                LayoutMirroring.childrenInherit: true
            }
        }
    }
}
