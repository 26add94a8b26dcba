import QtQuick
import Oskelund.Ui

// The money earned in the games: a coin and the amount.
Row {
    id: money

    property int amount

    spacing: Theme.gap / 2

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        source: Theme.picture("images/playtime/jump_coin.png")
    }
    Text {
        objectName: "jumpMoney"
        anchors.verticalCenter: parent.verticalCenter
        text: money.amount
        color: Theme.ink
        font { family: Theme.fontFamily; pixelSize: Theme.largeText; weight: Font.Bold }
    }
}
