import QtQuick
import Oskelund.Evaluation
import Oskelund.Ui

// The title of an evaluation screen, and the way back to the parents' area.
Item {
    id: top

    required property EvaluationScreen model
    property alias title: heading.text

    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
    height: Theme.controlHeight

    Button {
        id: corner
        objectName: "parentCorner"
        visible: top.model.hasParentCorner
        primary: false
        maximumWidth: 270
        glyph: "back"
        text: qsTr("Parent's Corner")
        onClicked: top.model.openParentCorner()
    }
    Heading {
        id: heading
        objectName: "title"
        anchors.centerIn: parent
        width: parent.width - 2 * (corner.width + Theme.gap)
        height: Theme.controlHeight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.headingText
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        maximumLineCount: 2
    }
}
