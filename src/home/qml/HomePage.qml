import QtQuick
import Oskelund.Home
import Oskelund.Ui

Item {
    id: page

    required property HomeScreen model
    readonly property bool covered: model.panel.isOpen || model.gate.isOpen || developerPanel.open
    readonly property bool tipShown: model.tip !== HomeScreen.NoTip
    readonly property bool coversWindow: true // the meadow does
    // The panel at the end of the path leaves its play time in front, in reach and breathing.
    readonly property bool playTimeInFront: model.panel.besidePlayTime && !model.gate.isOpen && !developerPanel.open
    readonly property rect playTimeBox: {
        const steps = model.path.steps;
        if (steps.length === 0)
            return Qt.rect(0, 0, 0, 0);
        const box = steps[steps.length - 1].box;
        return Qt.rect(trail.x + box.x * trail.width, trail.y + box.y * trail.height,
                       box.width * trail.width, box.height * trail.height);
    }

    // OpenGL on a software rasteriser draws the whole window for every frame of the current step's breath. So
    // what stands still is drawn once into a picture of the window's own size, which each frame copies whole.
    // The first frame is drawn directly, sooner than the picture could be made. Qt Quick's software adaptation
    // draws again only what changed, and cannot draw the picture's effect: there it is drawn directly.
    Meadow {
        anchors.fill: parent
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && !drawing.running
        layer.smooth: false
        layer.textureSize.width: Window.width * Screen.devicePixelRatio
        layer.textureSize.height: Window.height * Screen.devicePixelRatio
        layer.effect: ShaderEffect { blending: false } // the meadow covers it all

        Rectangle {
            anchors.fill: parent
            visible: color.a > 0
            color: page.model.tint
            opacity: 0.15
        }

        Trail {
            id: trail
            anchors { centerIn: parent; verticalCenterOffset: 8 }
            width: Math.min(page.width - 2 * Theme.gap, 2.3 * height)
            height: Math.min(page.height - 180, 0.95 * page.width)
            path: page.model.path
            front: front
            enabled: !page.covered && !page.tipShown
        }

        Footer {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            path: page.model.path
            visible: !messageBar.visible
        }

        MessageBar {
            id: messageBar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            maximumWidth: page.width - 2 * Theme.gap
            message: page.model.message
        }

        Header {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            model: page.model
            enabled: !page.covered && !page.tipShown
        }
    }

    Timer {
        id: drawing
        interval: 250
        running: true
    }

    // The current step, over the picture of the rest.
    Item {
        id: front
        x: trail.x
        y: trail.y
        z: page.playTimeInFront ? 1 : 0
        width: trail.width
        height: trail.height
        enabled: trail.enabled || page.playTimeInFront
    }

    Overlay {
        open: page.tipShown && !page.covered
        view: "FirstTips.qml"
        properties: ({model: page.model, topBar: header})
    }
    Overlay {
        id: developerPanel
        open: page.model.developerPanel?.isOpen ?? false
        view: "DeveloperView.qml"
        properties: ({panel: page.model.developerPanel})
    }
    Overlay {
        open: page.model.panel.isOpen
        enabled: !page.model.gate.isOpen
        view: "PanelView.qml"
        properties: ({panel: page.model.panel, home: page})
    }
    Overlay {
        open: page.model.gate.isOpen
        view: "GateView.qml"
        properties: ({gate: page.model.gate})
    }

    // Each is read when it first opens, as most days none of them does; it is made with what it needs.
    component Overlay: Loader {
        property bool open
        required property string view
        required property var properties

        anchors.fill: parent
        active: open
        onOpenChanged: if (open) setSource(view, properties)
        Component.onCompleted: if (open) setSource(view, properties)
    }
}
