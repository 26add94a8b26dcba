import QtQuick
import Oskelund.Ui

Button {
    objectName: "next"
    glyph: "next"
    text: qsTr("Next")
}
