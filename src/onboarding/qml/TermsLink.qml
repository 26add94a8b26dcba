import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

// A line of markup that opens the terms of service, if the deployment has any.
AbstractButton {
    id: link

    required property OnboardingScreen model

    objectName: "terms"
    visible: model.hasTerms && text !== ""
    width: 400
    height: Theme.controlHeight
    text: "<u>" + qsTr("Terms of Service") + "</u>"
    focusPolicy: Qt.TabFocus
    onClicked: model.openTerms()

    contentItem: Label {
        text: link.text
        textFormat: Text.StyledText
        font.pixelSize: Theme.smallText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: "transparent"

        FocusRing { visible: link.visualFocus }
    }
}
