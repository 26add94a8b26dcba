import QtQuick
import Oskelund.Ui

// What the buttons of every screen are built on, named to a screen reader by its text.
ButtonBase {
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: focusPolicy !== Qt.NoFocus
    Accessible.onPressAction: clicked()
}
