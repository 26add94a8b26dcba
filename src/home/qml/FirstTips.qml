import QtQuick
import Oskelund.Home
import Oskelund.Ui

// The three tips of a first start. The first two light up the button that they speak of.
Dialog {
    id: tips

    required property HomeScreen model
    required property Header topBar
    readonly property Button subject: model.tip === HomeScreen.TourTip ? topBar.tourButton
                                    : model.tip === HomeScreen.SettingsTip ? topBar.settingsButton : null

    function follow() {
        model.tip === HomeScreen.TourTip ? model.openTour() : model.openSettings();
    }

    Picture { name: ["tour", "progress", "path", "path"][tips.model.tip] }

    Label {
        width: parent.width
        font.pixelSize: Theme.largeText
        text: tips.model.tip === HomeScreen.TourTip
              ? qsTr("You're all set") + "! \n" + qsTr("Check out the interactive tour to get familiar with all of the training modules.")
              : tips.model.tip === HomeScreen.SettingsTip
              ? qsTr("You can monitor your progress and have full control of Daily Sessions. Please check it out by tapping the Settings button!")
              : qsTr("We have created a Daily Session for you and placed training modules on the path. We recommend that you  work through the entire path daily.")
    }

    Button {
        objectName: "nextTip"
        anchors.horizontalCenter: parent.horizontalCenter
        primary: !tips.subject
        glyph: tips.subject ? "next" : "check"
        text: tips.subject ? qsTr("Do this later") : qsTr("OK, got it!")
        onClicked: tips.model.nextTip()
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
