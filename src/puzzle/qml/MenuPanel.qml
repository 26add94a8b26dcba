import QtQuick
import QtQuick.Templates as T
import Oskelund.Puzzle
import Oskelund.Ui

// Close lies where the menu button was, so that a double tap does not leave the game.
Card {
    id: panel

    required property PuzzleScreen model

    width: row.width + 16
    height: row.height + 16
    radius: height / 2

    // A press anywhere on it holds it open until the press ends.
    readonly property bool held: background.pressed || close.down || sound.down || home.down || slider.pressed
    onHeldChanged: model.menu.hold(held)

    MouseArea {
        id: background
        anchors.fill: parent
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap

        IconButton {
            id: close
            objectName: "closeMenu"
            size: 72
            glyph: "close"
            text: qsTr("Close")
            onClicked: panel.model.menu.close()
        }
        IconButton {
            id: sound
            objectName: "toggleSound"
            visible: panel.model.menu.isOpen && panel.model.hasSoundButton
            size: 72
            glyph: panel.model.soundOn ? "note" : "note_off"
            text: panel.model.soundOn ? qsTr("Turn sound effects off") : qsTr("Turn sound effects on")
            onClicked: panel.model.toggleSound()
        }
        IconButton {
            id: home
            objectName: "goHome"
            visible: panel.model.menu.isOpen
            size: 72
            primary: true
            glyph: "home"
            text: qsTr("Home")
            onClicked: panel.model.goHome()
        }
        T.Slider {
            id: slider
            visible: panel.model.menu.sliderShown
            width: 280
            height: 72
            value: 1
            onMoved: panel.model.menu.slide(value)
            Accessible.name: qsTr("Menu")

            background: Rectangle { radius: height / 2; color: Theme.accentWash }
            handle: Rectangle {
                x: slider.visualPosition * (slider.width - width)
                width: 72
                height: 72
                radius: 36
                color: Theme.accent

                Icon { anchors.centerIn: parent; name: "back"; color: Theme.textOnAccent }
            }
        }
    }
}
