import QtQuick
import Oskelund.Ui

// The ground of the home screen: sky and hills along the top, and grass beneath.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.3; color: "#dfeac6" }
        GradientStop { position: 1; color: "#c6dca8" }
    }

    Image {
        width: parent.width
        height: Math.max(168, width * 168 / 1400)
        fillMode: Image.PreserveAspectCrop
        source: Theme.picture("images/home/horizon.png")
    }
}
