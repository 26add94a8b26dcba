import QtQuick

// The ground of a screen of text and controls: warm paper above a line of low hills.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.paper }
        GradientStop { position: 1; color: "#f4efdf" }
    }

    Image {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150
        source: Theme.picture("images/ui/hills.png")
    }
}
