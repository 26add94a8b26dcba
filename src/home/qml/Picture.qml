import QtQuick
import Oskelund.Ui

// The illustration at the top of a dialog.
Image {
    required property string name

    anchors.horizontalCenter: parent.horizontalCenter
    width: 104
    height: 104
    source: Theme.picture("images/home/" + name + ".png")
    mipmap: true
}
