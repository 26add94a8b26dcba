import QtQuick
import Oskelund.Ui

// The book's loading indicator: a shade over the page with a turning, breathing spinner. A screen that the
// book opened appears behind it while it fades away, and until it is gone it takes every tap.
Item {
    id: indicator

    required property bool shown
    property real alpha: shown ? 1 : 0

    anchors.fill: parent
    z: 1000
    visible: shown

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        opacity: 0.4 * indicator.alpha
    }
    Rectangle {
        anchors.centerIn: parent
        width: 150
        height: width
        radius: width / 2
        color: Theme.card
        opacity: indicator.alpha

        Spinner {
            anchors.centerIn: parent
            color: Theme.accent
        }
    }
    MouseArea {
        objectName: "loadingIndicator"
        anchors.fill: parent
    }

    NumberAnimation on alpha {
        running: indicator.shown
        from: 1
        to: 0
        duration: 200
    }
}
