import QtQuick
import Oskelund.Onboarding
import Oskelund.Ui

Form {
    id: page

    required property GeneticsScreen model
    property var variations: ["", "", "", "", ""]

    title: qsTr("Genetic Testing Results")
    subtitle: qsTr("List all genetic variations detected in your child (if known)")
    rightButtons: NextButton { onClicked: page.model.next(page.variations) }

    Repeater {
        model: 5

        Row {
            id: row

            required property int index

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Label {
                id: legend
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Genetic Variation %1:").arg(row.index + 1)
                font.bold: true
            }
            TextField {
                objectName: "variation" + row.index
                width: 480
                Accessible.name: legend.text
                onTextEdited: page.variations[row.index] = text
            }
        }
    }
}
