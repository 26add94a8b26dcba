import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The period's totals over all games, the rate and the score each with a button that explains them.
Row {
    id: totals

    required property ProgressTab tab

    spacing: 8

    Repeater {
        model: totals.tab.totals

        Rectangle {
            id: total

            required property var modelData
            required property int index
            readonly property bool explained: index >= 2

            width: (totals.width - 3 * totals.spacing) / 4
            height: totals.height
            radius: 10
            color: Theme.accentWash

            Column {
                x: 12
                width: parent.width - x - (total.explained ? 54 : 10)
                anchors.verticalCenter: parent.verticalCenter

                Label {
                    objectName: "total" + total.index
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.largeText
                    font.bold: true
                    wrapMode: Text.NoWrap
                    color: Theme.accent
                    text: total.modelData.value
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.smallText - 3
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    wrapMode: Text.NoWrap
                    color: Theme.ink
                    text: total.modelData.caption
                }
            }
            IconButton {
                objectName: "explain" + total.index
                visible: total.explained
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                size: 44
                glyph: "info"
                text: total.modelData.caption
                onClicked: total.index === 2 ? totals.tab.explainSuccessRate() : totals.tab.explainAchievementScore()
            }
        }
    }
}
