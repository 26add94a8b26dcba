import QtQuick
import Oskelund.Evaluation
import Oskelund.Ui

// What the evaluation stores and sends, to be agreed to once for each evaluated person.
Page {
    id: page

    required property ConsentScreen model

    EvaluationTop {
        id: top
        model: page.model
        title: qsTr("Informed Consent To Take Part In A Research Study")
    }

    Card {
        anchors { top: top.bottom; topMargin: Theme.gap; bottom: agree.top; bottomMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        width: 900

        Flickable {
            id: scroller
            anchors { fill: parent; margins: Theme.margin }
            contentHeight: text.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Label {
                id: text
                objectName: "consentText"
                width: scroller.width
                text: page.model.text
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 18
            }
        }
        // Where the text stands, for a reader who would not guess that it goes on.
        ScrollSign { flickable: scroller }
    }

    Button {
        id: agree
        objectName: "agree"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 24 }
        glyph: "check"
        text: qsTr("Agree & Continue")
        onClicked: page.model.agree()
    }
}
