import QtQuick
import Oskelund.Arcade

// The game's own music and effects on or off; it never quiets speech. Dimmed while off.
ArcadeButton {
    required property ArcadeScreen model

    objectName: "arcadeSound"
    glyph: model.soundOn ? "note" : "note_off"
    opacity: model.soundOn ? 1 : 0.5
    text: model.soundOn ? qsTr("Turn sound effects off") : qsTr("Turn sound effects on")
    onClicked: model.toggleSound()
}
