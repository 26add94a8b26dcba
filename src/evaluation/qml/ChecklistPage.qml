import QtQuick
import Oskelund.Evaluation
import Oskelund.Ui

// One question of the questionnaire with its answers, between the way back and the way on.
Page {
    id: page

    required property ChecklistScreen model
    readonly property int answers: model.labels.length

    EvaluationTop {
        id: top
        model: page.model
        title: page.model.heading
        enabled: !page.model.submitted
    }

    Column {
        id: body
        anchors { top: top.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        width: 904
        spacing: 10
        enabled: !page.model.submitted

        Label {
            objectName: "instruction"
            width: parent.width
            visible: text !== ""
            text: page.model.instruction
            color: Theme.softInk
        }
        Heading {
            objectName: "section"
            width: parent.width
            text: page.model.sectionTitle
            font.pixelSize: Theme.largeText
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
            height: 36
            verticalAlignment: Text.AlignVCenter
        }
        Card {
            width: parent.width
            height: page.model.tall ? 150 : 116

            // A question shrinks to fit its card; one that a translation made longer still is scrolled in it.
            Flickable {
                id: questionScroller
                anchors { fill: parent; margins: 14; leftMargin: 24; rightMargin: 24 }
                contentHeight: Math.max(height, question.contentHeight)
                interactive: contentHeight > height + 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Label {
                    id: question
                    objectName: "question"
                    width: questionScroller.width
                    height: questionScroller.height
                    text: page.model.questionText
                    font.pixelSize: Theme.headingText
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 15
                    verticalAlignment: contentHeight > height ? Text.AlignTop : Text.AlignVCenter
                    onTextChanged: questionScroller.contentY = 0
                }
            }
            ScrollSign { flickable: questionScroller }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: page.answers > 4 ? 8 : 12

            Repeater {
                model: page.model.labels

                Choice {
                    required property string modelData
                    required property int index

                    objectName: "answer" + index
                    width: 720
                    height: page.answers > 4 ? 50 : 60
                    text: modelData
                    chosen: page.model.chosen === index
                    enabled: !chosen
                    opacity: 1
                    onClicked: page.model.choose(index)
                }
            }
        }
    }

    Button {
        objectName: "back"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 40; bottomMargin: 24 }
        primary: false
        glyph: "back"
        text: qsTr("Back")
        enabled: page.model.canGoBack && !page.model.submitted
        onClicked: page.model.goBack()
    }

    // The bar is never empty: the question shown is counted as begun.
    Item {
        objectName: "progress"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 420
        height: 48
        visible: !page.model.complete

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.card
        }
        Rectangle {
            width: Math.max(height, parent.width * page.model.progress)
            height: parent.height
            radius: height / 2
            color: Theme.accentWash
        }
        Label {
            objectName: "progressText"
            anchors.centerIn: parent
            text: page.model.progressText
            font.bold: true
            color: Theme.accent
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
        }
    }

    Button {
        objectName: "next"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 24 }
        visible: !page.model.complete
        glyph: "next"
        text: qsTr("Next")
        enabled: page.model.canGoNext
        onClicked: page.model.goNext()
    }
    Button {
        objectName: "submit"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 40; bottomMargin: 24 }
        visible: page.model.complete && !page.model.submitted
        glyph: "check"
        text: qsTr("Next")
        enabled: !page.model.pending
        onClicked: page.model.submit()
    }

    Loader {
        anchors.fill: parent
        active: page.model.submitted
        sourceComponent: Dialog {
            cardWidth: 760

            Heading {
                width: parent.width
                text: qsTr("Dear Parents and Caretakers,")
            }
            Label {
                objectName: "thanks"
                width: parent.width
                text: page.model.thanks
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignLeft
            }
            Button {
                objectName: "closeThanks"
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: "next"
                text: qsTr("Next")
                onClicked: page.model.closeThanks()
            }
        }
    }
}
