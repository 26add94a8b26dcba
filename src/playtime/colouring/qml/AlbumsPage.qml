import QtQuick
import QtQuick.Layouts
import Oskelund.Colouring
import Oskelund.Ui

Rectangle {
    id: page

    required property AlbumsScreen model

    color: Theme.paper

    IconButton {
        id: back

        objectName: "back"
        glyph: "back"
        text: qsTr("Back")
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        onClicked: page.model.leave()
    }
    // As the play-time menu names the book.
    Heading {
        objectName: "title"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        text: qsTr("Art Playground")
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: Theme.margin

        Repeater {
            model: page.model.albumNames

            delegate: Card {
                id: album

                required property int index
                required property string modelData

                objectName: "album" + index
                Layout.preferredWidth: Math.min(300, (page.width - 4 * Theme.margin) / 3)
                Layout.preferredHeight: Layout.preferredWidth * 0.75 + 70

                Column {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.gap

                    Image {
                        width: parent.width
                        height: width * 0.75
                        fillMode: Image.PreserveAspectFit
                        source: page.model.covers[album.index]
                        asynchronous: false
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.headingText
                        text: album.modelData
                    }
                }
                TapHandler { onTapped: page.model.openAlbum(album.index) }
            }
        }
    }

    LoadingIndicator { shown: page.model.arriving }
}
