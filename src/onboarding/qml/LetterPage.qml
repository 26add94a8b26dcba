import QtQuick
import Oskelund.Onboarding

Form {
    id: page

    required property WelcomeScreen model

    emblem: true
    title: qsTr("Welcome to %1!").arg("Oskelund")
    leftButtons: LanguageButton { onClicked: page.model.changeLanguage() }
    rightButtons: NextButton { onClicked: page.model.closeLetter() }

    Sheet {
        text: page.model.letter
        textFormat: Text.StyledText
    }
}
