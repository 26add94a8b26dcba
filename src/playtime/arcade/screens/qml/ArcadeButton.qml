import QtQuick
import Oskelund.Ui

// A round button of an arcade page, large enough for an unsteady hand and clear on any background.
IconButton {
    size: 64
}
