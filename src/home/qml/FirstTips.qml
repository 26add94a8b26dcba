import QtQuick
import Oskelund.Home
import Oskelund.Ui

// The caregivers' tips of a first start, five pages in turn. Two light up the button that they speak of.
// Every page is of one size, with its buttons in one place, so that none moves under a finger.
Dialog {
    id: tips

    required property HomeScreen model
    required property Header topBar
    readonly property Button subject: model.tip === HomeScreen.TourTip ? topBar.tourButton
                                    : model.tip === HomeScreen.SettingsTip ? topBar.settingsButton : null
    readonly property bool last: model.tip === HomeScreen.ThinkingTip

    function follow() {
        model.tip === HomeScreen.TourTip ? model.openTour() : model.openSettings();
    }

    cardWidth: 700

    Picture { name: ["path", "tour", "goal", "progress", "tip"][tips.model.tip] ?? "tip" }

    Label {
        objectName: "tipText"
        width: parent.width
        // Room for the longest tip; one longer still makes the card grow rather than overflow.
        height: Math.max(implicitHeight, 7 * fontInfo.pixelSize * 1.4)
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.largeText
        text: tips.model.tipText
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        IconButton {
            objectName: "previousTip"
            // Keeps its place on the first page too, so that the page buttons stay where they are.
            enabled: tips.model.tip !== tips.model.tips[0]
            opacity: enabled ? 1 : 0
            glyph: "back"
            text: qsTr("Back")
            onClicked: tips.model.previousTip()
        }
        Repeater {
            model: tips.model.tips

            Button {
                required property int modelData
                required property int index

                objectName: "tip" + index
                width: 48
                height: 48
                implicitWidth: 48
                maximumWidth: 48
                horizontalPadding: 0
                primary: modelData === tips.model.tip
                enabled: modelData !== tips.model.tip
                opacity: 1
                text: index + 1
                onClicked: tips.model.showTip(modelData)
            }
        }
    }

    Button {
        id: next

        objectName: "nextTip"
        anchors.horizontalCenter: parent.horizontalCenter
        // As wide as the longest of its captions, so that it is of one size on every page.
        width: Math.min(maximumWidth, Math.max(150, Math.max(later.advanceWidth, started.advanceWidth,
                                                             onwards.advanceWidth) + leftPadding + rightPadding + 2))
        primary: !tips.subject
        glyph: tips.last ? "check" : "next"
        text: tips.subject ? later.text : tips.last ? started.text : onwards.text
        onClicked: tips.model.nextTip()

        TextMetrics { id: later; font: next.font; text: qsTr("Do this later") }
        TextMetrics { id: started; font: next.font; text: qsTr("Let's get started!") }
        TextMetrics { id: onwards; font: next.font; text: qsTr("Next") }
    }

    Button {
        objectName: "followTip"
        parent: tips
        visible: tips.subject !== null
        x: tips.subject ? tips.topBar.x + tips.subject.parent.x + tips.subject.x : 0
        y: tips.topBar.y
        width: tips.subject?.width ?? 0
        glyph: tips.subject?.glyph ?? ""
        text: tips.subject?.text ?? ""
        onClicked: tips.follow()

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 8 }
            name: "next"
            rotation: -90
            size: 72
            color: Theme.card

            Breath on scale { running: tips.subject !== null }
        }
    }
}
