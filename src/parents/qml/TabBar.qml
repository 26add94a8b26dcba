import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The four tabs. The current one is marked and cannot be pressed again. Each is as wide as its caption, and
// they share what room is left; where the captions need more than there is, the tabs are of a width.
Row {
    id: bar

    required property ParentCorner model

    readonly property real room: width - (tabs.count - 1) * spacing
    readonly property real captions: {
        let sum = 0;
        for (let tab = 0; tab < tabs.count; ++tab)
            sum += tabs.itemAt(tab)?.natural ?? 0;
        return sum;
    }

    spacing: 8

    Repeater {
        id: tabs

        model: [
            { glyph: "chart", text: qsTr("Progress") },
            { glyph: "settings", text: qsTr("Settings") },
            { glyph: "compass", text: qsTr("Try All Games") },
            { glyph: "info", text: qsTr("About") }
        ]

        Button {
            id: tab

            required property var modelData
            required property int index
            readonly property bool current: bar.model.tab === index
            // On one line, beside its glyph.
            readonly property real natural: caption.advanceWidth + leftPadding + rightPadding + 4

            TextMetrics {
                id: caption
                font: tab.font
                text: tab.text
            }

            objectName: "tab" + index
            width: bar.captions <= bar.room ? natural + (bar.room - bar.captions) / tabs.count
                                            : bar.room / tabs.count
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
