import QtQuick
import Oskelund.Ui

// One star for each puzzle of the visit.
Rectangle {
    id: bar

    required property int count
    required property int earned
    property bool shown: false

    width: stars.width + 24
    height: 36
    radius: height / 2
    color: Qt.alpha(Theme.card, 0.82)
    Component.onCompleted: shown = true

    Accessible.role: Accessible.ProgressBar
    Accessible.name: earned + qsTr(" of ") + count

    Row {
        id: stars
        anchors.centerIn: parent
        spacing: bar.count > 10 ? 2 : 8

        Repeater {
            model: bar.count

            Icon {
                id: star

                required property int index
                readonly property bool lit: index < bar.earned

                name: "star"
                size: 26
                color: lit ? Theme.gold : Theme.line
                rotation: 15 * index
                onLitChanged: if (bar.shown) bounce.restart()

                NumberAnimation {
                    id: bounce
                    target: star
                    property: "scale"
                    from: 2
                    to: 1
                    duration: 1000
                    easing.type: Easing.OutBounce
                }
            }
        }
    }
}
