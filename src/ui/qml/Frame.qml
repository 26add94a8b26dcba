import QtQuick
import Oskelund.Ui
import Oskelund.Platform

// The root of the window: the open screen's page, and any notice above it.
Rectangle {
    id: frame

    required property Screens screens

    function showCurrent() {
        if (screens.current)
            page.setSource(screens.current.view, { "model": screens.current });
        else
            page.source = "";
    }

    // Under a page that covers the window with a ground of its own the paper would still be filled, if never
    // seen, at every frame: so there is none then.
    color: page.item?.coversWindow ? "transparent" : Theme.paper
    Component.onCompleted: showCurrent()

    Connections {
        target: frame.screens
        function onCurrentChanged() { frame.showCurrent(); }
    }

    // Pages are laid out on at least 1024x768, and get the rest of a wider or taller window as well.
    Item {
        scale: Theme.pageScale(frame.width, frame.height)
        transformOrigin: Item.TopLeft
        width: frame.width / scale
        height: frame.height / scale

        Loader {
            id: page
            objectName: "pageLoader"
            anchors.fill: parent
            enabled: !notice.active
            focus: true
        }

        Loader {
            id: notice
            anchors.fill: parent
            active: frame.screens.notice !== ""
            sourceComponent: Dialog {
                Label {
                    width: parent.width
                    text: frame.screens.notice
                }
                Button {
                    objectName: "dismissNotice"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("OK, got it!")
                    onClicked: frame.screens.dismissNotice()
                }
            }
        }
    }
}
