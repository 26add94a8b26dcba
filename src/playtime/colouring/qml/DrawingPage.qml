import QtQuick
import QtQuick.Layouts
import Oskelund.Colouring
import Oskelund.Ui

Rectangle {
    id: page

    required property DrawingScreen model

    color: Theme.paper

    // A first tap on Back or Clear asks for a second within a few seconds.
    ColumnLayout {
        id: tools

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
        width: 156
        spacing: Theme.gap

        Button {
            objectName: page.model.backConfirmation.asking ? "backConfirm" : "back"
            Layout.fillWidth: true
            glyph: "back"
            primary: page.model.backConfirmation.asking
            text: page.model.backConfirmation.asking ? qsTr("Tap to Confirm") : qsTr("Back")
            onDownChanged: page.model.backConfirmation.hold(down)
            onClicked: page.model.tapBack()
        }
        Button {
            objectName: "undo"
            Layout.fillWidth: true
            primary: false
            enabled: page.model.canUndo
            text: qsTr("Undo")
            onClicked: page.model.undo()
        }
        Button {
            objectName: page.model.clearConfirmation.asking ? "clearConfirm" : "clear"
            Layout.fillWidth: true
            primary: page.model.clearConfirmation.asking
            text: page.model.clearConfirmation.asking ? qsTr("Tap to Confirm") : qsTr("Clear")
            onDownChanged: page.model.clearConfirmation.hold(down)
            onClicked: page.model.tapClear()
        }
        Item { Layout.fillHeight: true }
        Button {
            objectName: "export"
            Layout.fillWidth: true
            glyph: "download"
            primary: false
            text: qsTr("Save Picture")
            onClicked: page.model.exportPicture()
        }
    }

    ColouringSurface {
        id: surface

        objectName: "surface"
        screen: page.model
        // Between the tools and the palette, clear of the chosen colour where it stands out.
        readonly property real room: swatches.x - swatches.standOut - tools.width - 3 * Theme.gap
        readonly property real scale: Math.min(room / page.model.pageSize.width,
                                               (page.height - 2 * Theme.gap) / page.model.pageSize.height)
        width: page.model.pageSize.width * scale
        height: page.model.pageSize.height * scale
        x: tools.width + 2 * Theme.gap + (room - width) / 2
        anchors.verticalCenter: parent.verticalCenter

        // While Back or Clear waits for its second tap, a touch of the page only calls it off, and paints
        // nothing: it is likely a tap that missed the button.
        MouseArea {
            property bool disarming: false

            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => {
                disarming = page.model.disarm();
                if (!disarming)
                    page.model.press(mouse.x / width, mouse.y / height);
            }
            onPositionChanged: mouse => {
                if (!disarming)
                    page.model.move(mouse.x / width, mouse.y / height);
            }
            onReleased: mouse => {
                if (!disarming)
                    page.model.release(mouse.x / width, mouse.y / height);
                disarming = false;
            }
        }
    }

    // The palette; the chosen colour stands out to the left.
    Column {
        id: swatches

        readonly property real standOut: 20

        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        spacing: 4

        Repeater {
            model: page.model.colours

            delegate: Rectangle {
                id: swatch

                required property int index
                required property color modelData
                readonly property bool chosen: page.model.colour === index

                objectName: "colour" + index
                width: 64
                height: Math.max(44, Math.min(64, (page.height - 2 * Theme.gap) / page.model.colours.length - 4))
                radius: height / 2
                color: modelData
                border.color: chosen ? Theme.ink : Theme.line
                border.width: chosen ? 4 : 2
                transform: Translate {
                    x: swatch.chosen ? -swatches.standOut : 0
                    Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
                }
                TapHandler {
                    enabled: !swatch.chosen
                    onTapped: page.model.colour = swatch.index
                }
            }
        }
    }

    Label {
        objectName: "message"
        anchors { bottom: parent.bottom; horizontalCenter: surface.horizontalCenter; bottomMargin: 2 }
        text: page.model.message
        color: Theme.softInk
    }

    LoadingIndicator { shown: page.model.arriving }
}
