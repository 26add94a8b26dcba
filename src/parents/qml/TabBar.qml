import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The four tabs. The current one is marked and cannot be pressed again.
Row {
    id: bar

    required property ParentCorner model

    spacing: 8

    Repeater {
        model: [
            { glyph: "chart", text: qsTr("Progress") },
            { glyph: "settings", text: qsTr("Settings") },
            { glyph: "compass", text: qsTr("Try All Games") },
            { glyph: "info", text: qsTr("About") }
        ]

        Button {
            required property var modelData
            required property int index
            readonly property bool current: bar.model.tab === index

            objectName: "tab" + index
            width: (bar.width - 3 * bar.spacing) / 4
            maximumWidth: width
            primary: current
            enabled: !current
            opacity: 1
            glyph: modelData.glyph
            text: modelData.text
            Accessible.checked: current
            onClicked: bar.model.showTab(index)
        }
    }
}
