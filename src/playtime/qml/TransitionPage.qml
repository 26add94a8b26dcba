import QtQuick
import Oskelund.PlayTime
import Oskelund.Ui

// The way into a play time and out of it: balloons rise into a clear sky while the greeting is spoken.
Rectangle {
    id: page

    required property TransitionScreen model

    gradient: Gradient {
        GradientStop { position: 0; color: "#bfe3f2" }
        GradientStop { position: 0.7; color: "#e9f6f7" }
        GradientStop { position: 1; color: "#fff6e5" }
    }

    Image {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150
        source: Theme.picture("images/ui/hills.png")
    }

    // Balloons of many colours, each at its own pace and sway, rising on the way in and floating down on
    // the way out.
    Repeater {
        model: 11

        Image {
            id: balloon

            required property int index
            readonly property real lane: (index * 0.37 + 0.08) % 1
            readonly property int pace: 6500 + (index * 1370) % 4200

            source: Theme.picture("images/playtime/balloon_" + (index % 6) + ".png")
            width: 86 + (index * 29) % 50
            height: width * 1.6
            x: lane * (page.width - width)
            opacity: 0.95

            y: page.height + 20

            SequentialAnimation on y {
                loops: Animation.Infinite
                PauseAnimation { duration: (balloon.index * 610) % 3100 }
                NumberAnimation {
                    from: page.model.isStart ? page.height + 20 : -balloon.height - 20
                    to: page.model.isStart ? -balloon.height - 20 : page.height + 20
                    duration: balloon.pace
                    easing.type: Easing.InOutSine
                }
            }

            SequentialAnimation on rotation {
                loops: Animation.Infinite
                NumberAnimation { from: -6; to: 6; duration: 1700 + balloon.index * 90; easing.type: Easing.InOutSine }
                NumberAnimation { from: 6; to: -6; duration: 1700 + balloon.index * 90; easing.type: Easing.InOutSine }
            }
        }
    }

    // A greeting written on the sky, as a title is, with nothing about it that looks like a button: the menu
    // that follows will have tiles where it stands.
    Item {
        id: greetingCard

        anchors.centerIn: parent
        width: greeting.implicitWidth
        height: greeting.implicitHeight
        opacity: 0
        scale: 0.8

        Label {
            id: greeting
            anchors.centerIn: parent
            text: page.model.greeting
            color: Theme.accent
            font.pixelSize: 64
            font.bold: true
            style: Text.Outline
            styleColor: "#fffdf9"
        }

        SequentialAnimation {
            running: true
            PauseAnimation { duration: 600 }
            ParallelAnimation {
                NumberAnimation { target: greetingCard; property: "opacity"; to: 1; duration: 700 }
                NumberAnimation { target: greetingCard; property: "scale"; to: 1; duration: 900; easing.type: Easing.OutBack }
            }
        }
    }

    // The tip that a sideways swipe leaves the play time.
    Rectangle {
        objectName: "swipeTip"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        // As wide as the tip's words on one line, measured apart from the label, which takes its width from here.
        width: Math.min(page.width - 2 * Theme.margin, Math.ceil(tipWords.advanceWidth) + 2 + hand.width + 3 * Theme.gap + 24)
        height: Math.max(96, tip.implicitHeight + 32)
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        visible: page.model.swipeTipShown
        opacity: visible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.gentle } }

        Image {
            id: hand
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 64
            source: Theme.picture("images/playtime/swipe.png")

            SequentialAnimation on anchors.horizontalCenterOffset {
                loops: Animation.Infinite
                NumberAnimation { from: -12; to: 12; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { from: 12; to: -12; duration: 700; easing.type: Easing.InOutSine }
            }
        }

        TextMetrics {
            id: tipWords
            font: tip.font
            text: tip.text
        }
        Label {
            id: tip
            objectName: "swipeTipWords"
            anchors.left: hand.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("To exit, swipe the screen horizontally at any time.")
            font.pixelSize: Theme.largeText
            horizontalAlignment: Text.AlignLeft
        }
    }

    // The start closes like a curtain of light before the play time opens.
    Rectangle {
        id: curtain
        anchors.fill: parent
        color: "#fffdf9"
        opacity: 0

        SequentialAnimation {
            running: page.model.isStart
            PauseAnimation { duration: 11700 }
            NumberAnimation { target: curtain; property: "opacity"; to: 1; duration: 800 }
        }
    }
}
