import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The time left, and the level with how far the score has come through it.
Rectangle {
    id: clock

    required property GalleryScreen game

    width: 230
    height: column.height + Theme.gap
    radius: Theme.radius
    color: "#e6fffdf9"
    border.color: Theme.line
    border.width: 2

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 6

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap / 2

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: Theme.picture("images/playtime/gallery_clock.png")
                sourceSize.width: 80
            }
            Text {
                objectName: "galleryClock"
                text: clock.game.clockText
                color: clock.game.clockText <= "05" ? Theme.warning : Theme.ink
                font { family: Theme.fontFamily; pixelSize: 40; weight: Font.Bold }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap / 2

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 17
                color: Theme.accent
                Text {
                    objectName: "galleryLevel"
                    anchors.centerIn: parent
                    text: clock.game.level
                    color: Theme.textOnAccent
                    font { family: Theme.fontFamily; pixelSize: 20; weight: Font.Bold }
                }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 14
                radius: 7
                color: Theme.accentWash
                border.color: Theme.line
                Rectangle {
                    width: Math.max(height, parent.width * clock.game.levelProgress)
                    height: parent.height
                    radius: 7
                    color: Theme.gold
                    visible: clock.game.levelProgress > 0
                    Behavior on width { NumberAnimation { duration: Theme.quick } }
                }
            }
        }
    }
}
