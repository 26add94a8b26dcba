import QtQuick
import Oskelund.Home
import Oskelund.Ui

Dialog {
    id: view

    required property Panel panel
    // The home page, which knows where the play time stands on the path.
    property var home

    cardWidth: 740
    keepClear: panel.besidePlayTime && home ? home.playTimeBox : Qt.rect(0, 0, 0, 0)

    Picture { name: view.panel.picture }

    Heading {
        width: parent.width
        visible: text !== ""
        text: view.panel.title
    }

    Label {
        objectName: "panelText"
        width: parent.width
        text: view.panel.markup
        textFormat: Text.StyledText
        font.pixelSize: text.length > 300 ? Theme.bodyText : Theme.largeText
        horizontalAlignment: text.includes("<br") ? Text.AlignLeft : Text.AlignHCenter
    }

    // Short captions stand side by side, long ones above each other.
    Grid {
        id: buttons

        readonly property bool stacked: Array.from(view.panel.buttons).some(button => button.caption.length > 28)

        anchors.horizontalCenter: parent.horizontalCenter
        columns: stacked ? 1 : 4
        spacing: Theme.gap
        horizontalItemAlignment: Grid.AlignHCenter

        Repeater {
            model: view.panel.buttons

            Button {
                required property var modelData
                required property int index

                objectName: modelData.name
                maximumWidth: (buttons.parent.width + Theme.gap) / (buttons.stacked ? 1 : view.panel.buttons.length) - Theme.gap
                primary: index === 0
                glyph: modelData.glyph
                text: modelData.caption
                onClicked: view.panel.press(modelData.name)
            }
        }
    }
}
