import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The frame of every arcade page. The page's own children are the game's drawing, on a play area that
// hands the pointer to the screen; above it the score and the best, the sound and exit buttons, and the
// start delay. A page puts its own buttons and its game-over panel in `overlay`, above the play area, so
// that a press on them never counts as play.
Item {
    id: page

    required property ArcadeScreen model
    default property alias content: playArea.data
    property alias overlay: overlay.data
    property alias cursorShape: pointer.cursorShape
    property bool showScores: true

    // Window pixels to a unit of this page.
    readonly property real pixels: Window.window ? Window.window.width / width : 1

    Item {
        id: playArea
        anchors.fill: parent
    }

    MouseArea {
        id: pointer
        objectName: "playArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true

        readonly property size area: Qt.size(width * page.pixels, height * page.pixels)
        function at(mouse: MouseEvent): point {
            return Qt.point(mouse.x * page.pixels, mouse.y * page.pixels)
        }

        onPressed: (mouse) => page.model.pointerPressed(at(mouse), area, mouse.button === Qt.RightButton)
        onPositionChanged: (mouse) => page.model.pointerMoved(at(mouse), area)
        onReleased: (mouse) => page.model.pointerReleased(at(mouse), area)
    }

    ScoreBoard {
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        visible: page.showScores
        model: page.model
    }

    Row {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        z: 1 // above the notice of a game that cannot be drawn
        spacing: Theme.gap

        SoundButton { model: page.model }
        ExitButton { model: page.model }
    }

    Item {
        id: overlay
        anchors.fill: parent
    }

    ReadyGo {
        anchors.centerIn: parent
        starting: page.model.starting
    }

    // A game that the window cannot draw (one in 3D, on Qt Quick's software adaptation) would be an empty sky:
    // it says so instead, and only its sound and exit buttons are left to press.
    Loader {
        anchors.fill: parent
        active: !page.model.drawable
        sourceComponent: Rectangle {
            color: Theme.paper

            MouseArea {
                anchors.fill: parent
            }

            Card {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, 620)
                height: notice.height + 2 * Theme.margin

                Label {
                    id: notice
                    objectName: "cannotShow3D"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    text: qsTr("This game cannot be shown on this device. Please choose another game.")
                    font.pixelSize: Theme.largeText
                }
            }
        }
    }
}
