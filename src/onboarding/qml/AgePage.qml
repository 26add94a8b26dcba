import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property AgeScreen model

    covered: model.ageToConfirm !== ""
    emblem: true
    refusing: model.refusal !== ""
    title: model.refusal || qsTr("Month & Year of Child's Birth")
    subtitle: qsTr("The age is used to set the initial exercise difficulty level") + "\n"
              + qsTr("We do not ask for exact date to further protect your privacy")
    leftButtons: [
        LanguageButton { onClicked: page.model.changeLanguage() },
        TermsLink { model: page.model }
    ]
    rightButtons: NextButton {
        enabled: page.model.birth.complete
        onClicked: page.model.next()
    }

    BirthPicker {
        topPadding: Theme.gap
        birth: page.model.birth
    }

    Confirmation {
        parent: page
        visible: page.covered
        question: qsTr("You indicated that your child is:")
        answer: page.model.ageToConfirm
        note: qsTr("It is important that you provide an accurate age so that Oskelund can set up the best experience for your child.")
              + "\n" + qsTr("And don't worry, this information is completely private.")
        confirmText: qsTr("Confirm Age")
        onConfirmed: page.model.confirm()
        onDeclined: page.model.reconsider()
    }
}
