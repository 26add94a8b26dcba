import QtQuick
import Oskelund.PlayTime
import Oskelund.Ui

// Balloon popping: the theme's ground, its objects where the rules last put them, and a burst where one
// was tapped. Every press goes to the rules, which decide what was hit and whether a swipe leaves.
Item {
    id: page

    required property BalloonScreen model

    // Window pixels to a unit of this page.
    readonly property real pixels: Window.window ? Window.window.width / width : 1

    Image {
        anchors.fill: parent
        source: Theme.picture(page.model.background)
        fillMode: Image.PreserveAspectCrop
    }

    Item {
        id: field
        objectName: "balloonField"
        anchors.fill: parent

        Repeater {
            model: page.model.balloons

            Image {
                required property string picture
                required property real centreX
                required property real centreY
                required property real radius
                required property real scaleX
                required property real scaleY
                required property real depth

                source: Theme.picture(picture)
                width: 2 * radius * field.height
                height: width
                x: centreX * field.width - width / 2
                y: centreY * field.height - height / 2
                z: depth
                smooth: true
                asynchronous: false
                sourceSize.width: 256
                transform: Scale {
                    origin.x: width / 2
                    origin.y: height / 2
                    xScale: scaleX
                    yScale: scaleY
                }
            }
        }
    }

    Component {
        id: burstEffect

        Image {
            id: effect

            property real size

            z: 1000
            width: size
            height: size
            source: Theme.picture(page.model.burstPicture)
            sourceSize.width: 256

            ParallelAnimation {
                running: true
                NumberAnimation { target: effect; property: "scale"; from: 0.5; to: 1.5; duration: 650; easing.type: Easing.OutCubic }
                NumberAnimation { target: effect; property: "opacity"; from: 1; to: 0; duration: 650; easing.type: Easing.InQuad }
                NumberAnimation { target: effect; property: "rotation"; from: 0; to: 40; duration: 650 }
                onFinished: effect.destroy()
            }
        }
    }

    readonly property var lastBurst: page.model.lastBurst
    onLastBurstChanged: {
        const size = 3.2 * lastBurst.radius * field.height
        burstEffect.createObject(field, {x: lastBurst.x * field.width - size / 2,
                                         y: lastBurst.y * field.height - size / 2, size: size})
    }

    MouseArea {
        anchors.fill: parent
        z: 2000
        onPressed: (mouse) => page.model.press(Qt.point(mouse.x * page.pixels, mouse.y * page.pixels),
                                               Qt.size(page.width * page.pixels, page.height * page.pixels))
        onReleased: (mouse) => page.model.release(Qt.point(mouse.x * page.pixels, mouse.y * page.pixels),
                                                  Qt.size(page.width * page.pixels, page.height * page.pixels))
    }
}
