import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The Settings tab: the games of the daily session, or the play time after it.
Item {
    id: view

    required property ParentCorner corner
    // A wider window widens the two buttons, so that their captions keep their size on two lines.
    readonly property real grow: Math.max(0, Math.min(110, Math.round((width - 1000) / 4)))

    Row {
        id: actions
        z: 1
        anchors { right: parent.right; top: parent.top }
        spacing: 12

        IconButton {
            id: explain
            objectName: "explainSettings"
            visible: view.corner.showsGames
            glyph: "info"
            text: view.corner.settingsIntroduction
            onClicked: view.corner.explainSettings()
        }
        Button {
            objectName: "switchSettings"
            primary: false
            // Without the games' explanation beside it, it takes that room too, keeping its right edge where
            // the finger that pressed it is.
            width: 230 + view.grow + (explain.visible ? 0 : explain.width + actions.spacing)
            maximumWidth: width
            glyph: view.corner.showsGames ? "balloon" : "star"
            text: view.corner.showsGames ? qsTr("Switch to PlayTime Settings") : qsTr("Switch to Activities Settings")
            onClicked: view.corner.switchSettings()
        }
        Button {
            objectName: "newSession"
            width: 260 + view.grow
            maximumWidth: width
            primary: view.corner.newSessionRequested
            glyph: view.corner.newSessionRequested ? "back" : "repeat"
            text: view.corner.newSessionRequested ? qsTr("Undo a New Daily Session Now")
                                                  : qsTr("Start a New Daily Session Now")
            onClicked: view.corner.toggleNewSession()
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: view.corner.showsGames ? games : playTime
    }

    Component {
        id: games
        GamesView {
            selection: view.corner.games
            info: view.corner.gameInfo
            message: view.corner.message
            besideActions: actions.width
        }
    }
    Component {
        id: playTime
        PlayTimeView {
            settings: view.corner.playTime
            cloud: view.corner.cloud
            message: view.corner.message
            besideActions: actions.width
        }
    }
}
