import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property DifficultyScreen model

    covered: model.selection > 0
    emblem: !model.arithmetic
    title: qsTr("Welcome to %1!").arg("Oskelund")
    subtitle: (model.arithmetic
               ? qsTr("Please select your child's highest math ability to set the initial exercise difficulty level.")
               : qsTr("Please set the initial exercise difficulty level."))
              + "\n" + qsTr("The adaptive algorithm will then fine-tune exercise difficulty.")
    leftButtons: LanguageButton { onClicked: page.model.changeLanguage() }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        rows: page.model.arithmetic ? 5 : 3
        flow: Grid.TopToBottom
        spacing: Theme.gap

        Repeater {
            model: page.model.options

            Choice {
                required property var modelData
                required property int index

                objectName: "option" + (index + 1)
                width: page.model.arithmetic ? 464 : 860
                height: page.model.arithmetic ? 72 : 116
                font.pixelSize: page.model.arithmetic ? Theme.bodyText : Theme.largeText
                font.bold: !page.model.arithmetic
                picture: page.model.arithmetic ? "" : "images/ui/difficulty" + (index + 1) + ".png"
                text: modelData.text
                detail: modelData.detail
                onClicked: page.model.select(index + 1)
            }
        }
    }

    Confirmation {
        parent: page
        visible: page.covered
        question: page.model.arithmetic ? qsTr("You indicated that your child is:") : qsTr("Please confirm your selection:")
        answer: page.model.options[page.model.selection - 1]?.text ?? ""
        note: page.model.arithmetic
              ? qsTr("It is important that you accurately describe child's math ability so that we can set up the best experience for your child.")
              : ""
        onConfirmed: page.model.confirm()
        onDeclined: page.model.select(0)
    }
}
