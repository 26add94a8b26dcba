import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The two tips of a first visit.
Dialog {
    id: tips

    required property ParentCorner corner

    cardWidth: 720

    Repeater {
        model: [
            { glyph: "settings", text: qsTr("You have full control of the activities. If you are struggling or the sessions are too easy, select different games or adjust game difficulty levels.") },
            { glyph: "chart", text: qsTr("Monitor your progress") }
        ]

        Row {
            required property var modelData

            width: parent.width
            spacing: Theme.gap

            Icon {
                name: parent.modelData.glyph
                color: Theme.accent
                size: 44
            }
            Label {
                width: parent.width - 44 - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                text: parent.modelData.text
                font.pixelSize: Theme.largeText
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    Button {
        objectName: "closeTips"
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: "check"
        text: qsTr("OK, got it!")
        onClicked: tips.corner.closeTips()
    }
}
