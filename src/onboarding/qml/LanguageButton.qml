import QtQuick
import Oskelund.Ui

Button {
    objectName: "changeLanguage"
    primary: false
    glyph: "globe"
    text: qsTr("Change Language")
}
