import QtQuick
import Oskelund.Parents
import Oskelund.Ui

Page {
    id: page

    required property ParentTour model

    // The categories' tints: language, cognition, attention.
    readonly property var categoryTints: ["#9fcc89", "#9fcc89", "#899fcc", "#cc899f"]

    IconButton {
        id: home
        objectName: "home"
        x: Theme.margin
        y: 18
        glyph: "home"
        text: qsTr("Home")
        onClicked: page.model.goHome()
    }

    Column {
        id: header
        anchors { left: home.right; leftMargin: Theme.gap; right: links.left; rightMargin: Theme.gap }
        y: 14
        spacing: 2

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Try All Training Modules")
            font.pixelSize: Theme.titleText
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            color: Theme.softInk
            font.pixelSize: Theme.smallText
            text: qsTr("Each training module (referred as a 'Game') is adaptive and delivers personalized exercises that are at the exact level of difficulty appropriate for you at any given point in time.")
        }
    }

    Column {
        id: links
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 18
        spacing: 8

        Button {
            objectName: "register"
            visible: page.model.hasRegistration
            height: 46
            primary: false
            maximumWidth: 230
            font.pixelSize: Theme.smallText
            text: qsTr("Register")
            onClicked: page.model.openRegistration()
        }
        Button {
            objectName: "gamesLink"
            visible: page.model.hasGamesLink
            height: 46
            primary: false
            maximumWidth: 230
            font.pixelSize: Theme.smallText
            text: qsTr("Learn more about each educational activity")
            onClicked: page.model.openGamesLink()
        }
    }

    Label {
        id: intro
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: Math.max(header.y + header.height, links.y + links.height) + 10
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.smallText
        font.bold: true
        text: qsTr("Here you can try samples of all games. Your performance will not affect the adaptive algorithm:")
    }

    Column {
        id: list
        anchors { left: parent.left; right: parent.right; margins: Theme.margin; top: intro.bottom; topMargin: 8 }
        spacing: 6

        Swipe {
            onSwiped: upwards => page.model.swipe(upwards, page.Window.height)
        }

        Repeater {
            model: page.model.rows

            Card {
                id: row

                required property var modelData
                required property int index

                width: list.width
                height: (pager.y - list.y - 12 - 6 * list.spacing) / 7

                Rectangle {
                    width: 10
                    height: parent.height
                    radius: 5
                    color: page.categoryTints[row.modelData.category] ?? page.categoryTints[0]
                }

                Image {
                    id: icon
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - 12
                    height: width
                    sourceSize.width: 2 * width
                    fillMode: Image.PreserveAspectFit
                    source: Theme.picture(row.modelData.icon)
                }

                // The title opens the game's introduction.
                MouseArea {
                    objectName: "introduce" + row.index
                    anchors { left: icon.right; leftMargin: 12; right: tour.left; rightMargin: 12 }
                    height: parent.height
                    Accessible.role: Accessible.Button
                    Accessible.name: row.modelData.title
                    onClicked: page.model.introduce(row.index)

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            font.bold: true
                            font.pixelSize: Theme.bodyText - 2
                            color: Theme.accent
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: row.modelData.title
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Theme.smallText - 1
                            color: Theme.softInk
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: row.modelData.aim
                        }
                    }
                }

                Button {
                    id: tour
                    objectName: "tour" + row.index
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    width: 250
                    height: Math.max(44, parent.height - 14)
                    maximumWidth: 250
                    horizontalPadding: 12
                    primary: !row.modelData.completed
                    glyph: row.modelData.completed ? "check" : "play"
                    font.pixelSize: Theme.smallText
                    text: row.modelData.completed ? qsTr("Tour completed. Tap to start again") : qsTr("Start this Tour")
                    onClicked: page.model.startTour(row.index)
                }
            }
        }
    }

    Pager {
        id: pager
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        page: page.model.page
        pageCount: page.model.pageCount
        onPicked: number => page.model.showPage(number)
    }

    TourIntroduction {
        anchors.fill: parent
        visible: page.model.introducing
        introduction: page.model.introduction
        onClosed: page.model.closeIntroduction()
        onStarted: page.model.startIntroduced()
    }
}
