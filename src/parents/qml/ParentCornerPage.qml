import QtQuick
import Oskelund.Parents
import Oskelund.Ui

Page {
    id: page

    required property ParentCorner model
    readonly property bool covered: model.information.isOpen || model.gameInfo.isOpen || model.tipsShown

    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: 12
        enabled: !page.covered

        TopBar {
            width: parent.width
            model: page.model
        }
        TabBar {
            width: parent.width
            model: page.model
        }
    }

    Loader {
        id: tab
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 12; bottomMargin: Theme.gap }
        enabled: !page.covered
        sourceComponent: [progress, settings, tryAllGames, about][page.model.tab]
    }

    Component {
        id: progress
        ProgressView { corner: page.model; tab: page.model.progress }
    }
    Component {
        id: settings
        SettingsView { corner: page.model }
    }
    Component {
        id: tryAllGames
        TryAllGamesView { corner: page.model }
    }
    Component {
        id: about
        AboutView { corner: page.model }
    }

    // The Settings tab shows its own, where it hides no control.
    MessageBar {
        objectName: "message"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        maximumWidth: page.width - 2 * Theme.gap
        visible: message.text !== "" && page.model.tab !== ParentCorner.SettingsPage
        message: page.model.message
    }

    Overlay {
        active: page.model.tipsShown
        sourceComponent: TipsView { corner: page.model }
    }
    Overlay {
        active: page.model.gameInfo.isOpen
        sourceComponent: GameInfoView { info: page.model.gameInfo }
    }
    Overlay {
        active: page.model.information.isOpen
        sourceComponent: InformationView { panel: page.model.information }
    }

    component Overlay: Loader {
        anchors.fill: parent
    }
}
