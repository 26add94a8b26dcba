import QtQuick
import Oskelund.Ui
import Oskelund.Arcade

// The ball shop: six looks for the ball, each worn at a tap once bought. A look costs its price in coins, and
// is bought when more than the price is left. The next round begins when the shop is closed, or when it has
// been left untouched for a while.
Rectangle {
    id: shop

    required property JumpScreen model

    anchors.centerIn: parent
    width: 560
    height: column.height + 2 * Theme.margin
    radius: 2 * Theme.radius
    color: Theme.card
    border.color: Theme.accent
    border.width: 4

    MouseArea {
        anchors.fill: parent
        onPressed: shop.model.touchShop()
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * Theme.gap

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ball shop")
                color: Theme.ink
                font { family: Theme.fontFamily; pixelSize: Theme.headingText; weight: Font.Bold }
            }
            Money {
                anchors.verticalCenter: parent.verticalCenter
                amount: shop.model.money
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: Theme.gap

            Repeater {
                model: shop.model.looks

                Rectangle {
                    id: look

                    required property var modelData
                    required property int index

                    objectName: "jumpLook" + index
                    width: 150
                    height: 150
                    radius: Theme.radius
                    color: modelData.worn ? Theme.accentWash : Theme.paper
                    border.color: modelData.worn ? Theme.accent : Theme.line
                    border.width: modelData.worn ? 4 : 2

                    Image {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                        width: 96
                        height: 96
                        source: Theme.picture(look.modelData.picture)
                        opacity: look.modelData.bought ? 1 : 0.55
                    }
                    Icon {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                        visible: look.modelData.worn
                        name: "check"
                        color: Theme.accent
                        size: 32
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                        visible: !look.modelData.bought
                        spacing: 6

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            source: Theme.picture("images/playtime/jump_coin.png")
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: look.modelData.price
                            color: Theme.ink
                            font { family: Theme.fontFamily; pixelSize: Theme.bodyText; weight: Font.Bold }
                        }
                    }

                    SequentialAnimation {
                        id: refuse
                        NumberAnimation { target: look; property: "rotation"; to: -5; duration: 70 }
                        NumberAnimation { target: look; property: "rotation"; to: 5; duration: 110 }
                        NumberAnimation { target: look; property: "rotation"; to: 0; duration: 70 }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (!shop.model.chooseLook(look.index)) refuse.restart()
                    }
                }
            }
        }

        Button {
            objectName: "jumpCloseShop"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Play")
            glyph: "play"
            onClicked: shop.model.closeShop()
        }
    }
}
