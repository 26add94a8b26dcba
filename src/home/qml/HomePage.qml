import QtQuick
import Oskelund.Home
import Oskelund.Ui

Meadow {
    id: page

    required property HomeScreen model
    readonly property bool covered: model.panel.isOpen || model.gate.isOpen || developerPanel.active
    readonly property bool tipShown: model.tip !== HomeScreen.NoTip

    Rectangle {
        anchors.fill: parent
        visible: color.a > 0
        color: page.model.tint
        opacity: 0.15
    }

    Trail {
        anchors { centerIn: parent; verticalCenterOffset: 8 }
        width: Math.min(page.width - 2 * Theme.gap, 2.3 * height)
        height: Math.min(page.height - 180, 0.95 * page.width)
        path: page.model.path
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

    Overlay {
        active: page.tipShown && !page.covered
        sourceComponent: FirstTips { model: page.model; topBar: header }
    }
    Overlay {
        id: developerPanel
        active: page.model.developerPanel?.isOpen ?? false
        sourceComponent: DeveloperView { panel: page.model.developerPanel }
    }
    Overlay {
        active: page.model.panel.isOpen
        enabled: !page.model.gate.isOpen
        sourceComponent: PanelView { panel: page.model.panel }
    }
    Overlay {
        active: page.model.gate.isOpen
        sourceComponent: GateView { gate: page.model.gate }
    }

    component Overlay: Loader {
        anchors.fill: parent
    }
}
