import QtQuick
import Oskelund.Ui

// The user's car's health: a heart, a bar and the figure, which never goes below 0.
Rectangle {
    id: gauge

    property real health
    property real healthMax: 1
    readonly property real share: healthMax > 0 ? Math.max(0, Math.min(1, health / healthMax)) : 0

    objectName: "chaseHealth"
    width: 300
    height: 56
    radius: height / 2
    color: "#e6fffdf9"
    border.color: Theme.line
    border.width: 2

    Icon {
        id: heart
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        name: "heart"
        color: "#c8643b"
        size: 30
    }
    Rectangle {
        id: track
        anchors { left: heart.right; leftMargin: 10; right: figure.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        height: 18
        radius: height / 2
        color: "#d9d2c3"

        Rectangle {
            width: Math.max(height, parent.width * gauge.share)
            height: parent.height
            radius: height / 2
            visible: gauge.share > 0
            color: gauge.share > 0.35 ? "#23685f" : "#c8643b"
            Behavior on width { NumberAnimation { duration: 250 } }
        }
    }
    Text {
        id: figure
        objectName: "chaseHealthText"
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        text: Math.max(0, Math.round(gauge.health))
        color: Theme.ink
        font { family: Theme.fontFamily; pixelSize: Theme.headingText; weight: Font.Bold }
    }
}
