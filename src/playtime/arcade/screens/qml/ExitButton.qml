import QtQuick
import Oskelund.Arcade

// Leaves the game at any time, also during the start delay.
ArcadeButton {
    required property ArcadeScreen model

    objectName: "arcadeExit"
    glyph: "close"
    text: qsTr("Exit")
    onClicked: model.pressControl("Leave")
}
