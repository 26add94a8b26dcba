import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property QuestionScreen model
    readonly property bool many: model.answers.length > 8

    refusing: model.refused
    title: model.title
    titleSize: many ? Theme.titleText : Theme.headingText
    leftButtons: [
        Button {
            objectName: "back"
            primary: false
            glyph: "back"
            text: qsTr("Back")
            onClicked: page.model.goBack()
        },
        TermsLink { model: page.model; width: 520; text: page.model.agreement }
    ]
    rightButtons: NextButton { onClicked: page.model.next() }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        rows: page.many ? 8 : page.model.answers.length
        flow: Grid.TopToBottom
        rowSpacing: page.many ? 10 : Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: page.model.answers

            Choice {
                required property string modelData
                required property int index

                objectName: "answer" + index
                width: page.many ? 464 : 560
                height: page.many ? 60 : 72
                text: modelData
                textColor: page.model.refused && !page.many ? Theme.warning : Theme.ink
                chosen: page.model.chosen === index
                onClicked: page.model.choose(index)
            }
        }
    }
}
