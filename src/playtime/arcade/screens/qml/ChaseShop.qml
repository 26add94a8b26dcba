import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The car shop before each game: the money, the car shown with its four figures, the arrows to the other
// cars, and the start button, which shows "GO!" for a car the user has and the price of one to buy.
Item {
    id: shop

    required property ChaseScreen game
    // Its buttons wake once the hand has rested, so that a finger still steering changes nothing here.
    property bool rested: true

    enabled: rested

    Rectangle {
        objectName: "chaseMoney"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
        width: money.width + 3 * Theme.gap
        height: 60
        radius: height / 2
        color: "#e6fffdf9"
        border.color: Theme.gold
        border.width: 3

        Text {
            id: money
            anchors.centerIn: parent
            text: shop.game.moneyText
            color: Theme.ink
            font { family: Theme.fontFamily; pixelSize: Theme.headingText; weight: Font.Bold }
        }
    }

    Rectangle {
        objectName: "chaseStats"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        width: 260
        height: stats.height + 2 * Theme.gap
        radius: Theme.radius
        color: "#e6fffdf9"
        border.color: Theme.line
        border.width: 2

        Column {
            id: stats
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                // Each figure is named as well as pictured: a glyph alone says little to someone new.
                model: [
                    { glyph: "next", word: qsTr("Speed") },
                    { glyph: "compass", word: qsTr("Turning") },
                    { glyph: "heart", word: qsTr("Strength") },
                    { glyph: "sparkle", word: qsTr("Knock") }
                ]

                Column {
                    id: stat

                    required property int index
                    required property var modelData

                    objectName: "chaseStat" + index
                    spacing: 4

                    Row {
                        spacing: 8

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: stat.modelData.glyph
                            color: Theme.accent
                            size: 28
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 150
                            text: stat.modelData.word
                            color: Theme.ink
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.smallText
                            font { family: Theme.fontFamily; pixelSize: Theme.bodyText; weight: Font.DemiBold }
                        }
                    }
                    Row {
                        spacing: 10

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 170
                            height: 14
                            radius: 7
                            color: "#d9d2c3"

                            Rectangle {
                                width: parent.width * shop.game.shopStats[stat.index]
                                height: parent.height
                                radius: 7
                                color: "#eeab2b"
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Math.round(shop.game.shopStats[4 + stat.index])
                            color: Theme.softInk
                            font { family: Theme.fontFamily; pixelSize: Theme.smallText; weight: Font.DemiBold }
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 * Theme.gap }
        spacing: 2 * Theme.gap

        IconButton {
            objectName: "chasePreviousCar"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "back"
            size: 72
            text: qsTr("Previous car")
            onClicked: shop.game.changeCar(-1)
        }
        Rectangle {
            objectName: "chaseSelect"
            width: 240
            height: 96
            radius: height / 2
            color: choose.pressed ? Qt.darker(Theme.gold, 1.1) : Theme.gold
            border.color: Theme.card
            border.width: 5

            Accessible.role: Accessible.Button
            Accessible.name: shop.game.shopUnlocked ? qsTr("Start") : qsTr("Buy this car")

            Text {
                anchors.centerIn: parent
                text: shop.game.priceText
                color: "#3b2a00"
                font { family: Theme.fontFamily; pixelSize: Theme.titleText; weight: Font.Bold }
            }
            MouseArea {
                id: choose
                anchors.fill: parent
                onClicked: shop.game.select()
            }
        }
        IconButton {
            objectName: "chaseNextCar"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "next"
            size: 72
            text: qsTr("Next car")
            onClicked: shop.game.changeCar(1)
        }
    }
}
