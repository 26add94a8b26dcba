import QtQuick
import Oskelund.Parents
import QtQuick.Window
import Oskelund.Ui

// The play-time view's last two lines: the upload on request and the restore, numbered after the lists, and
// the question asked before a backup that this installation did not write is replaced.
Column {
    id: view

    required property CloudButtons buttons
    required property int firstNumber
    // As wide as the lists' choosers above.
    property real controlWidth: 360

    spacing: 8
    visible: buttons.shown

    component Line: Card {
        id: line

        property alias title: title.text
        property alias caption: button.text
        property alias glyph: button.glyph
        property alias buttonName: button.objectName
        signal clicked()

        width: view.width
        height: Math.max(76, title.implicitHeight + 16)

        Label {
            id: title
            x: Theme.gap
            width: parent.width - button.width - 3 * Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.smallText
            horizontalAlignment: Text.AlignLeft
        }
        Button {
            id: button
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: view.controlWidth
            height: 56
            maximumWidth: width
            enabled: view.buttons.question === ""
            onClicked: line.clicked()
        }
    }

    Line {
        title: view.firstNumber + ". " + qsTr("When your device is connected to internet you can manually upload data into the cloud:")
        caption: qsTr("Upload Data and Evaluations")
        glyph: "upload"
        buttonName: "upload"
        onClicked: view.buttons.upload()
    }
    Line {
        title: (view.firstNumber + 1) + ". " + qsTr("Download all data from the cloud. IMPORTANT: all locally stored data will be overwritten!!!")
        caption: qsTr("Download Data and Evaluations")
        glyph: "download"
        buttonName: "restore"
        onClicked: view.buttons.restore()
    }
    // Above the whole window, so that it is seen wherever the view was scrolled to.
    Dialog {
        parent: view.Window.contentItem
        visible: view.buttons.question !== ""
        cardWidth: 720

        Label {
            id: question
            objectName: "question"
            width: parent.width
            text: view.buttons.question
            wrapMode: Text.Wrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Button {
                objectName: "keep"
                primary: false
                text: qsTr("Keep the backup in the cloud")
                onClicked: view.buttons.answer(false)
            }
            Button {
                objectName: "replace"
                glyph: "upload"
                text: qsTr("Replace it")
                onClicked: view.buttons.answer(true)
            }
        }
    }
}
